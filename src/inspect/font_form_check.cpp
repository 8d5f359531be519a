#include "inspect/font_form_check.h"

#include "driver/grid_plan.h"
#include "driver/library_font.h"
#include "sheet/font_sheet.h"

FontFormCheck checkFontForm(const FontSheet& sheet, const InspectArgs& args,
                            const Inspection& inspection) {
    FontFormCheck check;
    if (args.options.form == FontForm::plain) return check;
    check.asked = true;
    // The inspection leaves ink as set bits; the copy is cut as the
    // converter cuts the sheet the command names, whatever its polarity.
    FontSheet copy = sheet;
    ConversionOptions options = commandOptions(args, inspection);
    options.invert = -1;
    if (copy.mostBitsSet()) {
        copy.invertPixels();
        options.invert = 1;
    }
    GridPlan grid;
    if (!settleGrid(copy, options, grid)) {
        check.refusal = "its grid";
        return check;
    }
    const CutFont font = cutLibraryFont(copy, grid, options);
    check.refusal = font.refusal;
    if (!font.refusal.empty()) return check;
    check.baseline = font.model.baseline;
    check.report = libraryFontReport(font, options);
    return check;
}

std::string fontDestination(const std::string& stem, const InspectArgs& args) {
    return stem + (args.options.form == FontForm::bdf ? ".bdf" : ".h");
}

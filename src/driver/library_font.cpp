/*
 * Makes a GFX, BDF or display-pages font from a sheet whose grid is settled. The band loop cuts
 * the glyphs into memory, they become cells and then a font model, and the chosen form's writer
 * turns the model into one string. Checks before, between and after these steps may leave a
 * refusal, which ends the work. The destination is opened only after all checks have passed, so a
 * refused font leaves an existing file as it was.
 */
#include "driver/library_font.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "driver/band_loop.h"
#include "font/bdf_writer.h"
#include "font/font_file.h"
#include "font/font_text.h"
#include "font/form_limits.h"
#include "font/gfx_writer.h"
#include "font/pages_writer.h"
#include "sheet/font_sheet.h"

namespace {

// Holds the glyphs back instead of writing them at once, because the code range check needs their
// number and the model is built from all of them together.
class GlyphCollector : public GlyphTaker {
public:
    void take(std::vector<uint8_t>& glyph) override {
        glyphs.push_back(std::move(glyph));
        // A moved-from vector has no guaranteed content, and the band loop uses this buffer again
        // for the next glyph row, so it is emptied explicitly.
        glyph.clear();
    }
    std::vector<std::vector<uint8_t>> glyphs;
};

FontSettings fontSettings(const ConversionOptions& options, const GridPlan& grid) {
    FontSettings settings;
    settings.firstCode = static_cast<uint32_t>(options.firstCode);
    // Display pages keep the window unless asked; the other forms are
    // proportional unless asked.
    settings.proportional = options.proportionalGiven ? options.proportional != 0
                                                      : options.form != FontForm::pages;
    settings.letterSpacing = options.letterSpacing;
    settings.spaceGiven = options.spaceAdvanceGiven;
    settings.spaceAdvance = options.spaceAdvance;
    settings.baselineGiven = options.baselineGiven;
    settings.baseline = options.baseline;
    // The line height is the vertical pitch, not the glyph height: 8-row glyphs at a pitch of 10
    // give 10.
    settings.lineHeight = grid.pitchY;
    return settings;
}

const char* formTitle(FontForm form) {
    return form == FontForm::gfx ? "Adafruit GFX font" : form == FontForm::bdf ? "BDF font"
                                                                              : "Display pages";
}

std::string fontText(const FontModel& model, const FontSheet& sheet, FontForm form) {
    const std::string stem = cIdentifier(sheet.arrayBaseName());
    FontFile file;
    file.sourcePath = sheet.sourcePath;
    // BDF takes the bare stem; the other forms add the size, so a stem of demo at 8 by 16 becomes
    // demo_8x16.
    file.name = form == FontForm::bdf ? stem
                                      : stem + "_" + std::to_string(sheet.charWidth) + "x" +
                                            std::to_string(sheet.charHeight);
    return form == FontForm::gfx   ? gfxFontText(model, file)
           : form == FontForm::bdf ? bdfFontText(model, file)
                                   : pagesFontText(model, file);
}

bool writeText(const std::string& destination, const std::string& text) {
    std::FILE* f = std::fopen(destination.c_str(), "w");
    if (!f) {
        std::printf("Unable to open the output file <%s>.", destination.c_str());
        return false;
    }
    std::printf("Creating %s\n\n", destination.c_str());
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that it runs even after a short write; the other way round, || would
    // skip it and leave the file open. It can also fail itself when the last buffered bytes go
    // out.
    if (std::fclose(f) != 0 || !written) {
        std::printf("Unable to write the output file <%s>.\n", destination.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Callers must look at refusal before using the model, which is not built when the settings or the
// code range are refused. The settings come first because they need no glyphs; the code range has
// to wait for the glyph count.
CutFont cutLibraryFont(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options) {
    CutFont font;
    const FontSettings settings = fontSettings(options, grid);
    font.refusal = settingsRefusal(settings, sheet.charHeight);
    if (!font.refusal.empty()) return font;
    GlyphCollector collector;
    font.linesDone = runBandLoop(sheet, grid, options, collector);
    font.refusal = codeRangeRefusal(options.firstCode, collector.glyphs.size(), options.form);
    if (!font.refusal.empty()) return font;
    std::vector<GlyphCell> cells;
    cells.reserve(collector.glyphs.size());
    // The buffers are moved out, so the collector's glyphs are used up after this loop.
    for (std::vector<uint8_t>& glyph : collector.glyphs)
        cells.push_back(cellFromBuffer(std::move(glyph), sheet.charWidth, sheet.charHeight));
    font.model = buildFontModel(std::move(cells), sheet.charWidth, sheet.charHeight, settings);
    font.refusal = modelRefusal(font.model, options.form);
    return font;
}

std::string libraryFontReport(const CutFont& font, const ConversionOptions& options) {
    return std::string(formTitle(options.form)) + ": " +
           fontReport(font.model, options.baselineGiven);
}

bool writeLibraryFont(FontSheet& sheet, const GridPlan& grid, const std::string& destination,
                      const ConversionOptions& options) {
    const CutFont font = cutLibraryFont(sheet, grid, options);
    if (!font.refusal.empty()) {
        std::printf("Invalid font: %s.\n", font.refusal.c_str());
        return false;
    }
    if (!writeText(destination, fontText(font.model, sheet, options.form))) return false;
    std::fputs(libraryFontReport(font, options).c_str(), stdout);
    // linesDone covers the last glyph row: a sheet that ends 5 rows into 8-row glyphs gives 5 and
    // prints the note. The font is already written, and the result stays true.
    if (font.linesDone < sheet.charHeight) std::fputs("possibly incomplete conversion\n", stdout);
    if (options.compress != 0)
        std::fputs("The compressed form (-c) is made of the plain form only: not written.\n", stdout);
    return true;
}

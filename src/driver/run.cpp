/*
 * Runs the program in order: banner, argument count, options, sheet, conversion. Options are read
 * before the bitmap is loaded, so a bad value ends the run with status 2 and no output; load and
 * conversion failures both give 1.
 */
#include "driver/run.h"

#include <cstdio>

#include "driver/options.h"
#include "sheet/font_sheet.h"

int runRuneplate(int argc, const char* const* argv) {
    std::printf("Runeplate version %s\n", "1.1");
    if (argc < 3) {
        std::fputs(
            "Usage : Runeplate FNAME_SRC FNAME_DST [-cW CHARWIDTH -cH CHARHEIGHT -rX RASTERX "
            "-rY RASTERY -nR NUMROWS -nC NUMCOLUMNS\n-oX OFFSETX -oY OFFSETY -f FLAT -i INVERT "
            "-lE LITTLEENDIAN -c COMPRESS]\n",
            stdout);
        return -1;
    }
    ConversionOptions options;
    OptionsParse parsed = parseOptions(argc, argv, options);
    if (!parsed.ok) {
        // Printed with fputs because the typed value may hold a percent sign, which printf would
        // take as a format.
        std::fputs(invalidValueMessage(parsed.key, parsed.value).c_str(), stdout);
        return 2;
    }
    FontSheet sheet;
    if (!sheet.loadBitmap(argv[1])) return 1;
    return sheet.convert(argv[2], options) ? 0 : 1;
}

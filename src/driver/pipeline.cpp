#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compressed/compressed_writer.h"
#include "driver/band_loop.h"
#include "driver/grid_plan.h"
#include "driver/library_font.h"
#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

namespace {

// Whatever path names it (./x, a hard or symbolic link), the file is the
// same when device and inode are. A path that does not exist yet cannot be
// the sheet.
bool isSameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The drawing may be the user's only copy: no output may land on it. Both
// paths are checked before either file is opened.
bool refuseToOverwriteSource(const std::string& source, const std::string& destination,
                             bool compressed) {
    std::vector<std::string> outputs = {destination};
    if (compressed) outputs.push_back(compressedPath(destination));
    for (const std::string& output : outputs) {
        if (isSameFile(source, output)) {
            std::printf("Refusing to overwrite the source sheet %s.\n", output.c_str());
            return true;
        }
    }
    return false;
}

}  // namespace

bool FontSheet::convert(const std::string& destination, const ConversionOptions& options) {
    GridPlan grid;
    if (!settleGrid(*this, options, grid)) return false;
    // The compressed form is made of the plain form only.
    const bool plain = options.form == FontForm::plain;
    if (refuseToOverwriteSource(sourcePath, destination, plain && options.compress != 0))
        return false;
    if (!plain) return writeLibraryFont(*this, grid, destination, options);

    std::FILE* f = std::fopen(destination.c_str(), "w");
    if (!f) {
        std::printf("Unable to open the output file <%s>.", destination.c_str());
        return false;
    }
    std::printf("Creating %s\n\n", destination.c_str());
    const std::string base = arrayBaseName();
    const int width = static_cast<int>(charWidth);
    const int glyphHeight = static_cast<int>(charHeight);

    TextSink file(f);
    file.format("// font created by Runeplate from %s\n", sourcePath.c_str());
    file.format("// %dx%d %s\n\n", width, glyphHeight,
                options.littleEndian != 0 ? "Little endian" : "Big endian");
    file.write("#include <inttypes.h>\n\n");
    if (options.flat != 0) {
        file.format("const uint8_t %s_%dx%d[] = {\n", base.c_str(), width, glyphHeight);
    } else {
        // Braced glyphs need an inner dimension to compile as C and C++.
        const unsigned long long glyphBytes =
            uint64_t{charHeight} * ((uint64_t{charWidth} + 7) / 8);
        file.format("const uint8_t %s_%dx%d[][%llu] = {\n", base.c_str(), width, glyphHeight,
                    glyphBytes);
    }

    uint32_t linesDone;
    {
        TextSink console(stdout);
        PlainGlyphWriter writer(*this, options, file, console);
        linesDone = runBandLoop(*this, grid, options, writer);
    }
    if (linesDone < charHeight) {
        file.write("// possibly incomplete conversion\n");
        std::fputs("possibly incomplete conversion\n", stdout);
    }
    file.write("};\n");
    if (!file.close()) {
        std::printf("Unable to write the output file <%s>.\n", destination.c_str());
        return false;
    }

    if (options.compress != 0) writeCompressedFont(destination, options);
    return true;
}

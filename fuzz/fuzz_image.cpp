// The inspector's image reader fed raw bytes: PNG through libpng, everything
// else through stb_image. The decoders are not ours; the size limit, the
// choice of ink and the packing into a one-bit store are, and they must hold
// for whatever a decoder accepts.
#include <cstdint>
#include <string>

#include "command_check.h"
#include "fuzz_check.h"
#include "image/image_ink.h"
#include "inspect/inspection.h"

namespace {

// Small images are also inspected and prepared, and the command checked.
constexpr size_t kInspectedStore = 1 << 14;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length's lowest bit picks the polarity, leaving the bytes whole.
    const bool invert = size & 1;
    ImageInk ink;
    const std::string failure = readImageInk("fuzz.img", data, size, invert, kFuzzStoreLimit, ink);
    if (!failure.empty()) {
        FUZZ_CHECK(failure.find('\n') == std::string::npos);
        return 0;
    }
    const MonoBitmap& bitmap = ink.bitmap;
    FUZZ_CHECK(ink.width > 0 && ink.height > 0);
    FUZZ_CHECK(bitmap.rowStride == (ink.width + 31) / 32 * 4);
    FUZZ_CHECK(bitmap.height == ink.height);
    FUZZ_CHECK(bitmap.pixels.size() == static_cast<size_t>(bitmap.rowStride) * static_cast<size_t>(bitmap.height));
    FUZZ_CHECK(bitmap.pixels.size() <= kFuzzStoreLimit);
    FUZZ_CHECK(!ink.colours.empty() && ink.colours.find('\n') == std::string::npos);
    FUZZ_CHECK(ink.colourCount > 0);
    FUZZ_CHECK(!(ink.byAlpha && ink.darkIsInk));
    // Nothing past the width is ink.
    for (int32_t s = 0; s < bitmap.height; ++s) {
        const uint8_t* row = bitmap.storedRow(s);
        for (int64_t x = ink.width; x < int64_t{bitmap.rowStride} * 8; ++x)
            FUZZ_CHECK((row[x / 8] >> (7 - x % 8) & 1) == 0);
    }

    if (bitmap.pixels.size() > kInspectedStore) return 0;
    FontSheet sheet;
    static_cast<MonoBitmap&>(sheet) = std::move(ink.bitmap);
    SheetSource source;
    source.converterBmp = false;
    source.width = ink.width;
    InspectArgs args;
    args.sheet = "fuzz.png";
    const Inspection inspection = inspectSheet(sheet, args, source);
    // An image always goes to the converter as a prepared sheet.
    FUZZ_CHECK(!inspection.analysis.ok || !inspection.refusal.empty() || inspection.preparation.needed);
    checkCommand(sheet, args, inspection, scratchFont(), [](FontSheet&) { return false; });
    return 0;
}

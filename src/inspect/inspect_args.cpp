/*
 * Splits the command line: the sheet path and the inspector's own options are taken here, and the
 * other arguments go in their order to parseOptions. A refused value does not stop the reading but
 * ends up in badKey and badValue, which the caller has to check.
 */
#include "inspect/inspect_args.h"

#include <cstring>

#include "driver/options.h"

namespace {

constexpr const char* kThresholdKey = "-th";

}  // namespace

InspectArgs parseInspectArgs(int argc, const char* const* argv) {
    InspectArgs args;
    if (argc < 2) {
        args.usage = true;
        return args;
    }
    args.sheet = argv[1];
    // The keys are read exactly as runeplate reads the arguments after its
    // destination, so the inspector's own options are taken out first and an
    // empty destination stands in.
    std::vector<const char*> keys = {argv[0], argv[1], ""};
    std::string thresholdRefused;
    for (int i = 2; i < argc; ++i) {
        // As the last argument, with no value behind it, the option falls through to the keys.
        if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc) {
            args.picture = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            args.prepared = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], kThresholdKey) == 0 && i + 1 < argc) {
            int32_t value = 0;
            // A refused value leaves the threshold alone, and the first refusal is kept: "-th 101
            // -th 80" sets 80 but still reports 101.
            if (parseOptionValue(argv[i + 1], value) && value >= 0 && value <= 100)
                args.threshold = value;
            else if (thresholdRefused.empty())
                thresholdRefused = argv[i + 1];
            ++i;
            continue;
        }
        keys.push_back(argv[i]);
    }
    OptionsParse parsed =
        parseOptions(static_cast<int>(keys.size()), keys.data(), args.options);
    if (!parsed.ok) {
        args.badKey = parsed.key;
        args.badValue = parsed.value;
    } else if (!thresholdRefused.empty()) {
        args.badKey = kThresholdKey;
        args.badValue = thresholdRefused;
    }
    args.givenKeys = parsed.givenKeys;
    return args;
}

// Tells a key the user set from a field that merely holds its default.
bool wasGiven(const InspectArgs& args, const std::string& key) {
    for (const std::string& k : args.givenKeys)
        if (k == key) return true;
    return false;
}

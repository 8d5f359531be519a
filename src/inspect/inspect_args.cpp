#include "inspect/inspect_args.h"

#include <cstring>

#include "driver/options.h"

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
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc) {
            args.picture = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            args.prepared = argv[++i];
            continue;
        }
        keys.push_back(argv[i]);
    }
    OptionsParse parsed =
        parseOptions(static_cast<int>(keys.size()), keys.data(), args.options);
    if (!parsed.ok) {
        args.badKey = parsed.key;
        args.badValue = parsed.value;
    }
    args.givenKeys = parsed.givenKeys;
    return args;
}

bool wasGiven(const InspectArgs& args, const std::string& key) {
    for (const std::string& k : args.givenKeys)
        if (k == key) return true;
    return false;
}

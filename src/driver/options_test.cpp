/*
 * Checks the option parser with tables of argument lists. Each case is appended to a fixed program
 * name, source and destination, then parsed into a fresh record. Accepted cases are judged by the
 * resulting fields, refused ones by the key and value reported. The plain keys and the library
 * forms' keys have a table each, and shorter tests pin the defaults, the refusal text and the key
 * list.
 */
#include "driver/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One parser run. The field expected counts only when ok is true, badKey and badValue only when it
// is false.
struct OptionsCase {
    const char* name;
    std::vector<const char*> extra;  // arguments after source and destination
    ConversionOptions expected;
    bool ok = true;
    const char* badKey = "";
    const char* badValue = "";
};

// Takes a plain function pointer, which a lambda without captures converts to, so a case names
// only the fields that differ from the defaults.
ConversionOptions with(void (*change)(ConversionOptions&)) {
    ConversionOptions o;
    change(o);
    return o;
}

TEST(Options, ParseTable) {
    const ConversionOptions defaults;
    // In "0x10" the digits end at the x, which leaves 0. The two 32-bit limits pass, while the
    // numbers one further out are refused. In "-f -c 1" the text "-c" is read as the value of -f:
    // a sign without a digit, so the parse stops before -c is tried as a key.
    const std::vector<OptionsCase> cases = {
        {"no options", {}, defaults},
        {"width and height, values looked up as keys and skipped",
         {"-cW", "8", "-cH", "12"},
         with([](ConversionOptions& o) { o.charWidth = 8, o.charHeight = 12; })},
        {"last occurrence wins", {"-cW", "8", "-cW", "6"},
         with([](ConversionOptions& o) { o.charWidth = 6; })},
        {"case matters", {"-cw", "8"}, defaults},
        {"no long or joined forms", {"--cW", "8", "-cW=8", "-c1"}, defaults},
        {"key in last position ignored", {"-c"}, defaults},
        {"single surplus argument ignored", {"-cW"}, defaults},
        {"pair at the end", {"-c", "1"}, with([](ConversionOptions& o) { o.compress = 1; })},
        {"negative value", {"-oX", "-3"}, with([](ConversionOptions& o) { o.offsetX = -3; })},
        {"trailing text ignored", {"-cH", "12abc"}, with([](ConversionOptions& o) { o.charHeight = 12; })},
        {"hex prefix reads as 0", {"-rX", "0x10"}, with([](ConversionOptions& o) { o.rasterX = 0; })},
        {"leading white space and plus sign", {"-rY", " \t+7"}, with([](ConversionOptions& o) { o.rasterY = 7; })},
        {"smallest value", {"-oY", "-2147483648"}, with([](ConversionOptions& o) { o.offsetY = INT32_MIN; })},
        {"largest value", {"-nR", "2147483647"}, with([](ConversionOptions& o) { o.numRows = INT32_MAX; })},
        {"unknown words skipped anywhere", {"hello", "-nC", "4", "world"},
         with([](ConversionOptions& o) { o.numColumns = 4; })},
        {"every key",
         {"-cW", "1", "-cH", "2", "-rX", "3", "-rY", "4", "-nR", "5", "-nC", "6", "-oX", "7", "-oY", "8",
          "-f", "0", "-i", "1", "-lE", "0", "-c", "9"},
         with([](ConversionOptions& o) {
             // Sets the first twelve members by position, so this case also depends on the order
             // in which the record declares them.
             o = ConversionOptions{1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0, 9};
         })},
        {"a word as value", {"-cH", "abc"}, defaults, false, "-cH", "abc"},
        {"an empty value", {"-cH", ""}, defaults, false, "-cH", ""},
        {"a sign alone", {"-cH", "-"}, defaults, false, "-cH", "-"},
        {"above the 32-bit range", {"-cH", "2147483648"}, defaults, false, "-cH", "2147483648"},
        {"below the 32-bit range", {"-oY", "-2147483649"}, defaults, false, "-oY", "-2147483649"},
        {"many digits", {"-nR", "99999999999999999999999"}, defaults, false, "-nR", "99999999999999999999999"},
        {"a key as the value of a key", {"-f", "-c", "1"}, defaults, false, "-f", "-c"},
    };
    for (const OptionsCase& c : cases) {
        // Options start at argv[3], so three arguments must stand before the case's own.
        std::vector<const char*> argv = {"runeplate", "in.bmp", "out.h"};
        argv.insert(argv.end(), c.extra.begin(), c.extra.end());
        ConversionOptions parsed;
        OptionsParse outcome = parseOptions(static_cast<int>(argv.size()), argv.data(), parsed);
        // ASSERT ends the whole test here, since with ok wrong the checks below would use the
        // wrong half of the case.
        ASSERT_EQ(outcome.ok, c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(outcome.key, c.badKey) << c.name;
            EXPECT_EQ(outcome.value, c.badValue) << c.name;
            // A refused parse may leave the record partly filled, so its fields are not compared.
            continue;
        }
        const ConversionOptions& e = c.expected;
        // Compared as vectors so that a mismatch prints both lists of values. The fields of the
        // library forms are left to FormKeysTable.
        const std::vector<int32_t> want = {e.charWidth, e.charHeight, e.rasterX, e.rasterY,
                                           e.numRows,   e.numColumns, e.offsetX, e.offsetY,
                                           e.flat,      e.invert,     e.littleEndian, e.compress};
        const std::vector<int32_t> got = {parsed.charWidth, parsed.charHeight, parsed.rasterX,
                                          parsed.rasterY,   parsed.numRows,    parsed.numColumns,
                                          parsed.offsetX,   parsed.offsetY,    parsed.flat,
                                          parsed.invert,    parsed.littleEndian, parsed.compress};
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(Options, DefaultsDifferFromZeroOnlyWhereIntended) {
    ConversionOptions o;
    EXPECT_EQ(o.flat, 1);
    EXPECT_EQ(o.invert, -1);
    EXPECT_EQ(o.littleEndian, 1);
    // A bitwise OR is 0 only when every operand is, so one check covers all nine fields.
    EXPECT_EQ(o.charWidth | o.charHeight | o.rasterX | o.rasterY | o.numRows | o.numColumns |
                  o.offsetX | o.offsetY | o.compress,
              0);
}

}  // namespace

namespace {

// The library forms' keys: exact words only, each read as the plain keys are
// (every argument tried as a key); -fmt takes a word.
TEST(Options, FormKeysTable) {
    // The function expect holds a case's own checks; it is null in refused cases, where it is not
    // called.
    struct Case {
        const char* name;
        std::vector<const char*> extra;
        void (*expect)(const ConversionOptions&);
        bool ok = true;
        const char* badKey = "";
        const char* badValue = "";
    };
    // Giving -fmt twice tests two words in one run: both must be accepted, or the parse would
    // stop, and the later one stays. An unknown key such as -Fmt is passed over, and so is the x
    // after it, whereas -fmt itself with a bad word is refused. In "-fmt -cp 3" the text -cp is
    // taken as the form and ends the parse.
    const std::vector<Case> cases = {
        {"defaults", {}, [](const ConversionOptions& o) {
             EXPECT_EQ(o.form, FontForm::plain);
             EXPECT_EQ(o.firstCode, 32);
             EXPECT_EQ(o.letterSpacing, 1);
             EXPECT_FALSE(o.proportionalGiven || o.spaceAdvanceGiven || o.baselineGiven);
         }},
        {"every form word", {"-fmt", "gfx", "-fmt", "bdf"},
         [](const ConversionOptions& o) { EXPECT_EQ(o.form, FontForm::bdf); }},
        {"pages and plain", {"-fmt", "pages", "-fmt", "plain"},
         [](const ConversionOptions& o) { EXPECT_EQ(o.form, FontForm::plain); }},
        {"numbers", {"-cp", "48", "-sp", "2", "-pw", "0", "-sw", "5", "-bl", "9"},
         [](const ConversionOptions& o) {
             EXPECT_EQ(o.firstCode, 48);
             EXPECT_EQ(o.letterSpacing, 2);
             EXPECT_EQ(o.proportional, 0);
             // A typed 0 still counts as given, as the flag follows the reading and not the value.
             EXPECT_TRUE(o.proportionalGiven);
             EXPECT_EQ(o.spaceAdvance, 5);
             EXPECT_TRUE(o.spaceAdvanceGiven);
             EXPECT_EQ(o.baseline, 9);
             EXPECT_TRUE(o.baselineGiven);
         }},
        {"case variants stay unknown", {"-F", "1", "-FMT", "gfx", "-Fmt", "x", "-CP", "1", "-BL", "2"},
         [](const ConversionOptions& o) {
             EXPECT_EQ(o.form, FontForm::plain);
             EXPECT_EQ(o.firstCode, 32);
             EXPECT_FALSE(o.baselineGiven);
         }},
        {"no joined forms", {"-fmt=gfx", "--fmt", "gfx", "-cp48"},
         [](const ConversionOptions& o) { EXPECT_EQ(o.form, FontForm::plain); }},
        {"an unknown form", {"-fmt", "png"}, nullptr, false, "-fmt", "png"},
        {"a form in capitals", {"-fmt", "GFX"}, nullptr, false, "-fmt", "GFX"},
        {"a form with more after it", {"-fmt", "gfx2"}, nullptr, false, "-fmt", "gfx2"},
        {"a number for the form", {"-fmt", "1"}, nullptr, false, "-fmt", "1"},
        {"a word for a code point", {"-cp", "A"}, nullptr, false, "-cp", "A"},
        {"a key as the form", {"-fmt", "-cp", "3"}, nullptr, false, "-fmt", "-cp"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"runeplate", "in.bmp", "out.h"};
        argv.insert(argv.end(), c.extra.begin(), c.extra.end());
        ConversionOptions parsed;
        OptionsParse outcome = parseOptions(static_cast<int>(argv.size()), argv.data(), parsed);
        ASSERT_EQ(outcome.ok, c.ok) << c.name;
        if (c.ok) {
            // The checks inside expect do not name the case, so the trace adds it to their
            // failures.
            SCOPED_TRACE(c.name);
            c.expect(parsed);
            continue;
        }
        EXPECT_EQ(outcome.key, c.badKey) << c.name;
        EXPECT_EQ(outcome.value, c.badValue) << c.name;
    }
}

// Only -fmt lists the accepted words; both texts end in a full stop and a line break.
TEST(Options, RefusedFormNamesTheForms) {
    EXPECT_EQ(invalidValueMessage("-fmt", "png"),
              "Invalid value <png> for option -fmt: the forms are plain, gfx, bdf and pages.\n");
    EXPECT_EQ(invalidValueMessage("-cp", "A"), "Invalid value <A> for option -cp.\n");
}

// The key -fmt comes first because formKeys puts it ahead of the table, whose order the rest
// follow.
TEST(Options, FormKeysAreTheSixNewWords) {
    EXPECT_EQ(formKeys(), (std::vector<std::string>{"-fmt", "-cp", "-sp", "-pw", "-sw", "-bl"}));
}

}  // namespace

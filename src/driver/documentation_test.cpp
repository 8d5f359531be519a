// The manual page and the README describe the options the program accepts,
// and the README's set-up commands are the ones CI runs.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "driver/options.h"

namespace {

std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(RUNEPLATE_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The twelve keys of the plain form and the six of the library forms.
std::set<std::string> programKeys() {
    std::vector<std::string> keys = optionKeys();
    const std::vector<std::string> forms = formKeys();
    keys.insert(keys.end(), forms.begin(), forms.end());
    return std::set<std::string>(keys.begin(), keys.end());
}

TEST(Documentation, ManualPageListsExactlyTheProgramsKeys) {
    const std::string page = sourceFile("docs/runeplate.1");
    const size_t from = page.find("\n.SH OPTIONS\n");
    const size_t to = page.find("\n.SH ", from + 1);
    ASSERT_NE(from, std::string::npos);
    const std::string options = page.substr(from, to - from);
    std::set<std::string> documented;
    const std::regex item(R"(\n\.TP\n\.BI \\-([A-Za-z]+) )");
    for (std::sregex_iterator it(options.begin(), options.end(), item), end; it != end; ++it)
        documented.insert("-" + (*it)[1].str());
    EXPECT_EQ(optionKeys().size(), 12u);
    EXPECT_EQ(formKeys().size(), 6u);
    EXPECT_EQ(documented, programKeys());
}

TEST(Documentation, ReadmeOptionsTableListsExactlyTheProgramsKeys) {
    const std::string readme = sourceFile("README.md");
    std::set<std::string> documented;
    const std::regex row(R"(\n\| `(-[A-Za-z]+)` \|)");
    for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it)
        documented.insert((*it)[1].str());
    EXPECT_EQ(documented, programKeys());
}

// The line after the fence that follows a marker comment.
std::string readmeCommand(const std::string& readme, const std::string& marker) {
    const size_t at = readme.find("<!-- " + marker + " -->\n```sh\n");
    if (at == std::string::npos) return "";
    const size_t start = readme.find("```sh\n", at) + 6;
    return readme.substr(start, readme.find('\n', start) - start);
}

TEST(Documentation, CiRunsTheReadmeCommands) {
    const std::string readme = sourceFile("README.md");
    const std::string ci = sourceFile(".ci/run");
    const std::string example = readmeCommand(readme, "example-command");
    const std::string tests = readmeCommand(readme, "test-command");
    EXPECT_NE(example.find("build/runeplate build/examples/font8.bmp"), std::string::npos) << example;
    EXPECT_NE(tests.find("ctest --test-dir build"), std::string::npos) << tests;
    // CI reads both commands from the README by these markers and runs them.
    EXPECT_NE(ci.find("readme_command example-command"), std::string::npos);
    EXPECT_NE(ci.find("readme_command test-command"), std::string::npos);
    EXPECT_NE(ci.find("bash -c \"$example_command\""), std::string::npos);
    EXPECT_NE(ci.find("bash -c \"$test_command\""), std::string::npos);
}

}  // namespace

// The room designer's tools and their man pages: --help prints the usage on stdout with status
// 0, a bad option prints it on stderr with status 2, and every option that the usage lists is in
// the SYNOPSIS of the tool's man page, and the other way round.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "test_support.h"
#include "xwindow.h"

namespace {

struct Tool {
    const char* name;
    const char* program;
    const char* man_page;  // in dist/man/; plinth-replay is not installed and has none
};

const Tool tools[] = {
    {"plinth_check", PLINTH_CHECK, "plinth-check.6"},
    {"plinth_room_draft", PLINTH_ROOM_DRAFT, "plinth-room-draft.6"},
    {"plinth_replay", PLINTH_REPLAY, nullptr},
};
const Tool installed_tools[] = {tools[0], tools[1]};

void PrintTo(const Tool& tool, std::ostream* out) {
    *out << tool.name;
}

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun run_tool(const Tool& tool, const std::string& arg) {
    const std::string base = write_fixture(std::string(tool.name) + arg, "");
    ToolRun r;
    r.status = run_program({tool.program, arg}, {}, "", base + ".out", base + ".err", 20000);
    r.out = read_file(base + ".out");
    r.err = read_file(base + ".err");
    return r;
}

// Every "--option" word of text.
std::set<std::string> options_in(const std::string& text) {
    std::set<std::string> found;
    static const std::regex option("(^|[^A-Za-z0-9-])(--[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[2]);
    return found;
}

// The SYNOPSIS section of a man page's source, with the roff escape "\-" read as "-".
std::string synopsis_of(const std::string& page) {
    const size_t from = page.find(".SH SYNOPSIS\n");
    if (from == std::string::npos) return "";
    const size_t to = page.find("\n.SH ", from + 1);
    std::string text = page.substr(from, to == std::string::npos ? std::string::npos : to - from);
    for (size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
    return text;
}

class ToolUsage : public testing::TestWithParam<Tool> {};

TEST_P(ToolUsage, HelpPrintsTheUsageOnStdoutWithStatus0) {
    const ToolRun r = run_tool(GetParam(), "--help");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string name = std::string(GetParam().program);
    EXPECT_EQ(r.out.rfind("usage: " + name.substr(name.rfind('/') + 1) + " ", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_P(ToolUsage, ABadOptionPrintsTheUsageOnStderrWithStatus2) {
    const ToolRun r = run_tool(GetParam(), "--no-such-option");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--no-such-option"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: "), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

class ManPage : public testing::TestWithParam<Tool> {};

TEST_P(ManPage, TheSynopsisListsTheOptionsOfTheUsage) {
    const Tool& tool = GetParam();
    const std::string page =
        read_file(std::string(PLINTH_SOURCE_DIR) + "/dist/man/" + tool.man_page);
    const std::string synopsis = synopsis_of(page);
    ASSERT_FALSE(synopsis.empty()) << tool.man_page << " has no SYNOPSIS";
    const std::set<std::string> in_usage = options_in(run_tool(tool, "--help").out);
    std::set<std::string> in_synopsis = options_in(synopsis);
    in_synopsis.erase("--help");  // a synopsis line of its own; the usage is its answer
    for (const std::string& option : in_usage)
        EXPECT_TRUE(in_synopsis.count(option))
            << tool.man_page << ": the SYNOPSIS lacks " << option << ", which the usage lists";
    for (const std::string& option : in_synopsis)
        EXPECT_TRUE(in_usage.count(option))
            << tool.man_page << ": the SYNOPSIS lists " << option << ", which the usage lacks";
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolUsage, testing::ValuesIn(tools),
                         [](const testing::TestParamInfo<Tool>& info) {
                             return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Tools, ManPage, testing::ValuesIn(installed_tools),
                         [](const testing::TestParamInfo<Tool>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

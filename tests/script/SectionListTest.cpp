#include "script/SectionList.h"

#include "support/IndexedScript.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> NamesOf(const std::vector<std::string>& text) {
    const IndexedScript script(text);
    std::vector<std::string> names;
    for (const ListedSection& listed : ListSections(script.index, script.lines))
        names.push_back(listed.name);
    return names;
}

struct ListCase {
    const char* name;
    std::vector<std::string> text;
    std::vector<std::string> names;
};

class SectionListTest : public testing::TestWithParam<ListCase> {};

TEST_P(SectionListTest, namesEveryHeaderByItsTitleLine) {
    EXPECT_EQ(NamesOf(GetParam().text), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SectionListTest,
    testing::Values(
        ListCase{
            "gameLevel",
            {"[1] ", "", "Easy Liberty City NEW, 22, nyc.cmp, 0, ", "100 1 1 1 1 0", "-1", "-1"},
            {"[1] Easy Liberty City NEW, 22, nyc.cmp, 0,"}},
        // Any number, in the order of the file: a mod's own levels and a lone [5].
        ListCase{"anyNumberInFileOrder",
                 {"[1102]", "Mod", "1 1 1 1 1 1", "-1", "-1", "[5]", "Five", "1 1 1 1 1 1", "-1",
                  "-1", "[5]", "Five", "1 1 1 1 1 1", "-1", "-1"},
                 {"[1102] Mod", "[5] Five", "[5] Five"}},
        // A comment is no title: not after the header, not on the title line, not on its own.
        ListCase{"commentsLeftOut",
                 {"[1] // the bank job", "// planned in 1997", "  Bank job // title", "-1"},
                 {"[1] Bank job"}},
        ListCase{"headerWithoutTitle", {"[7]", "", "[8]"}, {"[7]", "[8]"}},
        // Only a header alone on its line starts a section: the checker's rule.
        ListCase{"onlyHeadersAloneOnTheirLine",
                 {"intro [1]", "[2] Bank job", "[3]", "Three"},
                 {"[3] Three"}},
        ListCase{"headerGluedToTheEnd",
                 {"[1]", "One", "1 1 1 1 1 1", "-1", "-1[2]", "Two"},
                 {"[1] One", "[2] Two"}},
        ListCase{"noHeader", {"just text", "-1"}, {}}, ListCase{"empty", {}, {}}),
    [](const auto& info) { return info.param.name; });

// The list a window shows is of an older text: its choice is found again by place and name.
TEST(SectionList, aChoiceIsFoundByItsPlaceAndName_orItsNameAlone) {
    const IndexedScript script(
        std::vector<std::string>{"[1]", "Same", "[2]", "Same", "[3]", "Other"});
    const std::vector<ListedSection> listed = ListSections(script.index, script.lines);
    EXPECT_EQ(FindListedSection(listed, 1, "[2] Same"), &listed[1]);
    EXPECT_EQ(FindListedSection(listed, 0, "[3] Other"), &listed[2]); // sections moved
    EXPECT_EQ(FindListedSection(listed, 9, "[2] Same"), &listed[1]);
    EXPECT_EQ(FindListedSection(listed, 1, "[4] Gone"), nullptr);
    EXPECT_EQ(FindListedSection({}, 0, ""), nullptr);
}

TEST(SectionList, theGoToStepStopsAtTheTitle_orTheHeaderOfASectionWithout) {
    const IndexedScript script(std::vector<std::string>{"[1]", "", "One", "[2]"});
    EXPECT_EQ(TitleOrHeaderLine(script.section(0)), 2u);
    EXPECT_EQ(TitleOrHeaderLine(script.section(1)), 3u);
}
} // namespace

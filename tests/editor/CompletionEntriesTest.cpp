/*
 * Checks the table of command entries offered for completion, and the functions that derive
 * command words, filtered lists and the welcome text from it. An entry is a command word followed
 * by its parameters, and a positioned one has "(X,Y,Z) " in front. The small parsers at the top
 * take entries apart independently of CommandWordOf, so that counts and order can be tested.
 * Positions matter throughout: filtering returns indices into CommandEntries(), and the welcome
 * text repeats the table in the same order.
 */
#include "editor/CompletionEntries.h"

#include "editor/WelcomeText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {
// The closing space belongs to the prefix, so that after removing these 8 characters the command
// word comes first.
constexpr std::string_view kPositioned = "(X,Y,Z) ";

bool IsPositioned(std::string_view entry) {
    return entry.starts_with(kPositioned);
}

// The words after the command word, split at single spaces.
std::vector<std::string> Parameters(std::string_view entry) {
    // The prefix has a space of its own; left in place, the command word would be counted as the
    // first parameter.
    if (IsPositioned(entry))
        entry.remove_prefix(kPositioned.size());
    std::vector<std::string> words;
    // Each round cuts off everything up to a space and takes the text up to the next one; at the
    // last word find gives npos and substr takes the rest. "(X,Y,Z) CAR [model] [angle]" gives
    // "[model]" and "[angle]". A bracketed name with a space counts as two words, so "KILL_CAR
    // [car num] [succ] 0 0 [score]" has six. A space at the end of an entry adds an empty word.
    std::size_t space = entry.find(' ');
    while (space != std::string_view::npos) {
        entry.remove_prefix(space + 1);
        space = entry.find(' ');
        words.emplace_back(entry.substr(0, space));
    }
    return words;
}

// Sorting key of the command words: "_" before every letter.
std::string SortKey(std::string_view word) {
    // In ASCII "_" comes after the capitals, but a space comes before them. "CAR_ON" becomes "CAR
    // ON" and so sorts before "CARBOMB", as the table has it; a plain comparison would put it
    // after.
    std::string key(word);
    std::replace(key.begin(), key.end(), '_', ' ');
    return key;
}

TEST(CompletionEntries, meetTheListsShapeAndCounts) {
    int positioned = 0, positionedTwo = 0, five = 0, fiveSucc = 0, fiveScore = 0, crane = 0;
    for (std::string_view entry : CommandEntries()) {
        const auto params = Parameters(entry);
        // Counted ahead of the split because CRANE has one entry with a position and one without.
        crane += CommandWordOf(entry) == "CRANE";
        if (IsPositioned(entry)) {
            ++positioned;
            positionedTwo += params.size() == 2;
        } else if (params.size() == 5) {
            // Five is counted for entries without a position only, and the size check is what
            // allows params[1] and params[4] to be read.
            ++five;
            fiveSucc += params[1] == "[succ]";
            fiveScore += params[4] == "[score]";
        }
    }
    EXPECT_EQ(positioned, 62);
    EXPECT_EQ(positionedTwo, 38);
    EXPECT_EQ(five, 114);
    EXPECT_EQ(fiveSucc, 112);
    EXPECT_EQ(fiveScore, 97);
    EXPECT_EQ(crane, 2);
    // The one empty entry stands at index 104, between HUNTON and INC_HEADS. Removing it would
    // shift the index of each entry after it.
    EXPECT_EQ(CommandEntries()[104], "");
    EXPECT_EQ(std::count(CommandEntries().begin(), CommandEntries().end(), ""), 1);
}

TEST(CompletionEntries, areOrderedByCommandWordUnderscoreFirst) {
    const auto& entries = CommandEntries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        // An empty entry has no command word to compare and would sort before its predecessor, so
        // both pairs that include it are passed over.
        if (entries[i].empty() || entries[i - 1].empty())
            continue;
        // Equal neighbours are allowed, since a command word can have more than one entry, as
        // CRANE does.
        EXPECT_LE(SortKey(CommandWordOf(entries[i - 1])), SortKey(CommandWordOf(entries[i])))
            << entries[i - 1] << " / " << entries[i];
    }
}

TEST(CompletionEntries, quotedEntriesStandAtTheirPlaces) {
    // Numbers count from 1, so HUNTON at 104 is index 103 and the empty entry is number 105. The
    // texts are compared character for character: the missing bracket in "[score", the spelling
    // "[ramap]" and the space at the end of START_CHOPPER are all part of what is expected.
    const std::vector<std::pair<std::size_t, std::string_view>> quoted = {
        {1, "ADD_A_LIFE 0 [succ] -1 -1 [score]"},
        {2, "(X,Y,Z) ALT_DAMAGE_TRIG [line] [range] [type]"},
        {21, "(X,Y,Z) CAR [model] [angle]"},
        {23, "(X,Y,Z) CARBOMB [type] [angle] (unsupported !)"},
        {33, "CHECK_PEDBACK (not researched)"},
        {59, "DRIVE_BY (unknown gta london command)"},
        {104, "HUNTON [car] [succ] [type] [hunted] [score]"},
        {106, "INC_HEADS [num heads] [succ] -1 -1 [score]"},
        {163, "(X,Y,Z) PED [type] [angle] [remap] [enemy]"},
        {169, "PED_WEAPON [ped] [succ] 0 [weapon] [score] (weapons : 1 = Pistol 2 = Machine Gun "
              "3 = Rocket Launcher 4 = Flamethrower )"},
        {176, "PLAYER_DRIVE_BY"},
        {177, "PLAYER_DRIVE_BY_OFF"},
        {178, "(X,Y,Z) POWERUP [type] [timer]"},
        {181, "RED_ARROW [loc] [succ] -1 -1 [score"},
        {201, "(X,Y,Z) SPECIFIC_BARR [face] [type] [num frames] [car num] [ramap]"},
        {206, "START_CHOPPER [start loc] [succ] [fail] [player] 0 "},
        {209, "STARTUP [trigger line] [succ] -1 0 0"},
        {225, "WRECK_CURR_TRAIN 0 [succ] [fail] 0 [score]"},
    };
    for (const auto& [number, entry] : quoted)
        EXPECT_EQ(CommandEntries()[number - 1], entry) << "entry " << number;
    const auto& all = CommandEntries();
    // These are looked up by text alone, so they may move within the table without failing here.
    for (std::string_view entry :
         {"CRANE [crane] [succ] [fail] [trigger] [score]", "(X,Y,Z) CRANE [1/-1] [0/512]",
          "EXPL_NO_FIRE [target] [succ] 0 [face] [score]",
          "EXPLODE [target] [succ] 0 [face] [score]", "CAR_ON [futurecar] [succ] [fail] 0 [score]",
          "KILL_OBJ [obj num] [succ] [fail] 0 [score]"})
        EXPECT_NE(std::find(all.begin(), all.end(), entry), all.end()) << entry;
}

TEST(CompletionEntries, commandWordsAreTheKeywordList) {
    // Each word appears once, although CRANE has two entries, and there is no empty word for the
    // empty entry. A command added to the table has to be added here too.
    std::vector<std::string_view> keywords = {
        "ADD_A_LIFE",
        "ALT_DAMAGE_TRIG",
        "ANSWER",
        "ARE_BOTH_ONSCREEN",
        "ARMEDMESS",
        "ARROW",
        "ARROW_OFF",
        "ARROWCAR",
        "ARROWPED",
        "BANK_ALARM_OFF",
        "BANK_ALARM_ON",
        "BANK_ROBBERY",
        "BARRIER",
        "BASIC_BARRIER",
        "BLOCK_INFO",
        "BOMBSHOP",
        "BOMBSHOP_COST",
        "BRIEF",
        "CANCEL_BRIEFING",
        "CANNON_START",
        "CAR",
        "CAR_ON",
        "CARBOMB",
        "CARBOMB_TRIG",
        "CARDESTROY_TRIG",
        "CARSTUCK_TRIG",
        "CARTRIGGER",
        "CARWAIT_TRIG",
        "CHANGE_BLOCK",
        "CHANGE_PED_TYPE",
        "CHANGE_TYPE",
        "CHECK_CAR",
        "CHECK_PEDBACK",
        "CHOPPER_ENDPOINT",
        "CLOCK",
        "CLOCK_START",
        "CLOCK_STOP",
        "CLOSE_DOOR",
        "COMPARE",
        "CORRECT_CAR_TRIG",
        "CORRECT_MOD_TRIG",
        "COUNTER",
        "CRANE",
        "DAMAGE_TRIG",
        "DEAD_ARRESTED",
        "DECCOUNT",
        "DELAY_CRIME",
        "DESTROY",
        "DISABLE",
        "DISARMMESS",
        "DO_GTA",
        "DO_MODEL",
        "DO_REPO",
        "DONOWT",
        "DOOR",
        "DOOR_OFF",
        "DOOR_ON",
        "DRIVE_BY",
        "DRIVE_BY_OFF",
        "DRIVEON",
        "DRIVER",
        "DRIVER_PARK",
        "DROP_ON",
        "DROP_WANTED_LEVEL",
        "DUM_MISSION_TRIG",
        "DUM_PED_BLOCK_TRIG",
        "DUMMY",
        "DUMMY_DRIVE_ON",
        "DUMMY_OFF",
        "DUMMYON",
        "ENABLE",
        "END",
        "ESCORT",
        "ESCORTED",
        "EXPL_LAST",
        "EXPL_NO_FIRE",
        "EXPL_PED",
        "EXPLODE",
        "EXPLODE_CAR",
        "FINAL_MULTI",
        "FREEUP_CAR",
        "FREEZE_ENTER",
        "FREEZE_TIMED",
        "FRENZY_BRIEF",
        "FRENZY_CHECK",
        "FRENZY_SET",
        "FUTURE",
        "FUTURECAR",
        "FUTUREDROP",
        "FUTUREPED",
        "GARAGE_SEND",
        "GENERAL_ONSCREEN",
        "GET_CAR_INFO",
        "GET_DRIVER_INFO",
        "GOTO",
        "GOTO_DROPOFF",
        "GTA_DEMAND",
        "GUN_SCREEN_TRIG",
        "GUN_TRIG",
        "HELL_ON",
        "HELLS",
        "HUNTOFF",
        "HUNTON",
        "INC_HEADS",
        "INCCOUNT",
        "INIT",
        "IS_A_TRAIN_WRECKED",
        "IS_GOAL_DEAD",
        "IS_PED_ARRESTED",
        "IS_PED_IN_CAR",
        "IS_PED_STUNNED",
        "IS_PLAYER_ON_TRAIN",
        "IS_POWERUP_DONE",
        "KEEP_THIS_PROC",
        "KF_BRIEF_GENERAL",
        "KF_BRIEF_TIMED",
        "KF_CANCEL_BRIEFING",
        "KF_CANCEL_GENERAL",
        "KF_PROCESS",
        "KICKSTART",
        "KILL_CAR",
        "KILL_DROP",
        "KILL_OBJ",
        "KILL_PED",
        "KILL_PROCESS",
        "KILL_SIDE_PROC",
        "KILL_SPEC_PROC",
        "LOCATE",
        "LOCATE_STOPPED",
        "LOCK_DOOR",
        "MAKEOBJ",
        "MESSAGE_BRIEF",
        "MID_MULTI_SETUP",
        "MIDPOINT_MULTI",
        "MISSION_COUNTER",
        "MISSION_END",
        "MISSION_TOTAL",
        "MOBILE_BRIEF",
        "MODEL",
        "MODEL_BARRIER",
        "MODEL_DOOR",
        "MODEL_FUTURE",
        "MODEL_HUNT",
        "MOVING_TRIG",
        "MOVING_TRIG_HIRED",
        "MPHONE",
        "MPHONES",
        "MY_MODEL",
        "NEXT_KICK",
        "OBJECT",
        "OBTAIN",
        "ONETRIGGER",
        "OPEN_DOOR",
        "P_BRIEF",
        "P_BRIEF_TIMED",
        "PARK",
        "PARKED",
        "PARKED_ON",
        "PARKED_PIXELS",
        "PARKED_PIXELS_ON",
        "PED",
        "PED_BACK",
        "PED_ON",
        "PED_OUT_OF_CAR",
        "PED_POLICE",
        "PED_SENDTO",
        "PED_WEAPON",
        "PEDCAR_TRIG",
        "PHONE_TOGG",
        "PIXEL_CAR_ON",
        "PLAIN_EXPL_BUILDING",
        "PLAYER",
        "PLAYER_ARE_BOTH_ONSCREEN",
        "PLAYER_DRIVE_BY",
        "PLAYER_DRIVE_BY_OFF",
        "POWERUP",
        "POWERUP_OFF",
        "POWERUP_ON",
        "RED_ARROW",
        "RED_ARROW_OFF",
        "RED_ARROWCAR",
        "RED_ARROWPED",
        "REMAP_CAR",
        "REMAP_PED",
        "RESET",
        "RESET_KF",
        "RESET_WITH_BRIEFS",
        "RETURN_CONTROL",
        "SCORE_CHECK",
        "SECRET_MISSION_COUNTER",
        "SENDTO",
        "SET_COLLIDE",
        "SET_KILLTRIG",
        "SET_NO_COLLIDE",
        "SET_PED_SPEED",
        "SETBOMB",
        "SETUP_REPO",
        "SETUP_SPEED",
        "SPECIFIC_BARR",
        "SPECIFIC_DOOR",
        "SPECIFIC_DOOR_BOMB",
        "SPEECH_BRIEF",
        "SPRAY",
        "START_CHOPPER",
        "START_HIRED_ESC",
        "START_MODEL",
        "STARTUP",
        "STEAL",
        "STOP_FRENZY",
        "STOPPED",
        "SURVIVE",
        "TARGET",
        "TARGET_SCORE",
        "TELEPHONE",
        "THROW",
        "THROW_TO_POINT",
        "TRIGGER",
        "UNFREEZE_ENTER",
        "UNLOCK_DOOR",
        "WAIT_FOR_PED",
        "WAIT_FOR_PLAYERS",
        "WRECK_A_TRAIN",
        "WRECK_CURR_TRAIN",
    };
    // CommandWords() is expected in plain byte order, unlike the table: "CARBOMB" comes before
    // "CAR_ON" here. The list above is written with the underscore first and needs this sort to
    // match.
    std::sort(keywords.begin(), keywords.end());
    EXPECT_EQ(CommandWords(), keywords);
}

struct FilterCase {
    const char* prefix;
    std::vector<std::string_view> words; // command words of the kept entries, in order
};

class FilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, keepsEntriesStartingWithThePrefixIgnoringCase) {
    std::vector<std::string_view> words;
    // The filter returns indices, which are turned back into command words to keep the expected
    // lists short. Their order is compared as well.
    for (std::size_t i : FilterCompletionEntries(GetParam().prefix))
        words.push_back(CommandWordOf(CommandEntries()[i]));
    EXPECT_EQ(words, GetParam().words);
}

// The prefix is matched against the whole entry, not the command word. "CAR" therefore finds
// CAR_ON but not "(X,Y,Z) CAR [model] [angle]", and "(x,y,z) cra" finds only the positioned one of
// the two CRANE entries.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, FilterTest,
    testing::Values(FilterCase{"KILL_",
                               {"KILL_CAR", "KILL_DROP", "KILL_OBJ", "KILL_PED", "KILL_PROCESS",
                                "KILL_SIDE_PROC", "KILL_SPEC_PROC"}},
                    FilterCase{"kill_o", {"KILL_OBJ"}}, FilterCase{"CAR", {"CAR_ON"}},
                    FilterCase{"(x,y,z) cra", {"CRANE"}}, FilterCase{"QQ", {}}));

TEST(CompletionEntries, emptyPrefixKeepsEveryEntryInOrder) {
    const auto kept = FilterCompletionEntries("");
    // The size is asserted first; with as many indices as entries, the ascending order then shows
    // that filtering does not rearrange the table.
    ASSERT_EQ(kept.size(), kCommandEntryCount);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
}

TEST(WelcomeText, isTheIntroductionThenEveryEntry) {
    const auto lines = WelcomeText();
    ASSERT_EQ(lines.size(), 248u);
    EXPECT_EQ(lines[0], "welcome to the newest Tessary!");
    EXPECT_EQ(lines[2], "it enables you to use //double slash comments that are ");
    EXPECT_EQ(lines[22], " ");
    EXPECT_EQ(lines[23], "ADD_A_LIFE 0 [succ] -1 -1 [score]");
    EXPECT_EQ(lines[127], "");
    EXPECT_EQ(lines[247], "WRECK_CURR_TRAIN 0 [succ] [fail] 0 [score]");
}
} // namespace

namespace {
TEST(CompletionPrefix, runsBackToASpaceABracketOrTheLineStart) {
    // Besides a space and brackets of both kinds, a tab and a full stop end the prefix, while "_"
    // and "-" belong to it. Only the run that touches the end of the text counts: "a[b]c" gives
    // "c", and "ends " gives an empty prefix, for which the filter keeps the whole table.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"12 KILL_", "KILL_"}, {"(kill_o", "kill_o"}, {"x.y", "y"}, {"a[b]c", "c"},
        {"a\tb", "b"},         {"ends ", ""},         {"", ""},     {"STARTUP", "STARTUP"},
        {"-1", "-1"}};
    for (const auto& [line, prefix] : cases)
        EXPECT_EQ(CompletionPrefix(line), prefix) << line;
}
} // namespace

/*
 * Feeds single lines to ScriptCommands::Parse and checks the ParsedLine that comes back: a command
 * with its fields filled, an error text, or neither when the line holds nothing to do. The lines
 * sit mostly in tables that a loop walks, so a new case is a new row. Good rows compare the
 * command's fields, while bad rows look for a part of the message, which leaves the rest of its
 * wording free. The last test ties the list of commands to the parser, so that neither can name a
 * command the other does not have in its first word.
 */
#include "app/headless/ScriptCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

// The third outcome of a parse: no command, yet no error either. A caller can tell such a line
// from a bad one only by the empty error, so both are checked.
TEST(ScriptCommandTest, BlankLinesAndCommentsAreNoCommands) {
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"}) {
        ParsedLine parsed = ScriptCommands::Parse(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

// The defaults let a row give just the fields its command fills. The loop compares all of them, so
// a short row also demands that the other fields stay at zero or empty.
struct GoodLine {
    const char* line;
    CommandKind kind;
    // Holds the result for seconds lines too, which are turned into frames: "seconds 2" gives 120.
    long long frames = 0;
    int amount = 0;
    const char* text = "";
};

// Seconds become frames at 60 to the second, rounded up: 2.5 gives 150, and 0.01 would be 0.6 of a
// frame and gives 1. Blanks around the arguments and a trailing comment are dropped, but blanks
// inside a placement, an object path or a file name are kept, since that argument is the rest of
// the line.
TEST(ScriptCommandTest, ReadsEveryCommandWithItsArguments) {
    const GoodLine cases[] = {
        {"help", CommandKind::Help},
        {"frames 120", CommandKind::Frames, 120},
        {"frames 0", CommandKind::Frames, 0},
        {"  frames   7   # trailing comment", CommandKind::Frames, 7},
        {"seconds 2", CommandKind::Seconds, 120},
        {"seconds 2.5", CommandKind::Seconds, 150},
        {"seconds 0.01", CommandKind::Seconds, 1},  // never fewer frames than the time asked
        {"done config/quests/FeedBaby.json#mix_milk", CommandKind::Done, 0, 0,
         "config/quests/FeedBaby.json#mix_milk"},
        {"done mix_milk", CommandKind::Done, 0, 0, "mix_milk"},
        {"money add 50 CompleteQuest", CommandKind::MoneyAdd, 0, 50, "CompleteQuest"},
        {"money spend 0 Shop", CommandKind::MoneySpend, 0, 0, "Shop"},
        // A placement keeps its inner blanks, not the comment after it.
        {"money add 5 Claim  Daily Reward # why", CommandKind::MoneyAdd, 0, 5,
         "Claim  Daily Reward"},
        {"stars add 3 Quest", CommandKind::StarsAdd, 0, 3, "Quest"},
        {"quests", CommandKind::Quests},
        {"status", CommandKind::Status},
        {"tree", CommandKind::Tree},
        {"pause", CommandKind::Pause},
        {"resume", CommandKind::Resume},
        {"save", CommandKind::Save},
        {"quit", CommandKind::Quit},
        {"press <OnScreen>/interact", CommandKind::Press, 0, 0, "<OnScreen>/interact"},
        {"hold <Keyboard>/space", CommandKind::Hold, 0, 0, "<Keyboard>/space"},
        {"release <Keyboard>/space", CommandKind::Release, 0, 0, "<Keyboard>/space"},
        {"click HUD/Buttons/Play", CommandKind::Click, 0, 0, "HUD/Buttons/Play"},
        // Object names may hold blanks: the path is the rest of the line.
        {"click  Main Menu/Play  Again  # why", CommandKind::Click, 0, 0, "Main Menu/Play  Again"},
        {"services", CommandKind::Services},
        // Layouts and names match in any case; every device of the game takes paths.
        {"press <keyboard>/SPACE", CommandKind::Press, 0, 0, "<keyboard>/SPACE"},
        {"press <Mouse>/leftButton", CommandKind::Press, 0, 0, "<Mouse>/leftButton"},
        {"hold <Touchscreen>/press", CommandKind::Hold, 0, 0, "<Touchscreen>/press"},
        {"hold <Gamepad>/leftStick", CommandKind::Hold, 0, 0, "<Gamepad>/leftStick"},
        {"press <TouchPad>/Rotate", CommandKind::Press, 0, 0, "<TouchPad>/Rotate"},
        // Playing by interaction: object paths are the rest of the line, as for click.
        {"goto House/Kitchen/Cup", CommandKind::Goto, 0, 0, "House/Kitchen/Cup"},
        {"aim Living Room/Lamp  # why", CommandKind::Aim, 0, 0, "Living Room/Lamp"},
        {"tap", CommandKind::Tap},
        {"tap House/Kitchen/Cup", CommandKind::Tap, 0, 0, "House/Kitchen/Cup"},
        {"inspect House/Kitchen/Cup", CommandKind::Inspect, 0, 0, "House/Kitchen/Cup"},
        {"find cup", CommandKind::Find, 0, 0, "cup"},
        {"find Main Camera", CommandKind::Find, 0, 0, "Main Camera"},
        {"button interact", CommandKind::Button, 0, 0, "interact"},
        {"button Throw", CommandKind::Button, 0, 0, "Throw"},
        {"carrying", CommandKind::Carrying},
        {"focus", CommandKind::Focus},
        {"screenshot /tmp/the hall.png", CommandKind::Screenshot, 0, 0, "/tmp/the hall.png"},
        {"remote", CommandKind::Remote},
    };
    // Each check prints its line, as a failure inside a loop would not otherwise show which row it
    // came from.
    for (const GoodLine& c : cases) {
        ParsedLine parsed = ScriptCommands::Parse(c.line);
        // Has to be an ASSERT: the checks below dereference the command, which is empty after a
        // failed parse. A failure here ends the test, so the rows after it are not tried.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_TRUE(parsed.error.empty()) << c.line;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        EXPECT_EQ(parsed.command->frames, c.frames) << c.line;
        EXPECT_EQ(parsed.command->amount, c.amount) << c.line;
        EXPECT_EQ(parsed.command->text, c.text) << c.line;
    }
}

// Without a number the default count is used. 1 and 10000 are the ends of the accepted range; the
// table of bad lines holds their neighbours, 0 and 10001.
TEST(ScriptCommandTest, AnalyticsTakesAnOptionalCount) {
    struct Case {
        const char* line;
        int count;
    };
    // Each element names Case because a range-for cannot deduce a type from bare nested braces.
    for (const Case& c : {Case{"analytics", ScriptCommands::kDefaultAnalyticsCount},
                          Case{"analytics 1", 1}, Case{"analytics 10000", 10000}}) {
        ParsedLine parsed = ScriptCommands::Parse(c.line);
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, CommandKind::Analytics);
        EXPECT_EQ(parsed.command->count, c.count) << c.line;
    }
}

TEST(ScriptCommandTest, ClockTakesMinutesToMoveOn) {
    struct Case {
        const char* line;
        double seconds;
    };
    for (const Case& c : {Case{"clock +30", 1800}, Case{"clock +0.5", 30}, Case{"clock +0", 0}}) {
        ParsedLine parsed = ScriptCommands::Parse(c.line);
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, CommandKind::Clock);
        EXPECT_DOUBLE_EQ(parsed.command->seconds, c.seconds) << c.line;
    }
    // In turn: no plus sign, a second sign after the plus, not a number, nothing after the plus,
    // and a finite number that is too large. The plus is required, so that "clock 30" cannot be
    // taken for a time of day.
    for (const char* bad : {"clock 30", "clock +-5", "clock +nan", "clock +", "clock +1e9"}) {
        ParsedLine parsed = ScriptCommands::Parse(bad);
        EXPECT_FALSE(parsed.command) << bad;
        EXPECT_NE(parsed.error.find("is not +MINUTES"), std::string::npos)
            << bad << ": " << parsed.error;
    }
    // A missing argument is caught before its form is looked at, so it gets the usage message and
    // not the one about +MINUTES. The whole text is compared here.
    EXPECT_EQ(ScriptCommands::Parse("clock").error,
              "clock takes other arguments (usage: clock +MINUTES)");
}

// The seed travels in the frames field, the same one that frames and seconds fill, so code that
// reads it must look at the kind first.
TEST(ScriptCommandTest, SeedTakesOneWholeNumber) {
    ParsedLine parsed = ScriptCommands::Parse("seed 42");
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->kind, CommandKind::Seed);
    EXPECT_EQ(parsed.command->frames, 42);
    // A sign, letters and a fraction are all refused; the seed is not cut down to the whole part
    // of 1.5.
    for (const char* bad : {"seed -1", "seed x", "seed 1.5"}) {
        parsed = ScriptCommands::Parse(bad);
        EXPECT_FALSE(parsed.command) << bad;
        EXPECT_NE(parsed.error.find("is not a whole number"), std::string::npos)
            << bad << ": " << parsed.error;
    }
    // No argument at all gives the usage message, not the one about whole numbers.
    EXPECT_EQ(ScriptCommands::Parse("seed").error, "seed takes other arguments (usage: seed N)");
}

// Both commands fill x and y and differ in kind and range: -1 to 1 for stick, -10000 to 10000 for
// look. Each axis is checked on its own, so "stick 1 1" passes although its length is about 1.41.
TEST(ScriptCommandTest, StickAndLookTakeTwoFiniteNumbers) {
    ParsedLine stick = ScriptCommands::Parse("stick 0 1");
    ASSERT_TRUE(stick.command);
    EXPECT_EQ(stick.command->kind, CommandKind::Stick);
    EXPECT_FLOAT_EQ(stick.command->x, 0.0f);
    EXPECT_FLOAT_EQ(stick.command->y, 1.0f);

    // -12.5 would be out of range for stick, so this line also shows that look has limits of its
    // own.
    ParsedLine look = ScriptCommands::Parse("look -12.5 3");
    ASSERT_TRUE(look.command);
    EXPECT_EQ(look.command->kind, CommandKind::Look);
    EXPECT_FLOAT_EQ(look.command->x, -12.5f);
    EXPECT_FLOAT_EQ(look.command->y, 3.0f);

    // The ends of the controls' ranges are in them.
    for (const char* line : {"stick -1 1", "stick 1 1", "look 10000 -10000"})
        EXPECT_TRUE(ScriptCommands::Parse(line).command) << line;
}

// The line is a std::string, unlike in GoodLine, because some rows are built by joining text or by
// repeating a character.
struct BadLine {
    std::string line;
    const char* error;  // a part of the message
};

// Many rows sit one step past a limit: 10000001 frames, an amount of 2147483648 (one more than a
// 32-bit int holds), a stick at -1.01. Such values must be refused, not wrapped or clamped.
// Command names match by case, so "Frames" is unknown. A comment is cut off before the arguments
// are counted, which is why "money add 5 # only a comment" fails just as "money add 5" does.
TEST(ScriptCommandTest, BadLinesSayWhatIsWrong) {
    const BadLine cases[] = {
        {"jump", "unknown command 'jump' (help lists the commands)"},
        {"Frames 2", "unknown command 'Frames'"},
        {"frames", "usage: frames N"},
        {"frames 1 2", "usage: frames N"},
        {"frames -1", "not a whole number from 0 to 10000000"},
        {"frames 10000001", "not a whole number"},
        {"frames 1.5", "not a whole number"},
        {"frames 99999999999999999999999", "not a whole number"},
        {"seconds nan", "not a number from 0"},
        {"seconds inf", "not a number from 0"},
        {"seconds -1", "not a number from 0"},
        {"seconds 1e300", "not a number from 0"},
        {"done", "usage: done STEP"},
        {"done a b", "usage: done STEP"},
        {"money", "say add or spend"},
        {"money give 5 Shop", "say add or spend"},
        {"money add 5", "usage: money add|spend N PLACEMENT"},
        {"money add 5 # only a comment", "usage: money add|spend N PLACEMENT"},
        {"money add -5 Shop", "the amount '-5' is not a whole number from 0 to 2147483647"},
        {"money add 2147483648 Shop", "is not a whole number"},
        {"money add five Shop", "is not a whole number"},
        {"stars spend 1 Quest", "say add"},
        {"status now", "status takes no arguments"},
        {"remote all", "remote takes no arguments"},
        {"analytics 0", "analytics: '0' is not a whole number from 1 to 10000"},
        {"analytics 10001", "is not a whole number from 1 to 10000"},
        {"analytics ten", "is not a whole number"},
        {"analytics 1 2", "usage: analytics [N]"},
        {"press", "usage: press PATH"},
        {"press " + std::string(300, 'a'), "longer than 256 characters"},
        {"click", "usage: click PATH"},
        {"click # only a comment", "usage: click PATH"},
        {"click " + std::string(300, 'a'), "the object path is longer than 256 characters"},
        {"stick 1", "usage: stick X Y"},
        {"stick nan 0", "are not two finite numbers"},
        {"look 1 inf", "are not two finite numbers"},
        {"stick 1e30 -1e30", "'1e30' '-1e30' are beyond the control's range, -1 to 1"},
        {"stick 0 -1.01", "beyond the control's range, -1 to 1"},
        {"look 3e38 0", "'3e38' '0' are beyond the control's range, -10000 to 10000"},
        {"look 0 -10001", "beyond the control's range"},
        {"press <Joystick>/trigger",
         "press: the control path '<Joystick>/trigger' names no device of the game (<Keyboard>, "
         "<Mouse>, <Touchscreen>, <OnScreen>, <Gamepad>, <TouchPad>)"},
        {"hold <Keyboard>/noSuchKey", "the keyboard has no key 'noSuchKey'"},
        {"release <Mouse>/wheel", "the mouse has no control 'wheel'"},
        {"press space", "does not begin with a <Layout>"},
        {"goto", "usage: goto PATH"},
        {"aim # only a comment", "usage: aim PATH"},
        {"inspect " + std::string(300, 'a'), "the object path is longer than 256 characters"},
        {"find", "usage: find TEXT"},
        {"button", "usage: button NAME"},
        {"button fly",
         "button: 'fly' is no control of the play screen (interact, throw, use, eat, drink, "
         "toggle, changeClothes, jump, eject, dig)"},
        {"carrying now", "carrying takes no arguments"},
        {"screenshot", "usage: screenshot FILE"},
        {"press <OnScreen>/", "names no control"},
        {std::string(5000, 'x'), "longer than 4096 characters"},
        // Unprintable bytes are not echoed back as they are.
        {std::string("\x01\xff", 2),
         "unknown command '?"
         "?'"},
    };
    // Nothing here dereferences the command, so plain EXPECTs do and one failing row does not hide
    // the next.
    for (const BadLine& c : cases) {
        ParsedLine parsed = ScriptCommands::Parse(c.line);
        EXPECT_FALSE(parsed.command) << c.line;
        // The message shows at most 60 characters of the line, as one row is 5000 long.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << "line: " << c.line.substr(0, 60) << "\nerror: " << parsed.error;
    }
}

TEST(ScriptCommandTest, EveryCommandIsListedWithItsUsage) {
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(ScriptCommands::List().empty());
    for (const CommandInfo& info : ScriptCommands::List()) {
        EXPECT_FALSE(info.usage.empty());
        EXPECT_FALSE(info.summary.empty());
        // The first word of each usage is a command the reader knows.
        const std::string name(info.usage.substr(0, info.usage.find(' ')));
        // The name is parsed without arguments. A command that needs some fails with its usage,
        // which is fine; one that needs none leaves the error empty, and a search in an empty
        // string finds nothing either. Only "unknown command" fails the test. For a usage of
        // "clock +MINUTES" the name is "clock"; a usage without a blank is taken whole.
        const ParsedLine parsed = ScriptCommands::Parse(name);
        EXPECT_EQ(parsed.error.find("unknown command"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace lumora

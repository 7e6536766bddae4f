// The family's day played headless: levels 1 to 6 by their steps in a first session, then, in
// the next one, the father and the sister spawned for the family's level, the father's breakfast
// served by hand, the sister's homework checked while she studies, and both dressed in the
// wardrobe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Lumora;

class FamilyPlayTest : public lumora::testing::ScriptedPlayTest {
protected:
    GameRun Play(const std::string& script) const { return Lumora(Args(script)); }
};

TEST_F(FamilyPlayTest, TheFatherEatsTheServedBreakfastThenWatchesTVWhileTheSisterStudies) {
    // The father leaves the house at level 1's good-bye: the family's day is met in a new game.
    const GameRun days = Play("family-days.txt");
    ASSERT_EQ(days.exitCode, 0) << days.output;
    ExpectInOrder(days.output,
                  {"level loaded: level 1", "quest complete: Wave goodbye", "level loaded: level 4",
                   "level loaded: level 7", "quit: end of the commands (a save point)"});

    const GameRun run = Play("play-family.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    ExpectInOrder(
        run.output,
        {
            "level loaded: level 7 (config/levels/Level7.json#level)",
            "quest added: Dad's breakfast",
            "quest added: Help with homework",
            // Both are spawned and sent to their places by their quests.
            std::string(
                "characters: Father activity None, node off, destination (3.0, 0.0, 5.1) | ") +
                "Sister activity None, node off, destination (4.6, 0.0, 8.8)",
            std::string("characters: Father activity Eating, node off, destination none | ") +
                "Sister activity Study, node off, destination none",
            "step done: Take Dad's omelette from the kitchen island [Dad's breakfast]",
            "step done: Serve Dad his breakfast at the table [Dad's breakfast]",
            "quest complete: Dad's breakfast",
            // He eats at the table for 30 s, then goes back to wandering.
            "characters: Father activity Eating, node off, destination none",
            "characters: Father activity Eating, node off, destination none",
            "step done: Pick up the sister's exercise tablet [Help with homework]",
            std::string("characters: Father activity None, node Wait, destination none | ") +
                "Sister activity Study, node off, destination none",
            "quest complete: Help with homework",
            "quest added: Watch a TV show",
            "quest added: Piano with your sister",
            "characters: Father activity WatchTV, node off, destination none",
            "step done: Finish the song for your sister [Piano with your sister]",
            // She walks to her mirror and is dressed there; she stays at the mirror.
            "quest added: Your sister's new look",
            "step done: Wait for your sister at the mirror [Your sister's new look]",
            "popup PopupChangeClothes(22) shown",
            "step done: Pick your sister's new outfit [Your sister's new look]",
            "quest complete: Your sister's new look",
            "characters: Father activity WatchTV, node off, destination none",
            "quest complete: Watch a TV show",
            "quest added: Coffee for Dad",
            "characters: Father activity Coffee, node off, destination none",
            "step done: Give Dad his coffee at the table [Coffee for Dad]",
            // He stands at his wardrobe at once; dressed, he goes back to wandering.
            "quest added: A new look for Dad",
            "characters: Father activity ChangeClothes, node off, destination none",
            "step done: Help Dad choose his clothes at the wardrobe [A new look for Dad]",
            "step done: Pick Dad's new outfit [A new look for Dad]",
            "quest complete: A new look for Dad",
            "characters: Father activity None",
            "quest added: Wave goodbye",
            "step done: Wave goodbye on the front path [Wave goodbye]",
            "quest complete: Wave goodbye",
            // He has left the house; the sister stays.
            "characters: Sister activity",
        });
}

}  // namespace

// The headless game played through its shipped scripts, as a player's commands would drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

namespace fs = std::filesystem;

using lumora::testing::GameRun;
using lumora::testing::Lumora;

using HeadlessPlayTest = lumora::testing::ScriptedPlayTest;
using lumora::testing::ComponentOf;
using lumora::testing::ExpectInOrder;
using lumora::testing::Inspected;
using lumora::testing::Script;

TEST_F(HeadlessPlayTest, LevelOneIsPlayedToLevelTwoAndTheNextRunKeepsLevelAndMoney) {
    const GameRun first = Lumora(Args("play-level-1.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first.output, {
                                    "scene loaded: Splash",
                                    "scene loaded: Gameplay",
                                    "level loaded: level 1",
                                    "quest added: Make yourself at home",
                                    "quest added: Feed the baby",
                                    "quest added: Make breakfast",
                                    "game started: level 1, 3 active quests",
                                    "screen PlayScreen(7) shown",
                                    "status: level 1, money 0, stars 0",
                                    // The play screen shows the quest's banner and pays it
                                    // in coins.
                                    "quest complete: Make yourself at home (reward 30)",
                                    "PlayScreen: 30 money claimed (\"CompleteQuest\")",
                                    "popup PopupQuestComplete(29) shown",
                                    "step done: Pick up the milk bottle [Feed the baby]",
                                    "log: Quest - Step done: Pick up the milk bottle",
                                    "step done: Feed the baby with the bottle [Feed the baby]",
                                    "quest complete: Feed the baby (reward 50)",
                                    "PlayScreen: 50 money claimed (\"CompleteQuest\")",
                                    "quest removed: Feed the baby",
                                    "quest complete: Make breakfast (reward 40)",
                                    "PlayScreen: 40 money claimed (\"CompleteQuest\")",
                                    "quest removed: Make breakfast",
                                    // The coins of the three quests land after them.
                                    "money changed: 120\n",
                                    // The coffee and the goodbye are offered after
                                    // breakfast.
                                    "quest added: Make a coffee",
                                    "quest added: Wave goodbye",
                                    "quest added: Tidy up the house",
                                    "quest complete: Make a coffee (reward 30)",
                                    "popup PopupQuestComplete(29) shown",
                                    "quest complete: Tidy up the house (reward 60)",
                                    "quest complete: Wave goodbye (reward 30)",
                                    "level up: level 2",
                                    "money changed: 240\n",
                                    "level loaded: level 2",
                                    "status: level 2, money 240",
                                    "quit: the game quit (a save point)",
                                });
    EXPECT_EQ(first.output.find("error:"), std::string::npos) << first.output;
    // Each reward is paid once, ten coins each, and to the last coin.
    size_t coins = 0;
    for (size_t at = first.output.find("money changed: "); at != std::string::npos;
         at = first.output.find("money changed: ", at + 1))
        ++coins;
    EXPECT_EQ(coins, 60u);
    EXPECT_EQ(first.output.find("money changed: 240"), first.output.rfind("money changed: 240"));
    // No money before the coins fly: the three quests finish in one frame, the coins land after.
    EXPECT_GT(first.output.find("money changed: "),
              first.output.find("quest removed: Make breakfast"));

    const GameRun second = Lumora(Args("status.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectInOrder(second.output, {
                                     "level loaded: level 2",
                                     "game started: level 2",
                                     "status: level 2, money 240, stars 0",
                                     "session 2",
                                 });
    EXPECT_EQ(second.output.find("quest added: Feed the baby"), std::string::npos);
}

TEST_F(HeadlessPlayTest, EventsPrintWithTheGameTime) {
    const GameRun run = Lumora(Args("status.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Start-up holds the loaded scene for the first app-open ad: the ad SDK starts after 0.5 s
    // and its 0.5 s, the ad loads in 0.5 s, then waits for remote configuration's answer (at
    // 2 s: the cloud's check, the defaults, the fetch and the activation take 0.5 s each) and
    // shows, then the bar fills for 0.5 s: the level starts a little after 2.5 s of game time
    // (not after the 6 s the screen waits at most).
    ExpectInOrder(run.output, {"[   0.000] scene loaded: Splash", "] game started: level 1"});
    const size_t started = run.output.find("] game started");
    const double at = std::stod(run.output.substr(run.output.rfind('[', started) + 1));
    EXPECT_GT(at, 2.5);
    EXPECT_LT(at, 3.0);
}

TEST_F(HeadlessPlayTest, TheHouseIsPlayedByInteractionFromTheFrontDoor) {
    const GameRun run = Lumora(Args("play-the-house.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string hands = "Player/VCams/CameraPivot/Hands/RightHandLoose/Cup";
    ExpectInOrder(run.output,
                  {
                      "game started: level 1, 3 active quests",
                      // From the front door along the hall into the kitchen.
                      "goto: at Kitchen/Cup",
                      "aim: focus Kitchen/Cup (Default)",
                      "step done: Pick up the cup in the kitchen [Make yourself at home]",
                      "button: pressed interact; carrying " + hands,
                      "carrying: " + hands + " (in hand)",
                      // Carried across the hall into the living room, then thrown.
                      "goto: at LivingRoom/Lamp",
                      "button: pressed throw; carrying nothing",
                      "carrying: nothing",
                      "aim: focus LivingRoom/Lamp (Default)",
                      "step done: Switch on the lamp in the living room [Make yourself at home]",
                      "quest complete: Make yourself at home (reward 30)",
                      "button: pressed interact",
                      "tap: tapped LivingRoom/Lamp",
                      "status: level 1, money 30",
                  });
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;

    // In the hands the cup is held: on the first-person layer, its collider off, kinematic.
    const engine::Json held = Inspected(run.output, 0);
    ASSERT_TRUE(held.is_object()) << run.output;
    EXPECT_EQ(held["layer"], "FPV");
    EXPECT_EQ(ComponentOf(held, "BasicPickableItem")["inHand"], true);
    EXPECT_EQ(ComponentOf(held, "BoxCollider")["enabled"], false);
    const float throwHeight = held["position"][1].get<float>();

    // Thrown, it lies free on the living-room floor, well below where it left the hand.
    const engine::Json landed = Inspected(run.output, 1);
    ASSERT_TRUE(landed.is_object()) << run.output;
    EXPECT_EQ(landed["path"], "Cup");
    EXPECT_EQ(landed["layer"], "Interactable");
    EXPECT_EQ(ComponentOf(landed, "BasicPickableItem")["inHand"], false);
    EXPECT_EQ(ComponentOf(landed, "BoxCollider")["enabled"], true);
    EXPECT_EQ(ComponentOf(landed, "Rigidbody")["kinematic"], false);
    const float y = landed["position"][1].get<float>();
    EXPECT_LT(y, throwHeight - 0.5f);
    EXPECT_LT(y, 0.2f);
    EXPECT_LT(landed["position"][0].get<float>(), -1.25f);  // the living room's side of the hall

    // The lamp's light went on when it was used, and off again at the tap.
    EXPECT_EQ(ComponentOf(Inspected(run.output, 2), "Light")["enabled"], true);
    EXPECT_EQ(ComponentOf(Inspected(run.output, 3), "Light")["enabled"], false);
}

TEST_F(HeadlessPlayTest, BreakfastIsToastedAndEatenThenACoffeeIsDrunkByHand) {
    const GameRun run = Lumora(Args("play-the-kitchen.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string hands = "Player/VCams/CameraPivot/Hands/";
    ExpectInOrder(run.output,
                  {
                      "status: level 1, money 0",
                      // The fridge opens and its loaf hands her a slice of bread.
                      "goto: at Kitchen/Fridge/Door",
                      "focus Kitchen/Fridge/Loaf",
                      "step done: Take the bread from the fridge [Make breakfast]",
                      "carrying: " + hands + "TwoHandHold/RawBread (in hand)",
                      // The toaster takes it, toasts it and hands the toast back.
                      "goto: at Kitchen/Toaster",
                      "button: pressed interact; carrying nothing",
                      "step done: Toast the bread [Make breakfast]",
                      "step done: Take the toast from the toaster [Make breakfast]",
                      "carrying: " + hands + "TwoHandHold/ToastedBread (in hand)",
                      "button: pressed eat; carrying nothing",
                      "step done: Eat the toast [Make breakfast]",
                      "quest complete: Make breakfast (reward 40)",
                      "PlayScreen: 40 money claimed (\"CompleteQuest\")",
                      // The coffee follows: the cup is filled under the machine and drunk.
                      "quest added: Make a coffee",
                      "step done: Take a coffee cup [Make a coffee]",
                      "Tutorial: Id:130, ActionType:Complete",
                      "Tutorial: Id:140, ActionType:Complete",
                      "step done: Fill it at the coffee machine [Make a coffee]",
                      "step done: Take the full cup [Make a coffee]",
                      "step done: Drink the coffee [Make a coffee]",
                      "quest complete: Make a coffee (reward 30)",
                      "PlayScreen: 30 money claimed (\"CompleteQuest\")",
                      "Tutorial: Id:150, ActionType:Complete",
                      "status: level 1, money 70",
                  });
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST_F(HeadlessPlayTest, TheChoresAreDoneByHandAndEachQuestPays) {
    const GameRun run = Lumora(Args("play-chores.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string hands = "Player/VCams/CameraPivot/Hands/";
    ExpectInOrder(
        run.output,
        {
            "status: level 1, money 0",
            // Walking out onto the front path she waves; the screen fades meanwhile.
            "quest added: Wave goodbye",
            "popup PopupFadeTransition(28) shown",
            "step done: Wave goodbye on the front path [Wave goodbye]",
            "step done: See them off at the gate [Wave goodbye]",
            "quest complete: Wave goodbye (reward 30)",
            "goto: at Hall/BackDoor/Door",
            "goto: at SisterRoom/ChestOfDrawers/Drawer1",
            // The stain shows when tidying up starts; one wipe of the mop clears it.
            "find: 1 objects: Kitchen/Chores/Stain",
            "step done: Clean the stain on the floor [Tidy up the house]",
            "find: 0 objects",
            "carrying: " + hands + "RightHandLoose/Poop (in hand)",
            "step done: Throw the trash in the bin [Tidy up the house]",
            "quest complete: Tidy up the house (reward 60)",
            "PlayScreen: 60 money claimed (\"CompleteQuest\")",
            "level loaded: level 2",
            "status: level 2, money 240",
            // The basket carries one load through both machines into the wardrobe.
            "step done: Collect the laundry basket [Do the laundry]",
            "carrying: " + hands + "TwoHand/LaundryBasket (in hand)",
            "step done: Put the clothes in the washing machine [Do the laundry]",
            "step done: Wash the clothes [Do the laundry]",
            "step done: Take the clean clothes out [Do the laundry]",
            "step done: Put the wet clothes in the dryer [Do the laundry]",
            "step done: Dry the clothes [Do the laundry]",
            "step done: Take the dry clothes out [Do the laundry]",
            "step done: Put the clothes in the wardrobe [Do the laundry]",
            "quest complete: Do the laundry (reward 45)",
            "PlayScreen: 45 money claimed (\"CompleteQuest\")",
            // Both fires go out under the extinguisher's spray.
            "step done: Take the fire extinguisher [Put out the fire]",
            "step done: Put out the fire in the kitchen [Put out the fire]",
            "quest complete: Put out the fire (reward 50)",
            "PlayScreen: 50 money claimed (\"CompleteQuest\")",
            // The vacuum sucks up the dirt; the sprayer washes the mud away.
            "step done: Vacuum the dirt on the hall runner [Clean the hall]",
            "carrying: " + hands + "RightHandLoose/WaterSprayer (in hand)",
            "step done: Spray away the mud by the front door [Clean the hall]",
            "quest complete: Clean the hall (reward 40)",
            "find: 0 objects",
            // Picked up, the dusty frame is wiped; seated, the toilet is used.
            "step done: Pick up the dusty picture frame to wipe it [Dust the picture frame]",
            "step done: Put the clean frame down [Dust the picture frame]",
            "quest complete: Dust the picture frame (reward 30)",
            "step done: Sit on the toilet [Use the toilet]",
            "step done: Use the toilet [Use the toilet]",
            "quest complete: Use the toilet (reward 20)",
            "level loaded: level 3",
            "status: level 3, money 525",
            // One of the four channels is the show asked for.
            "step done: Take the remote control [Watch a TV show]",
            "popup PopupTelevision(23) shown",
            "step done: Choose the show on the TV [Watch a TV show]",
            "quest complete: Watch a TV show (reward 35)",
            // The book read in the chair; the last quest of the day is going to bed.
            "step done: Take the bedtime book [Read a bedtime story]",
            "step done: Sit in the reading chair [Read a bedtime story]",
            "step done: Read the story [Read a bedtime story]",
            "quest complete: Read a bedtime story (reward 40)",
            "carrying: " + hands + "RightHandLoose/BedtimeBook (in hand)",
            "quest added: Go to bed",
            "step done: Sit on the toilet [Go to bed]",
            "step done: Use the toilet [Go to bed]",
            "step done: Go to bed [Go to bed]",
            "quest complete: Go to bed (reward 25)",
            "level up: level 4",
        });
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning:"), std::string::npos) << run.output;

    // The gate stands open while the goodbye waits and is shut once it is said.
    const engine::Json open = Inspected(run.output, 0);
    const engine::Json shut = Inspected(run.output, 1);
    ASSERT_TRUE(open.is_object() && shut.is_object()) << run.output;
    EXPECT_NEAR(open["rotation"][1].get<float>(), 265.0f, 0.5f);
    EXPECT_NEAR(shut["rotation"][1].get<float>(), 0.0f, 0.5f);
    // Walked into, the closed back door swings away from her, out to the patio (its frame
    // faces the garden); the sister's door, open since morning, is shut by hand; a drawer of
    // her chest slides out into the room.
    const engine::Json backDoor = Inspected(run.output, 2);
    const engine::Json sisterDoor = Inspected(run.output, 3);
    const engine::Json drawer = Inspected(run.output, 4);
    ASSERT_TRUE(backDoor.is_object() && sisterDoor.is_object() && drawer.is_object());
    EXPECT_NEAR(backDoor["rotation"][1].get<float>(), 275.0f, 0.5f);
    EXPECT_NEAR(sisterDoor["rotation"][1].get<float>(), 270.0f, 0.5f);
    EXPECT_NEAR(drawer["position"][2].get<float>(), 10.165f, 0.01f);
}

TEST_F(HeadlessPlayTest, DinnerAndAnOmeletteAreCookedByHandInLevelThree) {
    const GameRun run = Lumora(Args("play-dinner.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "level loaded: level 3",
                                  "quest added: Cook dinner",
                                  "quest added: Make an omelette",
                                  "status: level 3, money 525",
                                  // The soup's vegetables go into the pot in order.
                                  "step done: Put a potato in the soup pot [Cook dinner]",
                                  "step done: Add a carrot [Cook dinner]",
                                  "step done: Add an onion [Cook dinner]",
                                  "step done: Let the soup cook [Cook dinner]",
                                  "carrying: Player/VCams/CameraPivot/Hands/TwoHandHold/SoupPot",
                                  "step done: Serve the soup at the table [Cook dinner]",
                                  "step done: Have a glass of juice [Cook dinner]",
                                  "quest complete: Cook dinner (reward 80)",
                                  "PlayScreen: 80 money claimed",
                                  // The stove's pan makes the omelette, handed over on a plate.
                                  "step done: Crack an egg into the pan [Make an omelette]",
                                  "step done: Add a tomato [Make an omelette]",
                                  "step done: Add the cheese [Make an omelette]",
                                  "step done: Let the omelette cook [Make an omelette]",
                                  "step done: Take the omelette [Make an omelette]",
                                  "carrying: Player/VCams/CameraPivot/Hands/TwoHandHold/Omelette",
                                  "step done: Eat the omelette [Make an omelette]",
                                  "quest complete: Make an omelette (reward 60)",
                                  "status: level 3, money 665",
                              });
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

TEST_F(HeadlessPlayTest, ADayOfPlayIsPlayedByHandInLevelFour) {
    const GameRun run = Lumora(Args("play-games.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output,
                  {
                      "level loaded: level 4",
                      "quest added: Feed the fish",
                      "quest added: Treasure hunt",
                      // The tank opens after its ad; the food goes in.
                      "step done: Take the bag of fish food [Feed the fish]",
                      "step done: Feed the fish in the aquarium [Feed the fish]",
                      "quest complete: Feed the fish (reward 40)",
                      // Through the hoop, into the goal and across the billiard table.
                      "step done: Throw the basketball through the hoop [Ball games in the garden]",
                      "step done: Kick the football into the goal [Ball games in the garden]",
                      "step done: Send a ball rolling across the billiard table",
                      "quest complete: Ball games in the garden (reward 50)",
                      "popup PopupDartGame",
                      "step done: Throw three darts [A game of darts]",
                      "quest complete: A game of darts (reward 45)",
                      "step done: Start the baby's toy train [Music for the baby]",
                      "step done: Play a song on the piano [Music for the baby]",
                      "quest complete: Music for the baby (reward 45)",
                      "step done: Go to the streaming corner [Go live]",
                      "popup PopupLivestream",
                      "step done: Stream until the show ends [Go live]",
                      "quest complete: Go live (reward 60)",
                      "step done: Find the gold key in the house [Treasure hunt]",
                      "step done: Open the treasure chest in the garden [Treasure hunt]",
                      "quest complete: Treasure hunt (reward 50)",
                      // The third key found opens the chest room; its chests pay.
                      "popup PopupChestRoom(15) shown",
                      "Position:Chest Room",
                      "popup PopupChestRoom(15) closed",
                      "step done: Pick up the sister's exercise tablet [Help with homework]",
                      "popup PopupTeaching",
                      "step done: Check all her answers [Help with homework]",
                      "quest complete: Help with homework (reward 40)",
                      "level up: level 5",
                  });
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning:"), std::string::npos) << run.output;
}

TEST_F(HeadlessPlayTest, PlayingByInteractionSaysWhatCannotBeDone) {
    const fs::path script = data.string() + "-script.txt";
    std::ofstream(script) << "goto No/Such/Thing\n"
                             "aim LivingRoom/Ball\n"
                             "button throw\n"
                             "carrying\n"
                             "screenshot hall.png\n";
    const GameRun run =
        Lumora("--headless --data-dir '" + data.string() + "' --script '" + script.string() + "'");
    fs::remove(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "line 1: error: goto: no active object at 'No/Such/Thing'",
                                  "line 2: error: aim: LivingRoom/Ball is out of reach",
                                  "button: pressed throw; carrying nothing",
                                  "carrying: nothing",
                                  "line 5: error: screenshot: the headless game draws nothing",
                              });
}

TEST_F(HeadlessPlayTest, ThePanelsAreListedAndWalkedByTheirButtons) {
    const fs::path script = data.string() + "-script.txt";
    std::ofstream(script) << "panels\n"
                             "back\n"
                             "panels\n"
                             "click Managers/UI/LayerScreen/MainScreen/StartButton\n"
                             "panels\n"
                             "back\n"
                             "back\n"
                             "back\n";
    const GameRun run = Lumora("--headless --strict --data-dir '" + data.string() + "' --script '" +
                               script.string() + "'");
    fs::remove(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "panels: screens PlayScreen(7); popups none; notices none",
                                  "back: left PlayScreen(7) for MainScreen(1)",
                                  "panels: screens MainScreen(1); popups none; notices none",
                                  "click: clicked Managers/UI/LayerScreen/MainScreen/StartButton",
                                  "panels: screens PlayScreen(7); popups none; notices none",
                                  "back: left PlayScreen(7) for MainScreen(1)",
                                  // The title screen is the last: going back shows it again.
                                  "back: left MainScreen(1) for MainScreen(1)",
                              });
}

TEST_F(HeadlessPlayTest, TheHeadsUpDisplayFollowsLevelOnesSteps) {
    const fs::path script = data.string() + "-script.txt";
    std::ofstream(script) << "hud\n"
                             "goto Kitchen/Cup\n"
                             "hud\n"
                             "tap Kitchen/Cup\n"
                             "frames 10\n"
                             "hud\n";
    const GameRun run = Lumora("--headless --strict --data-dir '" + data.string() + "' --script '" +
                               script.string() + "'");
    fs::remove(script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output,
                  {
                      "hud: buttons interact",
                      // The first quest's card is expanded; the first step's object is marked.
                      std::string("hud: quests *Make yourself at home [Begin Pick up the cup in "
                                  "the kitchen; Begin Switch on the lamp in the living room] | "
                                  "Feed the baby ["),
                      "hud: indicators Kitchen/Cup ",
                      "hud: indicators Kitchen/Cup on screen",
                      "step done: Pick up the cup in the kitchen",
                      // Carrying the cup: it can be thrown; the row ticks; the lamp is marked.
                      "hud: buttons interact, throw",
                      std::string("hud: quests *Make yourself at home [Done Pick up the cup in "
                                  "the kitchen; Begin Switch on the lamp"),
                      "hud: indicators LivingRoom/Lamp/QuestMarker ",
                  });
}

TEST_F(HeadlessPlayTest, LevelOneWithAdsMeetsTheAppOpenAdTheBreakAndItsInterstitial) {
    const GameRun run = Lumora(Args("ads-level-1.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(
        run.output,
        {
            // The loading screen holds the house for the first app-open ad.
            "scene loaded: Splash",
            "[Ads] AppOpen Revenue Paid",
            "scene loaded: Gameplay",
            "ads: appOpen \"local-app-open\" showing",
            // The break: its countdown, then the outfit offer.
            "countdown yes",
            "popup PopupBreakAds(26) shown",
            // Refused, the offer shows the interstitial, which the player closes.
            "popup PopupBreakAds(26) closed",
            "ads: full-screen not watching, interstitial at \"Inter_BreakAds\"",
            "ad close: closed the interstitial at \"Inter_BreakAds\"",
            // The services log lists the loads and the shows.
            "ads.Load(appOpen \"local-app-open\") -> loaded",
            "ads.Show(appOpen \"local-app-open\" at \"\") -> displayed",
            "ads.Load(interstitial \"local-interstitial\") -> loaded",
            "ads.CreateBanner(banner \"local-banner\"",
            "ads.Show(interstitial \"local-interstitial\" at \"Inter_BreakAds\") -> displayed",
            "ads.CloseShowing(interstitial",
        });
}

TEST_F(HeadlessPlayTest, WithAdsSwitchedOffNoAdShows) {
    // The remote configuration's answer comes from the data folder's remote_config.json, or
    // without one from the values of its services.json.
    struct Case {
        const char* file;
        const char* text;
    };
    for (const Case& c :
         {Case{"remote_config.json", R"({"AdsEnabled": false})"},
          Case{"services.json", R"({"remoteConfig": {"values": {"AdsEnabled": false}}})"}}) {
        SCOPED_TRACE(c.file);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / c.file) << c.text;
        const fs::path script = data.string() + "-script.txt";
        // Idle for two minutes: past the idle ad's and the break ad's cooldowns.
        std::ofstream(script) << "seconds 120\nads\npanels\nremote\nservices\n";
        const GameRun run = Lumora("--headless --strict --data-dir '" + data.string() +
                                   "' --script '" + script.string() + "'");
        fs::remove(script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ExpectInOrder(
            run.output,
            {"game started: level 1", "ads: full-screen not watching, none on screen; countdown no",
             "ads: banner not created, not shown, 0 px high",
             "panels: screens PlayScreen(7); popups none; notices none",
             "remote: AdsEnabled = false (fetched)", "remote: InterAdsCooldown = 90.0 (default)"});
        for (const char* never : {"ads.Show(", "ads.CreateBanner(", "popup PopupBreakAds",
                                  "popup PopupTeaBreak", "audioAds.Initialize("})
            EXPECT_EQ(run.output.find(never), std::string::npos) << never << "\n" << run.output;
    }
}

// One record of analytics.jsonl as the test compares it: the event's name with the parameters
// that tell the records apart, or "user property NAME = VALUE".
std::string RecordSummary(const engine::Json& record) {
    if (record.contains("userProperty"))
        return "user property " + record["userProperty"].get<std::string>() + " = " +
               record["value"].get<std::string>();
    if (!record.contains("name")) return "?";
    std::string text = record["name"].get<std::string>();
    const engine::Json& params = record["parameters"];
    for (const char* key : {"quest", "step", "position", "volume"}) {
        if (params.contains(key)) text += " " + std::string(key) + " " + params[key].dump();
    }
    return text;
}

TEST_F(HeadlessPlayTest, LevelOneWritesItsAnalyticsInOrder) {
    const GameRun run = Lumora(Args("play-level-1.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(data / "analytics.jsonl");
    ASSERT_TRUE(in) << "no analytics.jsonl in the data folder";
    std::string summaries;
    for (std::string line; std::getline(in, line);) {
        std::optional<engine::Json> record = engine::ParseJson(line);
        ASSERT_TRUE(record && record->is_object()) << line;
        ASSERT_TRUE(record->contains("time")) << line;
        summaries += RecordSummary(*record) + "\n";
    }
    ExpectInOrder(summaries, {
                                 "vantor_session_start\n",
                                 // The steps of the first three quests are done in one frame.
                                 "complete_step quest 100 step 0\n",
                                 "complete_step quest 100 step 1\n",
                                 "complete_step quest 101 step 2\n",
                                 "complete_step quest 102 step 2\n",
                                 // Their rewards fly in as coins, each paid as it lands.
                                 "vantor_earn_currency position \"completequest\" volume 3.0\n",
                                 // Tidying up is offered after them and completes the
                                 // level; its coins land after the level up.
                                 "complete_step quest 103 step 0\n",
                                 "complete_step quest 103 step 1\n",
                                 "user property level_reach = 2\n",
                                 "vantor_earn_currency position \"completequest\" volume 6.0\n",
                             });
}

TEST_F(HeadlessPlayTest, QuittingWhileTheCoinsFlyKeepsTheirMoney) {
    const std::string dataDir = "--headless --data-dir '" + data.string() + "'";
    const fs::path script = data.string() + "-script.txt";
    std::ofstream(script) << "done config/quests/SettleIn.json#pick_cup\n"
                             "done config/quests/SettleIn.json#turn_on_lamp\n"
                             "frames 2\n"
                             "quit\n";
    const GameRun first = Lumora(dataDir + " --script '" + script.string() + "'");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("warning"), std::string::npos) << first.output;
    std::ofstream(script) << "status\n";
    const GameRun second = Lumora(dataDir + " --script '" + script.string() + "'");
    fs::remove(script);
    EXPECT_NE(second.output.find("status: level 1, money 30,"), std::string::npos) << second.output;
}

}  // namespace

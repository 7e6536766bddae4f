/*
 * Pins down the JSON text in which the game data is stored and how the reader treats text that
 * departs from it. The tests build or read a GameData tree, pass it through Write and Read, and
 * compare text or members; a tree that was written and read back must write the same text again.
 * Read returns an optional tree and a list of problems. Text that is not a readable object gives
 * no tree, a bad value inside gives a tree and a problem, and good text gives a tree and an empty
 * list. A manual clock fixes the dates.
 */
#include "game/data/GameDataJson.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/ManualClock.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A fixed wall clock at 2025-03-04T05:06:07.5Z, local offset +07:00.
class GameDataJsonTest : public ::testing::Test {
protected:
    // Seven hours ahead of 05:06:07.5 UTC is 12:06:07.5, the local time that appears with +07:00
    // in the expected texts.
    GameDataJsonTest()
        : clock_(DateTime(2025, 3, 4, 5, 6, 7, 500, DateTimeKind::Utc), TimeSpan::FromHours(7)) {
        engine::Clock::SetCurrent(&clock_);
    }
    // The destructor body runs before clock_ is destroyed, so Clock is not left pointing at a dead
    // object.
    ~GameDataJsonTest() override { engine::Clock::SetCurrent(nullptr); }

    // For documents that must read without any complaint. The streamed problems.front() is
    // evaluated only when the check fails, which is when the list has an entry.
    static GameData ReadOk(const std::string& text) {
        GameDataJson::ReadResult result = GameDataJson::Read(text);
        EXPECT_TRUE(result.data.has_value());
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
        // Falls back to a default tree, so a failed read shows up as failed checks and not as
        // access to an empty optional.
        return result.data ? std::move(*result.data) : GameData{};
    }

    engine::ManualClock clock_;
};

// The whole document of a fresh, repaired tree, exactly as stored.
constexpr const char* kFreshDocument =
    R"({"setting":{"androidPnIndexes":{},"enablePn":false,"requestedPn":false,"haptic":true,)"
    R"("soundVolume":1.0,"musicVolume":1.0,"highPerformance":1,"iOsTrackingRequested":false,)"
    R"("cameraSpeed":0.2},)"
    R"("user":{"lastTimeLogOut":"2025-03-04T12:06:07.5+07:00","levelWinRateDataMap":{},)"
    R"("money":0,"score":0,"name":"Player","luckyWheelProgress":0,"isConsentUpdated":false,"consentAgreed":false,)"
    R"("firstTimePlaying":"2025-03-04T12:06:07.5+07:00","lastFreeSpinTime":"0001-01-01T00:00:00",)"
    R"("dailyRewardClaimedCount":0,"lastDailyRewardClaimTime":"0001-01-01T00:00:00",)"
    R"("trackedTutFunnelIds":[],"showedChooseRoleLevels":[],"rated":false,"totalScoreOffset":0,)"
    R"("sessionPlayed":0,"controlTutFinished":false,"guideTutFinished":false,"babyPlace":0,)"
    R"("progressCollectible":0,"claimRewardFirstQuest":false,"claimRewardSecondQuest":false,)"
    R"("skinTabViewMap":{"Shirt":false,"Trouser":false,"Hair":false,"Shoes":false,)"
    R"("Bracelet":false},"completeQuestSteps":[],"plantAreaMap":{},)"
    R"("plantStockData":{"lastRestockTime":"0001-01-01T00:00:00","stockSlotSeedMap":{},)"
    R"("boughtSeedBags":[]},)"
    R"("tutDoneKeys":[],"sisterSleepTrackedList":[],)"
    R"("inventoryData":{"unlockedSkins":[],"characterSkinDataMap":{},)"
    R"("propUnlockedMap":{"CoffeeMachine":false,"CoffeeCup":false},"unlockedPets":[],)"
    R"("isFishTankUnlocked":false,"ownedPets":[]},"KeyCount":0},)"
    R"("userLevelData":{"levelQuestsDoneMap":{},"startedLevels":[],"timePlayCurrentLevel":0.0,)"
    R"("Level":0},)"
    R"("sandDiggingData":{"energy":0,"lastTimeStartChargingEnergy":"2025-03-04T12:06:07.5+07:00",)"
    R"("isNewData":false,"indexDiggableObjectMap":{},"collectedObjects":[],)"
    R"("showedNewIndicatorObjects":[],"CanDig":false},)"
    R"("treasureData":{"openedChests":[],"foundKeys":[],"keyQuantityMap":{"Gold":0,"Diamond":0}}})";

TEST_F(GameDataJsonTest, FreshRepairedTreeIsWrittenInTheStoredForm) {
    GameData data;
    // Needed for the expected text: isNewData is true in an untouched tree, as a later test shows,
    // and false in the document after this call.
    data.VerifyData();
    // An exact comparison, so member order, spacing and number form count. Floats keep a decimal
    // part (1.0), local dates carry their offset, and dates that were never set are written as
    // 0001-01-01T00:00:00 with no suffix.
    EXPECT_EQ(GameDataJson::Write(data), kFreshDocument);
}

TEST_F(GameDataJsonTest, FreshTreeReadBackGivesIdenticalText) {
    GameData data;
    data.VerifyData();
    const std::string first = GameDataJson::Write(data);

    clock_.Advance(TimeSpan::FromHours(30));  // reading must not take "now" for stored dates
    GameData read = ReadOk(first);
    // A date taken afresh would now read 2025-03-05T18:06:07.5+07:00 and break the match.
    EXPECT_EQ(GameDataJson::Write(read), first);
}

TEST_F(GameDataJsonTest, FilledTreeRoundTrips) {
    GameData data;
    data.VerifyData();
    data.setting.androidPnIndexes["RemindComeback"] = 12;
    // 0.33 has no exact binary form, so the text must carry enough digits to bring back the same
    // float.
    data.setting.cameraSpeed = 0.33f;
    data.user.money = 1234567;
    // The quotes and the line break have to be escaped in the text and restored on reading.
    data.user.name = "Ann \"the\" mom\n";
    data.user.trackedTutFunnelIds = {"10", "20"};
    // KeyCount is limited to 0 to 3, so 2 passes through unchanged.
    data.user.SetKeyCount(2);
    // Returns a reference into the tree. The map of a fresh tree is empty, so the call also adds
    // the record for level 3.
    data.user.GetLevelWinRateData(3).playCount = 4;
    PlantData plant;
    plant.type = PlantType::Tomato;
    plant.hatchables.push_back({7, 1.25f});
    // Indexing creates the area and the slot on the way, then copies the finished plant in.
    data.user.plantAreaMap[PlantAreaType::Curve].plantMap["slot_1"] = plant;
    data.user.plantStockData.stockSlotSeedMap[2] = {PlantType::Rose, 5};
    data.user.inventoryData.characterSkinDataMap[CharacterId::Sister]
        .currentSkinMap[SkinType::Hair] = "hair_02";
    // The quest id comes first and the level second; this pair is stored under the key "4_2".
    data.userLevelData.CompleteLevelQuest(4, 2);
    data.userLevelData.SetLevel(5);
    data.sandDiggingData.indexDiggableObjectMap[3] = "Money";
    data.treasureData.AddKey(ChestType::Diamond);
    data.user.inventoryData.ownedPets = {"Cat", "Dog"};

    const std::string text = GameDataJson::Write(data);
    GameData read = ReadOk(text);
    EXPECT_EQ(GameDataJson::Write(read), text);
    // Equal text would not reveal a value that Write leaves out, so some members are checked by
    // themselves as well.
    EXPECT_EQ(read.user.KeyCount(), 2);
    EXPECT_EQ(read.userLevelData.Level(), 5);
    EXPECT_EQ(read.user.name, "Ann \"the\" mom\n");
    EXPECT_FLOAT_EQ(read.setting.cameraSpeed, 0.33f);
    EXPECT_EQ(read.user.plantAreaMap[PlantAreaType::Curve].plantMap["slot_1"].type,
              PlantType::Tomato);
    EXPECT_EQ(read.user.inventoryData.ownedPets, (std::vector<std::string>{"Cat", "Dog"}));
}

TEST_F(GameDataJsonTest, AnInventorySavedBeforeBoughtPetsWereKeptStillReads) {
    // inventoryData has no ownedPets member. The list must simply stay empty, and ReadOk also
    // demands that nothing is reported.
    GameData read = ReadOk(R"({"user":{"money":250,"inventoryData":{"unlockedPets":["dog_house"],)"
                           R"("isFishTankUnlocked":true}}})");
    EXPECT_EQ(read.user.money, 250);
    EXPECT_TRUE(read.user.inventoryData.IsPetUnlocked("dog_house"));
    EXPECT_TRUE(read.user.inventoryData.isFishTankUnlocked);
    EXPECT_TRUE(read.user.inventoryData.ownedPets.empty());
}

TEST_F(GameDataJsonTest, ALongRecordOfDoneQuestsKeepsItsStoredFormAndOrder) {
    // Three quests a level for a thousand levels, some asked about and not done, added in the
    // order the level runner adds them (not sorted).
    GameData data;
    data.VerifyData();
    std::string expected = R"("levelQuestsDoneMap":{)";
    for (int level = 1; level <= 1000; ++level) {
        for (int quest = 0; quest < 3; ++quest) {
            // Ids run from 100 to 159 and wrap around: level 1 starts at 107, level 8 at 156 and
            // level 9 at 103. The keys are thus out of numeric order, and a writer that sorted
            // them would fail.
            const int id = 100 + (level * 7 + quest) % 60;
            // False when level plus quest is a multiple of 5: level 5, quest 0 gives the entry
            // "135_5":false.
            const bool done = (level + quest) % 5 != 0;
            if (done) {
                data.userLevelData.CompleteLevelQuest(id, level);
            } else {
                // Asking has a side effect: it records the quest as false. The expected text
                // counts on that entry, so this call cannot be dropped as a mere check.
                EXPECT_FALSE(data.userLevelData.IsLevelQuestComplete(id, level));
            }
            // A comma goes before every entry but the first, which comes out as "107_1":true.
            expected += (level == 1 && quest == 0 ? "\"" : ",\"") + std::to_string(id) + "_" +
                        std::to_string(level) + "\":" + (done ? "true" : "false");
        }
    }
    // The text goes on past the closing brace of the map, so an extra entry after the last level
    // would break the match.
    expected += R"(},"startedLevels":[],"timePlayCurrentLevel":0.0,"Level":0})";

    const std::string text = GameDataJson::Write(data);
    EXPECT_NE(text.find(expected), std::string::npos);
    GameData read = ReadOk(text);
    EXPECT_EQ(read.userLevelData.levelQuestsDoneMap, data.userLevelData.levelQuestsDoneMap);
    // Writing again shows that the order of the entries survived the read.
    EXPECT_EQ(GameDataJson::Write(read), text);
}

TEST_F(GameDataJsonTest, DatesKeepTheirKind) {
    GameData data;
    PlantData plant;  // planted now, in UTC
    data.user.plantAreaMap[PlantAreaType::Square1].plantMap["a"] = plant;
    const std::string text = GameDataJson::Write(data);

    // The suffix carries the kind: an offset for local, Z for UTC, nothing for unspecified. The
    // first two texts name the same instant, 05:06:07.5 in UTC.
    EXPECT_NE(text.find(R"("lastTimeLogOut":"2025-03-04T12:06:07.5+07:00")"), std::string::npos);
    EXPECT_NE(text.find(R"("plantTime":"2025-03-04T05:06:07.5Z")"), std::string::npos);
    EXPECT_NE(text.find(R"("lastWaterTime":"0001-01-01T00:00:00")"), std::string::npos);

    GameData read = ReadOk(text);
    // The suffix decides the kind on the way back. Without that, a second write would give
    // different text.
    EXPECT_EQ(read.user.lastTimeLogOut.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.user.lastFreeSpinTime.Kind(), DateTimeKind::Unspecified);
    const PlantData& back = read.user.plantAreaMap[PlantAreaType::Square1].plantMap["a"];
    EXPECT_EQ(back.plantTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.plantTime, plant.plantTime);
}

TEST_F(GameDataJsonTest, KeyCountIsClampedWhenRead) {
    // Out of range is not an error here: ReadOk accepts no reported problem, and 7 quietly becomes
    // 3.
    GameData seven = ReadOk(R"({"user":{"KeyCount":7}})");
    EXPECT_EQ(seven.user.KeyCount(), 3);
    GameData negative = ReadOk(R"({"user":{"KeyCount":-1}})");
    EXPECT_EQ(negative.user.KeyCount(), 0);

    GameData data;
    // The setter keeps the same limits: -1 becomes 0 and 4 becomes 3.
    data.user.SetKeyCount(-1);
    EXPECT_EQ(data.user.KeyCount(), 0);
    data.user.SetKeyCount(4);
    EXPECT_EQ(data.user.KeyCount(), 3);
}

TEST_F(GameDataJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Unknown members appear at two depths, a switch inside a known record and a whole nested part
    // at the top. Skipping them must not disturb the members that follow.
    GameData read =
        ReadOk(R"({"setting":{"soundVolume":0.5,"futureSwitch":true},"newPart":{"x":[1,2]},)"
               R"("user":{"money":40}})");
    EXPECT_FLOAT_EQ(read.setting.cameraSpeed, 0.2f);
    EXPECT_FLOAT_EQ(read.setting.soundVolume, 0.5f);
    EXPECT_TRUE(read.setting.haptic);
    EXPECT_EQ(read.user.money, 40);
    EXPECT_EQ(read.user.name, "Player");
    // The default of an untouched tree. Read fills in what the text holds and leaves VerifyData to
    // the caller.
    EXPECT_TRUE(read.sandDiggingData.isNewData);
}

TEST_F(GameDataJsonTest, CanDigIsWrittenButNotRead) {
    // The text claims true while energy is 0, and the tree answers false: the value follows from
    // the state and is not taken from the document.
    GameData read = ReadOk(R"({"sandDiggingData":{"energy":0,"CanDig":true}})");
    EXPECT_FALSE(read.sandDiggingData.CanDig());
    read.sandDiggingData.energy = 2;
    // With energy at 2 the answer turns true and is written out. The brace in the pattern ties it
    // to the end of its record.
    EXPECT_NE(GameDataJson::Write(read).find(R"("CanDig":true})"), std::string::npos);
}

TEST_F(GameDataJsonTest, ListsAreReplacedNotAppended) {
    const std::string text = R"({"user":{"tutDoneKeys":["a","b"]}})";
    GameData read = ReadOk(text);
    ASSERT_EQ(read.user.tutDoneKeys.size(), 2u);

    // Reading over a tree that already holds entries keeps one copy of each.
    GameDataJson::ReadResult again = GameDataJson::Read(GameDataJson::Write(read));
    ASSERT_TRUE(again.data);
    EXPECT_EQ(again.data->user.tutDoneKeys, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameDataJsonTest, EnumMapKeysReadByNameOrByNumber) {
    // "1" is the number behind Diamond. Names and numbers may be mixed within one map.
    GameData read = ReadOk(R"({"treasureData":{"keyQuantityMap":{"Gold":2,"1":4}},)"
                           R"("user":{"skinTabViewMap":{"Hair":true}}})");
    EXPECT_EQ(read.treasureData.GetKeyQuantity(ChestType::Gold), 2);
    EXPECT_EQ(read.treasureData.GetKeyQuantity(ChestType::Diamond), 4);
    EXPECT_TRUE(*read.user.skinTabViewMap.Find(SkinType::Hair));
}

// Values of the wrong type cost only themselves: each keeps its default and is reported.
struct BadValueCase {
    const char* document;
    // How the one expected message must begin: a path from the root $, with an index in brackets
    // for a list element.
    const char* problemPath;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class GameDataJsonBadValueTest : public GameDataJsonTest,
                                 public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(GameDataJsonBadValueTest, ReportsTheValueAndKeepsTheRest) {
    GameDataJson::ReadResult result = GameDataJson::Read(GetParam().document);
    ASSERT_TRUE(result.data.has_value());
    // Exactly one: a bad value must not set off further reports about its surroundings.
    ASSERT_EQ(result.problems.size(), 1u);
    // rfind with position 0 can match only at the very start, so 0 means that the message begins
    // with the path.
    EXPECT_EQ(result.problems[0].rfind(GetParam().problemPath, 0), 0u) << result.problems[0];
    EXPECT_EQ(result.data->user.score, 9);  // the member beside the bad one is read
}

// The number cases fail for different reasons: 1.5 is not whole, and 3000000000 is beyond the
// 32-bit maximum of 2147483647. A bad list element is reported with its index, while a bad map key
// is reported under the path of the map. A 1 does not pass for a bool, nor an empty array for a
// record.
INSTANTIATE_TEST_SUITE_P(
    Values, GameDataJsonBadValueTest,
    ::testing::Values(
        BadValueCase{R"({"user":{"money":"lots","score":9}})", "$.user.money"},
        BadValueCase{R"({"user":{"money":1.5,"score":9}})", "$.user.money"},
        BadValueCase{R"({"user":{"money":3000000000,"score":9}})", "$.user.money"},
        BadValueCase{R"({"user":{"rated":1,"score":9}})", "$.user.rated"},
        BadValueCase{R"({"user":{"lastTimeLogOut":"soon","score":9}})", "$.user.lastTimeLogOut"},
        BadValueCase{R"({"user":{"tutDoneKeys":"a","score":9}})", "$.user.tutDoneKeys"},
        BadValueCase{R"({"user":{"tutDoneKeys":["a",3],"score":9}})", "$.user.tutDoneKeys[1]"},
        BadValueCase{R"({"user":{"skinTabViewMap":{"Hat":true},"score":9}})",
                     "$.user.skinTabViewMap"},
        BadValueCase{R"({"user":{"levelWinRateDataMap":{"x":{}},"score":9}})",
                     "$.user.levelWinRateDataMap"},
        BadValueCase{R"({"user":{"inventoryData":[],"score":9}})", "$.user.inventoryData"}));

TEST_F(GameDataJsonTest, TextThatIsNotAnObjectIsUnreadable) {
    // Covers empty text, text cut short, valid JSON of another type, and an object with a value
    // missing. Unlike a single bad value, each of these costs the whole tree.
    for (const char* text : {"", "{", "[1,2]", "null", "\"GameData\"", "{\"user\":}"}) {
        GameDataJson::ReadResult result = GameDataJson::Read(text);
        EXPECT_FALSE(result.data.has_value()) << text;
        EXPECT_FALSE(result.problems.empty()) << text;
    }
}

TEST_F(GameDataJsonTest, NullRecordsAndListsKeepTheirDefaultsAndNullTextIsEmpty) {
    GameDataJson::ReadResult result =
        GameDataJson::Read(R"({"user":{"inventoryData":null,"tutDoneKeys":null,"name":null}})");
    ASSERT_TRUE(result.data);
    // The null record and the null list are reported. The null name is not: it counts as empty
    // text and replaces the default "Player".
    EXPECT_EQ(result.problems.size(), 2u);
    EXPECT_TRUE(result.data->user.tutDoneKeys.empty());
    EXPECT_EQ(result.data->user.name, "");
}

}  // namespace
}  // namespace game

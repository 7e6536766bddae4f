/*
 * These tests feed saved documents through GameDataJson::Read, run VerifyData on the result, and
 * check the outcome in the fields or in the text that Write produces. They show that repair fills
 * in missing entries, leaves stored ones alone and settles after one pass. The fixture installs a
 * manual clock for the length of each test and removes it before that clock is destroyed.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/ManualClock.h"
#include "game/data/GameDataJson.h"

namespace game {
namespace {

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() { engine::Clock::SetCurrent(&clock_); }
    ~GameDataTest() override { engine::Clock::SetCurrent(nullptr); }

    // Returns the object stored under a name by counting braces from just after the colon until
    // they balance. For name "a" in {"a":{"b":1}} the match is at 1 and the value starts at 1 + 1
    // + 3 = 5. The first match in the text wins, and braces inside strings count too.
    static std::string Member(const std::string& text, const std::string& name) {
        const std::size_t at = text.find("\"" + name + "\":");
        if (at == std::string::npos) return {};
        const std::size_t open = at + name.size() + 3;
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            if (text[i] == '{') ++depth;
            if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
        }
        return {};
    }

    engine::ManualClock clock_;
};

// An older document: some enumeration entries missing, others already set.
constexpr const char* kLegacyDocument =
    R"({"user":{"money":90,"skinTabViewMap":{"Hair":true,"Shirt":false},)"
    R"("inventoryData":{"propUnlockedMap":{"CoffeeCup":true}}},)"
    R"("treasureData":{"keyQuantityMap":{"Diamond":2}}})";

TEST_F(GameDataTest, RepairAddsMissingEntriesAfterTheStoredOnes) {
    GameDataJson::ReadResult read = GameDataJson::Read(kLegacyDocument);
    ASSERT_TRUE(read.data);
    GameData& data = *read.data;
    data.VerifyData();

    const std::string text = GameDataJson::Write(data);
    EXPECT_EQ(Member(text, "skinTabViewMap"),
              R"({"Hair":true,"Shirt":false,"Trouser":false,"Shoes":false,"Bracelet":false})");
    EXPECT_EQ(Member(text, "propUnlockedMap"), R"({"CoffeeCup":true,"CoffeeMachine":false})");
    EXPECT_EQ(Member(text, "keyQuantityMap"), R"({"Diamond":2,"Gold":0})");
    EXPECT_EQ(data.user.money, 90);
}

TEST_F(GameDataTest, RepairTwiceChangesNothing) {
    GameData data;
    data.VerifyData();
    const std::string once = GameDataJson::Write(data);
    data.VerifyData();
    EXPECT_EQ(GameDataJson::Write(data), once);
}

TEST_F(GameDataTest, RepairClearsTheNewDiggingRecordOnlyOnce) {
    GameDataJson::ReadResult read = GameDataJson::Read(
        R"({"sandDiggingData":{"isNewData":true,"indexDiggableObjectMap":{"1":"Money"}}})");
    ASSERT_TRUE(read.data);
    read.data->VerifyData();
    EXPECT_FALSE(read.data->sandDiggingData.isNewData);
    EXPECT_TRUE(read.data->sandDiggingData.indexDiggableObjectMap.empty());

    // The flag is now false, so an entry added afterwards has to survive the second repair.
    read.data->sandDiggingData.indexDiggableObjectMap[1] = "Money";
    read.data->VerifyData();
    EXPECT_EQ(read.data->sandDiggingData.indexDiggableObjectMap.Count(), 1u);
}

}  // namespace
}  // namespace game

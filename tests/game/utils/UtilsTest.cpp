// Utils' list, flag, date, vector, name and routine helpers.
#include "game/utils/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ManualClock.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/tween/AnimationCurve.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

// TryAdd reports whether the list changed. A duplicate returns false and leaves length and order
// as they were, while a new value goes to the end.
TEST(UtilsListTest, TryAddKeepsOneCopy) {
    std::vector<std::string> list{"a"};
    EXPECT_FALSE(Utils::TryAdd(list, "a"));
    EXPECT_TRUE(Utils::TryAdd(list, "b"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST(UtilsListTest, SmallListFunctions) {
    const std::vector<int> list{3, 1, 2};
    EXPECT_EQ(Utils::Clone(list), list);
    EXPECT_TRUE(Utils::Compare(list, std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(Utils::Compare(list, std::vector<int>{3, 1}));
    EXPECT_FALSE(Utils::Compare(list, std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Utils::GetLast(list), 2);
    // An empty list yields 0, the same result as a list that ends in 0, so a caller that must tell
    // the two apart has to check the size first.
    EXPECT_EQ(Utils::GetLast(std::vector<int>{}), 0);
    // The requested count is clamped to the range from 0 to the list's size: of three elements, 2
    // stays 2, 10 becomes 3 and -1 becomes 0.
    EXPECT_EQ(Utils::GetMaxElementCount(list, 2), 2);
    EXPECT_EQ(Utils::GetMaxElementCount(list, 10), 3);
    EXPECT_EQ(Utils::GetMaxElementCount(list, -1), 0);
}

TEST(UtilsListTest, NullAndEmptyChecks) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    // The pointer form accepts null as well as the address of an empty list; the form taking the
    // list itself has only emptiness to test.
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(none));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(&empty));
    EXPECT_FALSE(Utils::CheckIsNullOrEmpty(one));

    int x = 0;
    EXPECT_TRUE(Utils::CheckHaveItemNull(std::vector<int*>{&x, nullptr}));
    EXPECT_FALSE(Utils::CheckHaveItemNull(std::vector<int*>{&x}));
    EXPECT_FALSE(Utils::CheckHaveItemNull(std::vector<int>{0, 0}));  // numbers are never null
    // For a map the stored value is tested and not the key: key 1 is present here but holds an
    // empty pointer.
    EXPECT_TRUE(Utils::CheckHaveItemNull(std::map<int, std::shared_ptr<int>>{{1, nullptr}}));

    const std::vector<std::string> words{"milk", "bottle"};
    EXPECT_TRUE(Utils::CheckArrayHasString(words, "bottle"));
    EXPECT_FALSE(Utils::CheckArrayHasString(words, "Bottle"));
}

TEST(UtilsRandomTest, PicksComeFromTheSourceAndEmptyGivesTheEmptyValue) {
    engine::testing::TestWorld world;
    const std::vector<int> source{1, 2, 3, 4, 5};
    // Draws are checked against bounds and not exact values, so the test holds for whatever
    // sequence the random generator produces. Both ends, 0 and 100 percent, are allowed.
    for (int i = 0; i < 50; ++i) {
        const int pick = Utils::GetRandom(source);
        EXPECT_GE(pick, 1);
        EXPECT_LE(pick, 5);
        const float percent = Utils::GetRandomPercent();
        EXPECT_GE(percent, 0.0f);
        EXPECT_LE(percent, 100.0f);
    }
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::PickRandom(std::vector<std::string>{}), "");

    // The source is const, so the shuffle has to come back as a new list. Sorting that copy and
    // comparing it with the already sorted source shows that no element was lost or doubled,
    // without expecting a particular order.
    std::vector<int> shuffled = Utils::Shuffle(source);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, source);

    const std::vector<int> three = Utils::PickRandom(source, 3);
    EXPECT_EQ(three.size(), 3u);
    // Asking for 9 out of 5 gives 5 elements: the count is capped at the source size instead of
    // failing.
    EXPECT_EQ(Utils::PickRandom(source, 9).size(), 5u);

    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    const auto entry = Utils::GetRandom(map);
    // map.at throws for an unknown key, so this checks both that the picked key exists and that
    // the value returned with it is its own.
    EXPECT_EQ(map.at(entry.first), entry.second);
}

// One row: the index handed to the flag helpers and the bit, 0 to 31, that it has to land on.
struct FlagCase {
    int index;
    int bit;
};

class UtilsFlagTest : public ::testing::TestWithParam<FlagCase> {};

// Indexes wrap modulo the width; negative ones land inside it too.
TEST_P(UtilsFlagTest, IndexesWrapIntoTheWidth) {
    const int raised = Utils::RaiseFlag(0, GetParam().index);
    // Compared as unsigned because bit 31 is the sign bit: raising it makes the int negative,
    // while 1u << 31 is well defined.
    EXPECT_EQ(static_cast<unsigned>(raised), 1u << GetParam().bit);
    EXPECT_TRUE(Utils::CheckFlag(raised, GetParam().index));
    // The wrapped index and the plain bit number must be interchangeable. With index 33 the raised
    // value is 2, and asking for 33 or for 1 finds the same flag.
    EXPECT_TRUE(Utils::CheckFlag(raised, GetParam().bit));
    EXPECT_EQ(Utils::DownFlag(raised, GetParam().index), 0);
}

// 33 leaves remainder 1. In C++ -33 % 32 is -1, which has to be moved up by 32 to give 31. INT_MIN
// is a multiple of 32 and lands on 0; it also has no positive counterpart in an int, so wrapping
// must not rely on negating the index.
INSTANTIATE_TEST_SUITE_P(Table, UtilsFlagTest,
                         ::testing::Values(FlagCase{0, 0}, FlagCase{5, 5}, FlagCase{31, 31},
                                           FlagCase{32, 0}, FlagCase{33, 1}, FlagCase{-1, 31},
                                           FlagCase{-32, 0}, FlagCase{-33, 31},
                                           FlagCase{INT_MIN, 0}));

TEST(UtilsFlagTest, LongFlagsUseSixtyFourBits) {
    const std::int64_t raised = Utils::RaiseFlagLong(0, 63);
    EXPECT_TRUE(Utils::CheckFlagLong(raised, 63));
    EXPECT_TRUE(Utils::CheckFlagLong(raised, -1));
    // Bit 31 stays clear, which proves the width is 64: with a width of 32, index 63 would have
    // wrapped to 31.
    EXPECT_FALSE(Utils::CheckFlagLong(raised, 31));
    EXPECT_EQ(Utils::RaiseFlagLong(0, 64), 1);
    EXPECT_EQ(Utils::DownFlagLong(raised, -1), 0);
    // Flags accumulate in the value passed in: bit 1 gives 2, bit 3 adds 8, together 10.
    EXPECT_EQ(Utils::RaiseFlag(Utils::RaiseFlag(0, 1), 3), 10);
}

// Replaces the current clock with a fixed one for each date test. The clock_ member is built
// before the constructor body registers it and destroyed after the destructor body unregisters it,
// so the registered pointer does not outlast the clock.
class UtilsDateTest : public ::testing::Test {
protected:
    UtilsDateTest() { engine::Clock::SetCurrent(&clock_); }
    ~UtilsDateTest() override { engine::Clock::SetCurrent(nullptr); }
    engine::ManualClock clock_{DateTime(2025, 1, 10, 12, 0, 0, DateTimeKind::Utc)};
};

// 2025-01-08 is a Wednesday.
TEST_F(UtilsDateTest, NextAndPreviousWeekday) {
    const DateTime wednesdayNoon(2025, 1, 8, 12, 0, 0, DateTimeKind::Local);
    const TimeSpan nine = TimeSpan::FromHours(9);
    const TimeSpan fifteen = TimeSpan::FromHours(15);

    // On the same weekday the time of day decides. At noon, 15:00 is still to come and stays on
    // the 8th, while 9:00 has passed and moves a full week to the 15th.
    EXPECT_EQ(Utils::GetNextDay(wednesdayNoon, DayOfWeek::Wednesday, fifteen),
              DateTime(2025, 1, 8, 15, 0, 0));
    EXPECT_EQ(Utils::GetNextDay(wednesdayNoon, DayOfWeek::Wednesday, nine),
              DateTime(2025, 1, 15, 9, 0, 0));
    EXPECT_EQ(Utils::GetNextDay(wednesdayNoon, DayOfWeek::Monday, nine),
              DateTime(2025, 1, 13, 9, 0, 0));
    EXPECT_EQ(Utils::GetNextDay(wednesdayNoon, DayOfWeek::Monday, nine).Kind(),
              DateTimeKind::Local);

    EXPECT_EQ(Utils::GetPrevDay(wednesdayNoon, DayOfWeek::Wednesday, nine),
              DateTime(2025, 1, 8, 9, 0, 0));
    // A time equal to the starting moment counts as already reached, so noon returns the same
    // noon. 15:00 has not come yet and falls back a week, to 1 January.
    EXPECT_EQ(Utils::GetPrevDay(wednesdayNoon, DayOfWeek::Wednesday, TimeSpan::FromHours(12)),
              DateTime(2025, 1, 8, 12, 0, 0));
    EXPECT_EQ(Utils::GetPrevDay(wednesdayNoon, DayOfWeek::Wednesday, fifteen),
              DateTime(2025, 1, 1, 15, 0, 0));
    EXPECT_EQ(Utils::GetPrevDay(wednesdayNoon, DayOfWeek::Friday, nine),
              DateTime(2025, 1, 3, 9, 0, 0));

    // The time of day is dropped, giving midnight. Sunday resolves to the 5th, before the
    // Wednesday, and not to the 12th, so the week is taken to begin on Sunday.
    EXPECT_EQ(Utils::GetDateTimeOfDayWeek(wednesdayNoon, DayOfWeek::Wednesday),
              DateTime(2025, 1, 8));
    EXPECT_EQ(Utils::GetDateTimeOfDayWeek(wednesdayNoon, DayOfWeek::Sunday), DateTime(2025, 1, 5));
}

TEST_F(UtilsDateTest, DaysFromStartAreWholeAndNeverNegative) {
    // The clock stands at noon on 10 January. From 13:00 on the 8th that is 47 hours, which counts
    // as 1 day; one hour counts as 0; a start in February lies ahead of the clock and is held at
    // 0.
    EXPECT_EQ(Utils::GetDaysFromStart(DateTime(2025, 1, 8, 13, 0, 0, DateTimeKind::Utc)), 1);
    EXPECT_EQ(Utils::GetDaysFromStart(DateTime(2025, 1, 10, 11, 0, 0, DateTimeKind::Utc)), 0);
    EXPECT_EQ(Utils::GetDaysFromStart(DateTime(2025, 2, 1, 0, 0, 0, DateTimeKind::Utc)), 0);
}

TEST_F(UtilsDateTest, StartDateOutsideTheRangeIsTheMinimumInUtc) {
    const DateTime end(2025, 1, 10, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(Utils::GetStartDateTime(end, 9), DateTime(2025, 1, 1));
    EXPECT_EQ(Utils::GetStartDateTime(end, 9).Kind(), DateTimeKind::Local);
    // Ten days before 5 January of year 1 falls below the smallest date, so the result stops there
    // instead of failing.
    const DateTime tooEarly = Utils::GetStartDateTime(DateTime(1, 1, 5), 10);
    EXPECT_EQ(tooEarly, DateTime::MinValue());
    EXPECT_EQ(tooEarly.Kind(), DateTimeKind::Utc);
}

TEST_F(UtilsDateTest, WeekIdsUseIsoWeeks) {
    // The id joins the ISO week number to the date's own calendar year. An ISO week belongs to the
    // year that holds its Thursday, so 1 January 2021, a Friday, is in week 53 and gives 53_2021.
    EXPECT_EQ(Utils::GetWeekTimeID(DateTime(2025, 1, 8)), "2_2025");
    EXPECT_EQ(Utils::GetWeekTimeID(DateTime(2021, 1, 1)), "53_2021");   // still 2020's last week
    EXPECT_EQ(Utils::GetWeekTimeID(DateTime(2024, 12, 30)), "1_2024");  // already 2025's first
    EXPECT_EQ(Utils::GetWeekTimeID(DateTime(2026, 12, 31)), "53_2026");
}

TEST(UtilsVectorTest, RoundsComponentsHalfToEven) {
    // 0.125f is exact in binary, so it is a true midpoint at two decimals: 12.5 hundredths go to
    // the even 12.
    const engine::Vector3 v = Utils::Round(engine::Vector3(0.125f, 1.005f, -2.5f), 2);
    EXPECT_FLOAT_EQ(v.x, 0.12f);
    EXPECT_FLOAT_EQ(v.y, 1.0f);  // 1.005f is a little below 1.005
    EXPECT_FLOAT_EQ(v.z, -2.5f);
    // With no decimals, 2.5 goes down to 2 and 3.5 up to 4; rounding halves away from zero would
    // give 3 and 4.
    const engine::Vector2 w = Utils::Round(engine::Vector2(2.5f, 3.5f), 0);
    EXPECT_FLOAT_EQ(w.x, 2.0f);
    EXPECT_FLOAT_EQ(w.y, 4.0f);
}

TEST(UtilsVectorTest, SmallVectorHelpers) {
    std::vector<engine::Vector3> points{{1, 2, 3}, {-4, 5, 6}};
    // Flips in place: the first switch negates x, the second y, and z is left alone.
    Utils::FlipVector3(points, true, false);
    EXPECT_EQ(points[0], engine::Vector3(-1, 2, 3));
    EXPECT_EQ(points[1], engine::Vector3(4, 5, 6));
    engine::Vector3 array[1] = {{1, 1, 1}};
    Utils::FlipVector3(array, false, true);
    EXPECT_EQ(array[0], engine::Vector3(1, -1, 1));

    EXPECT_EQ(Utils::Vector3To2({1, 2, 3}), engine::Vector2(1, 2));
    EXPECT_EQ(Utils::ScaleVector({1, 2, 3}, {2, 3, 4}), engine::Vector3(2, 6, 12));
    EXPECT_EQ(Utils::GetPositionXZ({1, 2, 3}, 9), engine::Vector3(1, 9, 3));

    // The numbers act as centres and half sizes: boxes reaching 1 each way overlap at a distance
    // of 1.5 but not at 2.5. Both axes must overlap, so the last pair, level in x but 3 apart in
    // y, does not collide.
    EXPECT_TRUE(Utils::IsCollider({0, 0}, {1, 1}, {1.5f, 0}, {1, 1}));
    EXPECT_FALSE(Utils::IsCollider({0, 0}, {1, 1}, {2.5f, 0}, {1, 1}));
    EXPECT_FALSE(Utils::IsCollider({0, 0}, {1, 1}, {0, 3}, {1, 1}));
}

TEST(UtilsOtherTest, StringReplaceAtLeavesOutOfRangeAlone) {
    EXPECT_EQ(Utils::StringReplaceAt("milk", 0, 's'), "silk");
    // Index 4 equals the length, one past the last character, and is treated like a negative
    // index.
    EXPECT_EQ(Utils::StringReplaceAt("milk", 4, 's'), "milk");
    EXPECT_EQ(Utils::StringReplaceAt("milk", -1, 's'), "milk");
}

TEST(UtilsOtherTest, LayerInMask) {
    EXPECT_TRUE(Utils::CheckLayerInLayerMask(1 << 8, 8));
    EXPECT_FALSE(Utils::CheckLayerInLayerMask(1 << 8, 9));
    EXPECT_TRUE(Utils::CheckLayerInLayerMask(-1, 31));
    // A mask of -1 has all 32 bits set, so only a range check on the layer can make this false.
    // Shifting an int by 32 or by -1 is undefined in C++.
    EXPECT_FALSE(Utils::CheckLayerInLayerMask(-1, 32));
    EXPECT_FALSE(Utils::CheckLayerInLayerMask(-1, -1));
}

TEST(UtilsOtherTest, CurveBecomesLinear) {
    engine::AnimationCurve curve{{0, 0}, {1, 2}, {3, 3}};
    Utils::SetCurveLinear(curve);
    // Each tangent takes the slope of the segment it faces: (2 - 0) / (1 - 0) = 2, then (3 - 2) /
    // (3 - 1) = 0.5. The middle key therefore keeps two different tangents and the curve a corner.
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 0.5f);
    EXPECT_FLOAT_EQ(curve[2].inTangent, 0.5f);
}

TEST(UtilsOtherTest, DestroyChildrenRemovesEveryChild) {
    engine::testing::TestWorld world;
    auto* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("child", parent);
    // The count must reach zero within the call. Three children would expose a forward walk by
    // index, which skips siblings as the list shrinks.
    Utils::DestroyChildrenImmediate(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);

    for (int i = 0; i < 2; ++i)
        engine::GameObject::Create("child", parent);
    Utils::DestroyChildren(parent->transform());
    // The ordinary destroy is checked only after a frame has run, since removal may wait for the
    // frame's end.
    world.StepFrames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Utils::DestroyChildren(nullptr);
}

TEST(UtilsNamesTest, NameListIsReadFromItsJsonObject) {
    engine::Log::SetStderrEnabled(false);
    EXPECT_EQ(Utils::ParseNamesList(R"({"names":["Ann","Bo"]})").names,
              (std::vector<std::string>{"Ann", "Bo"}));
    // The root has to be an object with a names entry. A bare array, broken JSON and empty text
    // each give an empty list.
    EXPECT_TRUE(Utils::ParseNamesList(R"(["Ann"])").names.empty());
    EXPECT_TRUE(Utils::ParseNamesList("{").names.empty());
    EXPECT_TRUE(Utils::ParseNamesList("").names.empty());
    engine::Log::SetStderrEnabled(true);
}

TEST(UtilsNamesTest, NamesComeFromTheConfiguredList) {
    engine::testing::TestWorld world;
    // The configs are chained by id: game points to extra, extra to names. The text of names is
    // itself JSON, hence the escaped quotes.
    world.content().AddFile("test/Names.json", R"({"assets": [
        {"id": "names", "type": "TextFile", "text": "{\"names\":[\"Ann\",\"Bo\",\"Cy\"]}"},
        {"id": "extra", "type": "ExtraFeatureConfig", "nameList": {"asset": "#names"}},
        {"id": "game", "type": "GameConfig", "extraFeatureConfig": {"asset": "#extra"}}]})");
    auto game = world.content().Load<GameConfig>("test/Names.json#game");
    // Stops the test here on a load error, so that a failed result is not installed as the game
    // config.
    ASSERT_TRUE(game.ok()) << game.ErrorText();
    ConfigManager::Instance()->gameCfg = game.value;
    // Ranks count from zero, so rank 1 is the second name.
    EXPECT_EQ(Utils::GetNameByRank(1), "Bo");
    EXPECT_EQ(Utils::GetRandomNames(3).size(), 3u);
}

TEST(UtilsNamesTest, EmptyListGivesEmptyNamesWithoutFailing) {
    engine::testing::TestWorld world;
    engine::Log::SetStderrEnabled(false);
    EXPECT_EQ(Utils::GetNameByRank(0), "");
    EXPECT_EQ(Utils::GetNameByRank(-3), "");
    EXPECT_EQ(Utils::GetRandomName(), "");
    EXPECT_TRUE(Utils::GetRandomNames(0).empty());
    // Earlier calls may have logged too. Clearing first ensures that the message found below comes
    // from asking for two names when there are none.
    engine::Log::ClearRecent();
    EXPECT_TRUE(Utils::GetRandomNames(2).empty());
    EXPECT_TRUE(engine::Log::RecentContains(
        engine::LogLevel::Error, "Asking for more random names than there actually are!"));
    engine::Log::SetStderrEnabled(true);
}

// Runs WaitFor inside a behaviour so a test can switch the condition between frames. The routine
// and its lambda both reach the fields through this, so the component must live as long as the
// routine runs.
class ConditionWaiter : public engine::Behaviour {
public:
    bool condition = false;
    bool done = false;
    engine::Routine Run(float delay) {
        co_await Utils::WaitFor([this] { return condition; }, delay);
        done = true;
    }
};

TEST(UtilsRoutineTest, WaitForNeedsTheConditionToHoldWithoutABreak) {
    engine::testing::TestWorld world;
    auto* waiter = engine::GameObject::Create("w")->AddComponent<ConditionWaiter>();
    waiter->StartRoutine(waiter->Run(0.25f));

    waiter->condition = true;
    world.StepFrames(2, 0.1f);
    waiter->condition = false;  // the count starts again
    world.StepFrames(1, 0.1f);
    waiter->condition = true;
    world.StepFrames(2, 0.1f);
    // The two frames since the break add up to 0.2 s, short of 0.25. Had the time before the break
    // been kept, 0.4 s would have been enough to finish.
    EXPECT_FALSE(waiter->done);
    world.StepFrames(2, 0.1f);
    EXPECT_TRUE(waiter->done);
}

}  // namespace
}  // namespace game

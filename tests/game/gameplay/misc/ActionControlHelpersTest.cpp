// The helpers that look at the player's hands after each button: enabled they check once and
// listen to the control action, disabled they stop listening; only changes are reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/misc/EatableHelper.h"
#include "game/gameplay/misc/ToggleableCarryingHelper.h"
#include "tests/game/gameplay/misc/PlayerTestSupport.h"

namespace game {
namespace {

using testing::FakeItem;
using testing::PlainItem;
using testing::TestPlayer;

struct EatableFixture : ::testing::Test {
    engine::testing::TestWorld world;
    TestPlayer player;
    FakeItem* dish = engine::GameObject::Create("Dish")->AddComponent<FakeItem>();
    PlainItem* book = engine::GameObject::Create("Book")->AddComponent<PlainItem>();
    std::vector<std::string> heard;

    EatableHelper* MakeHelper(bool active = true) {
        engine::GameObject* go = engine::GameObject::Create("EatHint");
        go->SetActive(false);
        auto* helper = go->AddComponent<EatableHelper>();
        helper->onStartActive.AddListener(this, [this] { heard.push_back("start"); });
        helper->onEndActive.AddListener(this, [this] { heard.push_back("end"); });
        go->SetActive(active);
        return helper;
    }
};

TEST_F(EatableFixture, ReportsTheFirstStateThenOnlyChanges) {
    dish->canEat = false;
    player.Carry(dish);
    MakeHelper();  // the check made when enabled is the first: reported even though false
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
    player.Act();
    player.Act();
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
    dish->canEat = true;
    player.Act();
    player.Act();
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start"}));
    dish->canEat = false;
    player.Act();
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start", "end"}));
}

TEST_F(EatableFixture, OtherItemsOrEmptyHandsChangeNothingAndAChangeWaitsForTheItem) {
    MakeHelper();  // empty hands: nothing to report, and the first check is still to come
    player.Carry(book);
    player.Act();
    EXPECT_TRUE(heard.empty());

    dish->canEat = true;
    player.Carry(dish);
    player.Act();
    EXPECT_EQ(heard, std::vector<std::string>{"start"});

    // The dish becomes uneatable while the book is in hand: told once it is back in hand.
    player.Carry(book);
    dish->canEat = false;
    player.Act();
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    player.Carry(dish);
    player.Act();
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
}

TEST_F(EatableFixture, ListensOnlyWhileEnabled) {
    dish->canEat = true;
    player.Carry(dish);
    EatableHelper* helper = MakeHelper();
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    helper->SetEnabled(false);
    dish->canEat = false;
    player.Act();
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    helper->SetEnabled(true);  // the check on enabling sees the change
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
    player.Act();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EatableFixture, WithoutAPlayerItChecksNothingAndListensToNothing) {
    player.go->SetActive(false);
    engine::Object::DestroyImmediate(player.go);
    EXPECT_FALSE(Player::HasInstance());
    EatableHelper* helper = MakeHelper();
    helper->SetEnabled(false);  // nothing to leave
    EXPECT_TRUE(heard.empty());
}

TEST(ToggleableCarryingHelper, ReportsWhetherTheCarriedSwitchIsOn) {
    engine::testing::TestWorld world;
    TestPlayer player;
    auto* vacuum = engine::GameObject::Create("Vacuum")->AddComponent<FakeItem>();
    std::vector<std::string> heard;
    auto* helper = engine::GameObject::Create("Beam")->AddComponent<ToggleableCarryingHelper>();
    helper->onStartActive.AddListener(&heard, [&heard] { heard.push_back("on"); });
    helper->onEndActive.AddListener(&heard, [&heard] { heard.push_back("off"); });

    player.Carry(vacuum);
    player.Act();  // first state seen
    vacuum->Toggle();
    player.Act();
    player.Act();
    vacuum->Toggle();
    player.Act();
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on", "off"}));
}

}  // namespace
}  // namespace game

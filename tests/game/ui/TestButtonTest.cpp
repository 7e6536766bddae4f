// The cheat panel: hidden on the shipped play screen behind its toggle, a button per action,
// the open actions that close it and those that leave it open, and the actions by name that the
// headless cheat command runs. The heads-up reward buttons stand beside it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/cheat/TestButton.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"
#include "game/ui/popups/choose_role/PopupChooseRole.h"
#include "game/ui/popups/daily_reward/DailyRewardButton.h"
#include "game/ui/popups/leaderboard/PopupLeaderboard.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelButton.h"
#include "game/ui/popups/online_reward/OnlineRewardButton.h"
#include "game/ui/popups/online_reward/PopupOfflineReward.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/ui/widgets/LMButton.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

// Builds a cheat panel by hand on top of the reward popup fixture, then drives it through its
// toggle, through Run with an action name and through direct calls. The panel's active flag is
// what the checks read after each call, as some actions close it and others leave it open. The
// last test leaves the hand-made panel aside and loads the real play screen, where the names wired
// to its buttons are compared with the operations TestButton offers.
class TestButtonTest : public testing::RewardPopupsFixture {
protected:
    void SetUp() override {
        // The base set-up goes first: the loop below loads through its world and appends to the UI
        // configuration's panel list, which has to exist by then.
        RewardPopupsFixture::SetUp();
        for (const char* path : {"ui/popup/OnlineShopping.json", "ui/popup/ChangeClothes.json"}) {
            auto made = world.content().LoadTemplate(path);
            ASSERT_TRUE(made.ok()) << path << ": " << made.ErrorText();
            ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
                made.value->GetComponent<UIPanel>());
        }
        engine::GameObject* go = engine::GameObject::Create("Cheats");
        // The parent stays inactive while TestButton is added and given its panel, so the
        // component is first enabled with testPanel already set.
        go->SetActive(false);
        panel = engine::GameObject::Create("CheatPanel", go);
        panel->SetActive(false);
        cheats = go->AddComponent<TestButton>();
        cheats->testPanel = panel;
        go->SetActive(true);
    }
    // The calls of the button on `go`'s press.
    static std::vector<std::string> Calls(const engine::GameObject* go) {
        // An object without an LMButton gives an empty list, so a comparison with the expected
        // call fails instead of dereferencing null.
        std::vector<std::string> calls;
        if (auto* button = go->GetComponent<LMButton>())
            for (const auto& call : button->onClick().calls())
                calls.push_back(call.call);
        return calls;
    }

    engine::GameObject* panel = nullptr;
    TestButton* cheats = nullptr;
};

TEST_F(TestButtonTest, TheToggleShowsAndHidesThePanel) {
    EXPECT_FALSE(cheats->IsPanelActive());
    cheats->TogglePanel();
    EXPECT_TRUE(panel->activeSelf());
    cheats->TogglePanel();
    EXPECT_FALSE(panel->activeSelf());
    cheats->SetPanelActive(true);
    EXPECT_TRUE(cheats->IsPanelActive());
}

TEST_F(TestButtonTest, OpeningAPanelClosesTheCheatsButTheRolePopupLeavesThemOpen) {
    struct Case {
        const char* action;
        bool stillOpen;
        bool (*shown)();
    };
    // Each row pairs an action with the panel state expected after it and a probe for the popup it
    // opens. The lambdas capture nothing, which is what lets them convert to the plain function
    // pointer in Case.
    const Case cases[] = {
        {"OpenOfflineReward", false, [] { return PopupOfflineReward::Instance() != nullptr; }},
        {"OpenLeaderboard", false, [] { return PopupLeaderboard::Instance() != nullptr; }},
        {"OpenChooseRole", true, [] { return PopupChooseRole::Instance() != nullptr; }},
        {"OpenOnlineShopping", false, [] { return PopupOnlineShopping::Instance() != nullptr; }},
        {"OpenChangeClothes", false, [] { return PopupChangeClothes::Instance() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Opened again for each row, since the action before may have closed it; without this a
        // stillOpen of true could fail for the wrong reason.
        cheats->SetPanelActive(true);
        ASSERT_TRUE(cheats->Run(c.action));
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(panel->activeSelf(), c.stillOpen);
    }
}

TEST_F(TestButtonTest, CompletingWithoutAFocusQuestDoesNothing) {
    cheats->SetPanelActive(true);
    // An action that opens something closes the panel, so a panel still open shows that the call
    // ended without going that way.
    cheats->CompleteQuest();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(TestButtonTest, OnlyListedNamesRun) {
    EXPECT_FALSE(cheats->Run("OpenEverything"));
    // SetPanelActive can be wired to a button, as the shipped screen does, but it is not an action
    // name and Run must refuse it.
    EXPECT_FALSE(cheats->Run("SetPanelActive"));
    EXPECT_FALSE(cheats->Run(""));
    // The two iterators come from separate calls, so ActionNames has to hand back the same stored
    // sequence each time.
    std::set<std::string_view> names(TestButton::ActionNames().begin(),
                                     TestButton::ActionNames().end());
    // The set drops duplicates, so equal sizes mean that no action is listed twice.
    EXPECT_EQ(names.size(), TestButton::ActionNames().size());
    for (const char* name : {"OpenLeaderboard", "OpenOfflineReward", "OpenLevelComplete",
                             "OpenMainScreen", "OpenChooseRole", "OpenTV", "CompleteQuest"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST_F(TestButtonTest, TheShippedPlayScreenHidesTheCheatsBehindTheirToggle) {
    auto made = world.content().LoadTemplate("ui/screen/PlayScreen.json");
    ASSERT_TRUE(made.ok()) << made.ErrorText();
    // Passing true takes in inactive objects too; the search for buttons under the hidden panel
    // further down depends on it.
    auto* shipped = made.value->GetComponentInChildren<TestButton>(true);
    ASSERT_NE(shipped, nullptr);
    ASSERT_TRUE(shipped->testPanel);
    EXPECT_FALSE(shipped->testPanel->activeSelf());
    // The toggle's button sits on the same object as TestButton and makes exactly this one call.
    EXPECT_EQ(Calls(shipped->gameObject()), std::vector<std::string>{"TogglePanel"});
    // A button per action, each calling the cheat panel.
    std::set<std::string> wired;
    for (auto* button : shipped->testPanel->GetComponentsInChildren<LMButton>(true))
        for (const auto& call : button->onClick().calls()) {
            // Call names are plain text in the template, so each is looked up among the registered
            // operations of the component; a misspelt one fails here.
            EXPECT_NE(engine::TypeRegistry::Get().FindOperation(shipped, call.call), nullptr)
                << call.call;
            wired.insert(call.call);
        }
    for (std::string_view name : TestButton::ActionNames()) {
        // The toggle is outside the panel it opens, so its call is not among those collected from
        // the panel's buttons.
        if (name == "TogglePanel") continue;
        EXPECT_EQ(wired.count(std::string(name)), 1u) << name;
    }
    // The loop over the action names can't cover this one, because Run doesn't accept it.
    EXPECT_EQ(wired.count("SetPanelActive"), 1u);

    // The reward buttons of the heads-up display open their popups.
    for (engine::Component* button : std::vector<engine::Component*>{
             made.value->GetComponentInChildren<DailyRewardButton>(true),
             made.value->GetComponentInChildren<LuckyWheelButton>(true),
             made.value->GetComponentInChildren<OnlineRewardButton>(true)}) {
        // Stops before the next line dereferences a button that the template lacks.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Calls(button->gameObject()), std::vector<std::string>{"OpenPopup"});
    }
}

}  // namespace
}  // namespace game

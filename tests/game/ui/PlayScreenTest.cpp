// The play screen pays a finished quest's money reward while it is shown.
#include "game/ui/panels/PlayScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/OnScreenStick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/OnScreenPointer.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/PopupQuestComplete.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// The screen with its groups, a joystick and a look pad (each with its pointer relay).
constexpr const char* kPlayScreen = R"({"objects": [{"id": "screen", "name": "PlayScreen",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
      {"type": "PlayScreen", "root": {"ref": "screen"}, "openSound": "None", "closeSound": "None",
       "controlTutCanvasGroup": {"ref": "tut"}, "controlCanvasGroup": {"ref": "controls"},
       "questCanvasGroup": {"ref": "quests"}, "menuCanvasGroup": {"ref": "menu"},
       "joystick": {"ref": "stick"}, "touchPad": {"ref": "pad"}, "canvasGroup": {"ref": "screen"}}],
    "children": [
      {"id": "stick", "name": "Joystick", "components": [{"type": "RectTransform"},
        {"type": "OnScreenPointer"}, {"type": "OnScreenStick", "controlPath": "<Gamepad>/leftStick"}]},
      {"id": "pad", "name": "LookPad", "components": [{"type": "RectTransform"},
        {"type": "OnScreenPointer"}, {"type": "TouchPad"}]},
      {"id": "controls", "name": "Controls", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}]},
      {"id": "quests", "name": "Quests", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}]},
      {"id": "menu", "name": "Menu", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}]},
      {"id": "tut", "name": "Tutorial", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}]}]}]})";

// Runs the quest manager, the game manager and the play screen together. A step's Done() finishes
// its one-step quest, and the tests read the money, the money event and the log to see how the
// screen answered.
class PlayScreenTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The banner's template is registered beside the screen's because a quest that finishes
        // while the screen is shown also opens PopupQuestComplete.
        testing::MakeGui(
            world, {{"ui/screen/PlayScreen.json", kPlayScreen},
                    {"ui/popup/QuestComplete.json",
                     testing::PanelTemplate("PopupQuestComplete", R"("questName": {"ref": "name"})",
                                            R"([{"id": "name", "name": "Name", "components": [
                                                {"type": "RectTransform"}, {"type": "Text"}]}])")}});
        runner = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        // Keeps each event's flag in order, so one comparison checks both how often the money
        // changed and what was passed.
        EventGlobalManager::Instance()->OnMoneyChange.Add(
            this, [this](bool changed) { moneyEvents.push_back(changed); });
    }

    // A one-step quest paying `reward`, added to the runner; returns its step.
    QuestStepConfig* AddQuest(const std::string& name, int reward) {
        // The fixture owns the configs; the quest entry and the runner are handed plain pointers.
        // Each config sits behind a unique_ptr, so when a vector grows only the owners move and a
        // step returned by an earlier AddQuest stays valid.
        auto& step = steps.emplace_back(std::make_unique<QuestStepConfig>());
        step->SetStepDescription(name + " step");
        auto& quest = quests.emplace_back(std::make_unique<QuestConfig>());
        quest->SetQuestName(name);
        quest->SetMoneyReward(reward);
        QuestStepData entry;
        entry.stepConfig = step.get();
        quest->steps.push_back(std::move(entry));
        runner->AddQuest(quest.get());
        return step.get();
    }

    // Counts the lines containing `text` among those Log::Recent() returns. The money total can't
    // tell one claim of 100 from claims of 40 and 60, but the number of lines can.
    static int Claims(const std::string& text) {
        int n = 0;
        for (const auto& e : engine::Log::Recent()) {
            if (e.text.find(text) != std::string::npos) ++n;
        }
        return n;
    }

    // Nothing is checked on the way: the screen must be showing and `name` must be a direct child
    // in kPlayScreen that has a CanvasGroup, such as "Menu" or "Tutorial".
    engine::CanvasGroup* Group(const std::string& name) {
        return PlayScreen::Instance()
            ->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponent<engine::CanvasGroup>();
    }
    // Presses the pointer relay on the joystick's own object instead of calling the screen, so the
    // test passes through the listener the screen put there.
    void PressJoystick() {
        engine::PointerEventData press;
        PlayScreen::Instance()->joystick->GetComponent<engine::OnScreenPointer>()->OnPointerDown(
            press);
    }

    QuestManager* runner = nullptr;
    GameManager* gm = nullptr;
    std::vector<bool> moneyEvents;
    // Declared before the quests, so destroyed after them: members go in reverse order, and a
    // quest never outlives the step it points to.
    std::vector<std::unique_ptr<QuestStepConfig>> steps;
    std::vector<std::unique_ptr<QuestConfig>> quests;
};

TEST_F(PlayScreenTest, AFinishedQuestPaysItsRewardOnceUnderCompleteQuest) {
    PlayScreen::Show();
    // A level loaded in place shows the screen again; it still pays once.
    PlayScreen::Show();
    ASSERT_NE(PlayScreen::Instance(), nullptr);
    QuestStepConfig* step = AddQuest("Feed the baby", 50);

    // The whole chain runs inside this call; no time is advanced before the checks.
    step->Done();

    // Had the second Show listened a second time, this would be 100, with two events and two log
    // lines.
    EXPECT_EQ(gm->data.user.money, 50);
    EXPECT_EQ(moneyEvents, (std::vector<bool>{true}));
    EXPECT_EQ(Claims("PlayScreen: 50 money claimed (\"CompleteQuest\")"), 1);
    EXPECT_FALSE(runner->CheckQuestStillExist(quests.back().get()));
}

TEST_F(PlayScreenTest, EachQuestPaysItsOwnRewardAndNoRewardPaysNothing) {
    PlayScreen::Show();
    QuestStepConfig* first = AddQuest("Make breakfast", 40);
    QuestStepConfig* second = AddQuest("Tidy up", 60);
    // A reward of 0 still makes a real quest: it has to finish and leave the runner, but without a
    // money event or a claim in the log.
    QuestStepConfig* unpaid = AddQuest("Say hello", 0);

    first->Done();
    second->Done();
    unpaid->Done();

    // 40 + 60 + 0, in two claims.
    EXPECT_EQ(gm->data.user.money, 100);
    EXPECT_EQ(moneyEvents, (std::vector<bool>{true, true}));
    EXPECT_EQ(Claims("money claimed (\"CompleteQuest\")"), 2);
    EXPECT_TRUE(runner->ActiveQuests().empty());
}

TEST_F(PlayScreenTest, QuestsFinishedWhileTheScreenIsNotShownPayNothing) {
    // Finished before any screen exists. The later Show must not pay it in arrears, which the
    // final check of 0 covers too.
    QuestStepConfig* before = AddQuest("Before", 30);
    before->Done();
    EXPECT_EQ(gm->data.user.money, 0);

    PlayScreen::Show();
    PlayScreen* screen = PlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    // Called directly to take the screen away without a closing animation; Instance() is null
    // straight afterwards, and the next quest finds nobody to pay it.
    screen->OnDisappear();
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
    QuestStepConfig* after = AddQuest("After", 30);
    after->Done();

    EXPECT_EQ(gm->data.user.money, 0);
    EXPECT_TRUE(moneyEvents.empty());
}

TEST_F(PlayScreenTest, AFinishedQuestShowsItsBannerThenPays) {
    PlayScreen::Show();
    AddQuest("Feed the baby", 50)->Done();
    ASSERT_NE(PopupQuestComplete::Instance(), nullptr);
    EXPECT_EQ(PopupQuestComplete::Instance()->questName->text(), "Feed the baby");
    EXPECT_EQ(gm->data.user.money, 50);
    // A second quest within the 2 s takes the banner over and keeps it 2 s from then.
    world.Advance(1.5f);
    // No reward, yet the banner shows: the banner does not depend on there being money to pay.
    AddQuest("Tidy up", 0)->Done();
    EXPECT_EQ(PopupQuestComplete::Instance()->questName->text(), "Tidy up");
    // 2.5 s after the first banner but only 1 s after the second, so it must still be there. The
    // next 1.2 s makes 2.2 s and ends it.
    world.Advance(1.0f);
    EXPECT_NE(PopupQuestComplete::Instance(), nullptr);
    world.Advance(1.2f);
    EXPECT_EQ(PopupQuestComplete::Instance(), nullptr);
    EXPECT_EQ(gm->data.user.money, 50);
}

TEST_F(PlayScreenTest, TheControlTutorialRunsOncePerSavedGame) {
    PlayScreen::Show();
    // A fresh game: the hint over the controls, the menu and quests hidden and untouchable.
    EXPECT_TRUE(Group("Tutorial")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Group("Tutorial")->alpha(), 1);
    EXPECT_FLOAT_EQ(Group("Menu")->alpha(), 0);
    EXPECT_FALSE(Group("Menu")->blocksRaycasts());
    EXPECT_FLOAT_EQ(Group("Controls")->alpha(), 0);

    PressJoystick();
    // Saved by the press itself, before any fade has run, so the tutorial counts as done even if
    // the fades never finish.
    EXPECT_TRUE(gm->data.user.controlTutFinished);
    EXPECT_TRUE(Group("Menu")->blocksRaycasts());  // touchable at once
    // Two looks at one sequence: at 0.2 s the hint is still leaving and the menu has not begun to
    // appear, and by 0.7 s both parts are over.
    world.Advance(0.2f);
    EXPECT_FLOAT_EQ(Group("Menu")->alpha(), 0);  // fades in after the hint has gone
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(Group("Menu")->alpha(), 1);
    EXPECT_FLOAT_EQ(Group("Controls")->alpha(), 1);
    EXPECT_FALSE(Group("Tutorial")->gameObject()->activeSelf());

    // Shown again (the next level, or the next run of the same saved game): all at once.
    PlayScreen::Instance()->OnDisappear();
    // The saved flag is still set from the press above, so the groups are at their final values
    // with no time advanced.
    PlayScreen::Show();
    EXPECT_FALSE(Group("Tutorial")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Group("Menu")->alpha(), 1);
    EXPECT_FLOAT_EQ(Group("Quests")->alpha(), 1);
}

TEST_F(PlayScreenTest, ADimmedScreenIsUntouchableBeforeItsFadeEnds) {
    PlayScreen::Show();
    PlayScreen* screen = PlayScreen::Instance();
    screen->SetActiveAlpha(false);
    // Input is cut off in the call itself, while the alpha needs the 0.3 s below to reach 0.
    // Turning the screen back on has the same order: touchable first, fully visible later.
    EXPECT_FALSE(screen->canvasGroup->interactable());
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha(), 0);
    screen->SetActiveAlpha(true);
    EXPECT_TRUE(screen->canvasGroup->interactable());
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha(), 1);
}

}  // namespace
}  // namespace game

// The play screen pays a finished quest's money reward while it is shown.
#include "game/ui/panels/PlayScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class PlayScreenTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        testing::MakeGui(world,
                         {{"ui/screen/PlayScreen.json", testing::PanelTemplate("PlayScreen")}});
        runner = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        EventGlobalManager::Instance()->OnMoneyChange.Add(
            this, [this](bool changed) { moneyEvents.push_back(changed); });
    }

    // A one-step quest paying `reward`, added to the runner; returns its step.
    QuestStepConfig* AddQuest(const std::string& name, int reward) {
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

    static int Claims(const std::string& text) {
        int n = 0;
        for (const auto& e : engine::Log::Recent()) {
            if (e.text.find(text) != std::string::npos) ++n;
        }
        return n;
    }

    QuestManager* runner = nullptr;
    GameManager* gm = nullptr;
    std::vector<bool> moneyEvents;
    std::vector<std::unique_ptr<QuestStepConfig>> steps;
    std::vector<std::unique_ptr<QuestConfig>> quests;
};

TEST_F(PlayScreenTest, AFinishedQuestPaysItsRewardOnceUnderCompleteQuest) {
    PlayScreen::Show();
    // A level loaded in place shows the screen again; it still pays once.
    PlayScreen::Show();
    ASSERT_NE(PlayScreen::Instance(), nullptr);
    QuestStepConfig* step = AddQuest("Feed the baby", 50);

    step->Done();

    EXPECT_EQ(gm->data.user.money, 50);
    EXPECT_EQ(moneyEvents, (std::vector<bool>{true}));
    EXPECT_EQ(Claims("PlayScreen: 50 money claimed (\"CompleteQuest\")"), 1);
    EXPECT_FALSE(runner->CheckQuestStillExist(quests.back().get()));
}

TEST_F(PlayScreenTest, EachQuestPaysItsOwnRewardAndNoRewardPaysNothing) {
    PlayScreen::Show();
    QuestStepConfig* first = AddQuest("Make breakfast", 40);
    QuestStepConfig* second = AddQuest("Tidy up", 60);
    QuestStepConfig* unpaid = AddQuest("Say hello", 0);

    first->Done();
    second->Done();
    unpaid->Done();

    EXPECT_EQ(gm->data.user.money, 100);
    EXPECT_EQ(moneyEvents, (std::vector<bool>{true, true}));
    EXPECT_EQ(Claims("money claimed (\"CompleteQuest\")"), 2);
    EXPECT_TRUE(runner->ActiveQuests().empty());
}

TEST_F(PlayScreenTest, QuestsFinishedWhileTheScreenIsNotShownPayNothing) {
    QuestStepConfig* before = AddQuest("Before", 30);
    before->Done();
    EXPECT_EQ(gm->data.user.money, 0);

    PlayScreen::Show();
    PlayScreen* screen = PlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    screen->OnDisappear();
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
    QuestStepConfig* after = AddQuest("After", 30);
    after->Done();

    EXPECT_EQ(gm->data.user.money, 0);
    EXPECT_TRUE(moneyEvents.empty());
}

}  // namespace
}  // namespace game

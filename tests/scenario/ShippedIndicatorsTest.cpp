// The shipped level 1 marks what its steps need: the first step's object carries the marker of
// the quest in focus, and the marker moves on to the next step's object once it is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "game/ui/indicators/UIIndicatorManager.h"
#include "game/ui/indicators/UIPointerController.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

class ShippedIndicatorsTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedIndicatorsTest() : ShippedWorldTest("indicators") {}

    void Start() {
        StartLevel();
        world->Step(kFrame);
    }
    // The names of the objects whose marker shows, in registration order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& e : game::TargetIndicatorManager::Instance()->targets()) {
            if (!e.target || !e.indicator || !e.indicator->isActive()) continue;
            engine::Transform* t = e.target->transform();
            std::string name = t->gameObject()->name();
            if (t->parent()) name = t->parent()->gameObject()->name() + "/" + name;
            out.push_back(name);
        }
        return out;
    }
};

TEST_F(ShippedIndicatorsTest, LevelOnesFirstStepMarksTheCupAndThenTheLamp) {
    Start();
    ASSERT_TRUE(game::TargetIndicatorManager::HasInstance());
    game::TargetIndicatorManager* manager = game::TargetIndicatorManager::Instance();
    EXPECT_NE(manager->camera(), nullptr);
    game::QuestManager* quests = game::QuestManager::Instance();
    game::QuestConfig* first = quests->ActiveQuests().front().get();
    ASSERT_EQ(first->QuestName(), "Make yourself at home");
    game::QuestStepConfig* pickCup = first->steps[0].stepConfig.get();

    // The quest panel focuses the first quest; without it, no focus, no quest marker.
    quests->UpdateFocusQuest(nullptr);
    EXPECT_TRUE(Shown().empty());
    quests->UpdateFocusQuest(first);
    world->Step(kFrame);
    ASSERT_EQ(Shown(), std::vector<std::string>{"Kitchen/Cup"});
    // Other quests' first steps are registered but wait for their quest's focus.
    EXPECT_GT(manager->targets().size(), 1u);
    for (const auto& e : manager->targets()) {
        if (e.target && e.target->gameObject()->name() == "Cup") {
            EXPECT_EQ(e.target->stepConfig(), pickCup);
            EXPECT_GT(e.indicator->alpha(), 0);  // the arrow shows off screen too
        }
    }

    pickCup->Done();
    world->Step(kFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Lamp/QuestMarker"});
    for (const auto& e : manager->targets())
        EXPECT_NE(e.target->gameObject()->name(), "Cup");  // its marker went back to the pool
}

TEST_F(ShippedIndicatorsTest, ThePointerStartsHiddenAndTheMarkersWaitForTheControlTutorial) {
    Start();
    game::GUIManager* gui = game::GUIManager::Instance();
    ASSERT_NE(gui->uiIndicatorManager(), nullptr);
    ASSERT_NE(gui->uiIndicatorManager()->pointerController, nullptr);
    EXPECT_FALSE(gui->uiIndicatorManager()->pointerController->shown());
    // A fresh game shows only the controls until the first touch.
    game::TargetIndicatorManager* manager = game::TargetIndicatorManager::Instance();
    ASSERT_NE(manager->MainCanvasGroup(), nullptr);
    EXPECT_EQ(manager->MainCanvasGroup(), gui->indicatorCanvasGroup.get());
    EXPECT_FLOAT_EQ(manager->MainCanvasGroup()->alpha(), 0);
}

}  // namespace

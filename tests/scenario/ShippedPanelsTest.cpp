// The shipped panels as their templates make them: the tutorial's lines rise in and a tap ends
// them before the next tap closes it; the control hint's lines bob and breathe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/anim/UIAnimationFadeLoop.h"
#include "game/ui/anim/UIAnimationGroup.h"
#include "game/ui/hud/currency/MoneyClaimFx.h"
#include "game/ui/hud/currency/RewardController.h"
#include "game/ui/hud/currency/StarProgress.h"
#include "game/ui/hud/interact/InteractPanel.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/PopupTutorial.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

class ShippedPanelsTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedPanelsTest() : ShippedWorldTest("panels") {}

    void Start() { StartLevel(); }
};

TEST_F(ShippedPanelsTest, TheTutorialsFirstTapEndsItsLinesAndTheSecondClosesIt) {
    Start();
    game::PopupTutorial::Show();
    game::PopupTutorial* tutorial = game::PopupTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    engine::Transform* body = tutorial->transform()->Find("Box/Body");
    engine::Transform* tap = tutorial->transform()->Find("Box/TapArea");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(tap, nullptr);
    auto* lines = body->gameObject()->GetComponent<engine::CanvasGroup>();
    Seconds(0.1f);
    EXPECT_LT(lines->alpha(), 1);  // still rising in
    tap->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_FLOAT_EQ(lines->alpha(), 1);
    EXPECT_NE(game::PopupTutorial::Instance(), nullptr);
    tap->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(game::PopupTutorial::Instance(), nullptr);
}

TEST_F(ShippedPanelsTest, TheControlHintBreathesUntilTheFirstStep) {
    Start();
    game::PlayScreen* screen = game::PlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    engine::Transform* look = screen->transform()->Find("ControlTutorial/Look");
    ASSERT_NE(look, nullptr);
    auto* group = look->gameObject()->GetComponent<engine::CanvasGroup>();
    float lowest = 1;
    for (int i = 0; i < 60; ++i) {
        Seconds(kFrame);
        lowest = std::min(lowest, group->alpha());
    }
    EXPECT_LT(lowest, 0.7f);
}

TEST_F(ShippedPanelsTest, ThePlayScreensContextButtonsAndCounters) {
    Start();
    game::PlayScreen* screen = game::PlayScreen::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->interactPanel.get(), nullptr);
    ASSERT_NE(screen->moneyClaim.get(), nullptr);
    // Empty hands at the start: the interact button alone.
    EXPECT_EQ(screen->interactPanel->ShownButtons(), std::vector<std::string>{"interact"});

    // The star bar and its reward controller sit on the play screen.
    ASSERT_NE(game::RewardController::Instance(), nullptr);
    auto* stars = screen->GetComponentInChildren<game::StarProgress>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->progressText->text(), "0/10");

    // Money claimed on the screen arrives with the coins.
    game::GameManager* gm = game::GameManager::Instance();
    const int before = gm->data.user.money;
    screen->ClaimMoney(105, "CompleteQuest");
    EXPECT_EQ(gm->data.user.money, before);
    Seconds(2.0f);
    EXPECT_EQ(gm->data.user.money, before + 105);
    EXPECT_EQ(screen->moneyClaim->coinsInFlight(), 0);
}

}  // namespace

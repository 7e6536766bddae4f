// The dart game's overlay on its shipped template with a dart board built in code: the sweet
// spot and controls of each turn, the power bar's swing, the throw that stops it, the
// compliments, and the close that quits the board's game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartBoard.h"
#include "game/gameplay/interact/interact_items/dart_throwing/ProjectileThrow.h"
#include "game/ui/GUIManager.h"
#include "game/ui/anim/ComplimentText.h"
#include "game/ui/popups/dart/PopupDartGame.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// Plays the dart overlay against a real board component, with time advanced by hand. The board
// starts a turn and reports it to the popup, which places the sweet spot, swings the power bar and
// passes the bar's level back to the board's launcher as force. Throwing ends the aiming, a
// landing brings a compliment, and closing ends the board's game. The tests press the shipped
// buttons by their path in the UI tree.
constexpr const char* kPopupPath = "ui/popup/DartGame.json";
constexpr const char* kControls = "UI/LayerPopup/PopupDartGame/Controls/";

class PopupDartGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720, false);
        std::string error;
        const auto text = world.content().ReadText(kPopupPath, &error);
        ASSERT_TRUE(text.has_value()) << error;
        // The GUI is made before the board, with the template's text as its only panel file.
        GUIManager* gui = testing::MakeGui(world, {{kPopupPath, *text}});
        indicators = engine::GameObject::Create("Indicators")->AddComponent<engine::CanvasGroup>();
        gui->indicatorCanvasGroup = indicators;

        engine::GameObject* go = engine::GameObject::Create("Board");
        board = go->AddComponent<DartBoard>();
        board->projectileThrow =
            engine::GameObject::Create("Launcher", go)->AddComponent<ProjectileThrow>();
        // Sets the scale of every throw: force is the bar's level plus one, times this, so it runs
        // from 5 on an empty bar to 10 on a full one.
        board->projectileThrow->SetBaseForce(5);
        world.StepFrames(1);
    }
    // The board's game without a player: the overlay opens and a turn starts at once.
    PopupDartGame* Open() {
        board->Interact(nullptr);
        PopupDartGame* popup = PopupDartGame::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    engine::testing::TestWorld world;
    engine::CanvasGroup* indicators = nullptr;
    DartBoard* board = nullptr;
};

TEST_F(PopupDartGameTest, ATurnMarksTheSweetSpotAndShowsTheControls) {
    std::vector<float> turns;
    // Must be added before Open, because the first turn starts inside Interact and its value would
    // be missed.
    board->onStart.AddListener(this, [&turns](float r) { turns.push_back(r); });
    PopupDartGame* popup = Open();
    EXPECT_FLOAT_EQ(indicators->alpha(), 0);
    ASSERT_EQ(turns.size(), 1u);
    const float width = popup->accuracyBarRect->rect().width;
    EXPECT_GT(width, 0);
    // The turn's value is a fraction of the bar's width, so the mark has to sit at that share of
    // it.
    EXPECT_NEAR(popup->exactRect->anchoredPosition().x, turns[0] * width, 1e-3f);
    EXPECT_TRUE(Shown(popup->stopButton));
    EXPECT_TRUE(Shown(popup->accuracyBar));
    EXPECT_TRUE(Shown(popup->throwButton));
    EXPECT_FLOAT_EQ(popup->fill->fillAmount(), 0);
    EXPECT_TRUE(popup->IsAiming());
    EXPECT_TRUE(popup->IsRising());
}

TEST_F(PopupDartGameTest, TheBarRisesForItsPeriodFallsForItAndAThrowStopsItWhereItIs) {
    PopupDartGame* popup = Open();
    // The period may differ from run to run within the popup's limits, so all the times below are
    // multiples of it.
    const float p = popup->Period();
    EXPECT_GE(p, popup->minProgressTime);
    EXPECT_LE(p, popup->maxProgressTime);
    world.Advance(p * 0.5f);
    EXPECT_TRUE(popup->IsRising());
    const float halfway = popup->fill->fillAmount();
    EXPECT_GT(halfway, 0);
    // A half-full bar, for instance, gives (0.5 + 1) * 5 = 7.5.
    EXPECT_NEAR(board->projectileThrow->force, (halfway + 1) * board->projectileThrow->baseForce,
                1e-4f)
        << "the board gets the power the bar shows";
    EXPECT_NEAR(popup->marker->anchoredPosition().x, halfway * popup->accuracyBarRect->rect().width,
                1e-3f);
    // The samples fall at 0.5p, p + 0.05, 2p - 0.05 and 2p + 0.15 seconds. Keeping a little away
    // from each turning point stops the frame step from deciding the result.
    world.Advance(p * 0.5f + 0.05f);
    EXPECT_FALSE(popup->IsRising()) << "falls once it has risen for p seconds";
    EXPECT_NEAR(popup->fill->fillAmount(), 1, 0.05f);
    world.Advance(p - 0.1f);
    EXPECT_FALSE(popup->IsRising());
    world.Advance(0.2f);
    EXPECT_TRUE(popup->IsRising()) << "rises again once it has fallen for p seconds";

    const engine::ClickResult clicked = engine::ClickButton(std::string(kControls) + "StopButton");
    ASSERT_TRUE(clicked) << clicked.error;
    EXPECT_FALSE(popup->IsAiming());
    const float stopped = popup->fill->fillAmount();
    const float force = board->projectileThrow->force;
    // Half a second would visibly move a running bar, so equal values show that both the bar and
    // the force are frozen.
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(popup->fill->fillAmount(), stopped);
    EXPECT_FLOAT_EQ(board->projectileThrow->force, force);
    EXPECT_FALSE(Shown(popup->stopButton));
    EXPECT_FALSE(Shown(popup->accuracyBar));
    EXPECT_FALSE(Shown(popup->throwButton));
    EXPECT_EQ(board->ThrowCount(), 1);
}

TEST_F(PopupDartGameTest, PerfectAndGoodLandingsPopTheirCompliments) {
    PopupDartGame* popup = Open();
    // The three distances stand for a perfect landing, a good one and a miss that earns no
    // compliment, which is why two children are expected below.
    board->CheckResult(0.001f);
    board->CheckResult(0.03f);
    board->CheckResult(0.3f);
    auto& pool = engine::ObjectPool::Get();
    EXPECT_EQ(pool.CountSpawned(popup->perfectCompliment->gameObject()), 1);
    int basic = 0;
    // Summed over all the basic compliments, as the test does not depend on which of them is
    // picked.
    for (const auto& compliment : popup->basicCompliments)
        basic += pool.CountSpawned(compliment->gameObject());
    EXPECT_EQ(basic, 1);
    EXPECT_EQ(popup->complimentContainer->children().size(), 2u);
    world.Advance(2);
    EXPECT_EQ(pool.CountSpawned(popup->perfectCompliment->gameObject()), 0) << "back in the pool";
}

TEST_F(PopupDartGameTest, ClosingQuitsTheGameAndBringsTheIndicatorsBack) {
    board->Interact(nullptr);
    ASSERT_TRUE(board->IsMiniGameStarted());
    ASSERT_NE(PopupDartGame::Instance(), nullptr);
    // Goes through the real close button, so its wiring is covered along with the close itself.
    ASSERT_TRUE(engine::ClickButton(std::string(kControls) + "CloseButton"));
    EXPECT_EQ(PopupDartGame::Instance(), nullptr);
    EXPECT_FALSE(board->IsMiniGameStarted());
    EXPECT_FLOAT_EQ(indicators->alpha(), 1);
    // The board's turns no longer reach it.
    PopupDartGame* prefab =
        dynamic_cast<PopupDartGame*>(GUIManager::Instance()->GetPrefab(UiPanelType::PopupDartGame));
    // Instance is null by now, so the popup is reached through the GUI's prefab entry.
    ASSERT_NE(prefab, nullptr);
    // A turn sets a listening popup aiming, as the first test shows; staying idle means it has
    // stopped listening.
    board->StartGame();
    EXPECT_FALSE(prefab->IsAiming());
}

}  // namespace
}  // namespace game

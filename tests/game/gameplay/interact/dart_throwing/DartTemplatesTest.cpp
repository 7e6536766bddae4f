// The shipped dart board with its darts, the shipped player and the shipped dart popup: she
// steps up, throws three darts with the popup's button and quits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/ClickButton.h"
#include "game/gameplay/interact/interact_items/dart_throwing/Dart.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartArrowSkin.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/dart/PopupDartGame.h"
#include "tests/game/gameplay/interact/dart_throwing/DartsTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kPopupPath = "ui/popup/DartGame.json";
constexpr const char* kControls = "UI/LayerPopup/PopupDartGame/Controls/";

// Runs the shipped templates together instead of the board built in code by MakeBoard. SetUp
// places the player and the board and attaches the quest steps, and StepUp then brings a test to
// the point where the popup is open and a turn can be thrown.
class DartTemplatesTest : public dart_testing::DartFixture {
protected:
    void SetUp() override {
        DartFixture::SetUp();
        world.SetLayerName(5, "UI");
        std::string error;
        // The popup's text is read from the project's content and handed to the test GUI under the
        // same path, so the button names and wiring under test are the shipped ones.
        const auto popup = world.content().ReadText(kPopupPath, &error);
        ASSERT_TRUE(popup.has_value()) << error;
        testing::MakeGui(world, {{kPopupPath, *popup}});

        GameObject* go = Place("templates/player/Player.json", {0, 0, 0});
        ASSERT_NE(go, nullptr);
        playerGo = go;
        player = go->GetComponent<Player>();
        movement = player->Movement();
        interact = player->Interact();
        pivot = go->transform()->Find("VCams/CameraPivot");
        // The board faces +z, its stand point 1.8 m in front.
        GameObject* set = Place("templates/dart_throwing/DartBoard.json", {0, 0, -2.5f});
        ASSERT_NE(set, nullptr);
        board = set->GetComponentInChildren<DartBoard>();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(DartBoard::Instance(), board);
        // The quest steps live in a small file added in memory, which keeps the test independent
        // of the project's real quests. They must be on the board before StepUp, since interacting
        // completes the first one.
        world.content().AddFile("config/quests/Darts.json", R"({"assets": [
            {"id": "goTo", "type": "QuestStepConfig"}, {"id": "throw", "type": "QuestStepConfig"}]})");
        board->goToDartStep = Load<QuestStepConfig>("config/quests/Darts.json#goTo");
        board->throwDartsStep = Load<QuestStepConfig>("config/quests/Darts.json#throw");
        // This board does not come from MakeBoard, so the result listener has to be added here. No
        // listener is added for turn starts, and `turns` stays empty in these tests.
        board->onGoodResult.AddListener(this, [this](bool perfect) { results.push_back(perfect); });
        Frame(10);
    }
    // Steps up to the board as the interact button does.
    void StepUp() {
        Look(board->transform()->position());
        // The focus follows from where she looks and needs a frame to update. TryInteract acts on
        // the focused item, so the focus is checked first.
        Frame();
        ASSERT_EQ(data->FocusingItem(), board);
        interact->TryInteract();
        world.Advance(0.4f);
        ASSERT_NE(PopupDartGame::Instance(), nullptr);
    }
    // Counts the darts present in the world, including ones that have already hit and are waiting
    // to be removed.
    int DartsFlying() const { return int(engine::Object::FindObjectsOfType<Dart>().size()); }

    DartBoard* board = nullptr;
};

TEST_F(DartTemplatesTest, TheBoardIsWiredToItsPartsAndItsDarts) {
    EXPECT_NE(board->highlight.get(), nullptr);
    ASSERT_NE(board->standPoint.get(), nullptr);
    ASSERT_NE(board->trajectory.get(), nullptr);
    EXPECT_FALSE(board->trajectory->activeSelf()) << "the preview waits for a turn";
    ASSERT_NE(board->projectileThrow.get(), nullptr);
    // The launcher sits on the preview's own object, so switching the preview on or off does the
    // same to the launcher.
    EXPECT_EQ(board->projectileThrow->gameObject(), board->trajectory.get());
    EXPECT_NE(board->perfectEffect.get(), nullptr);
    EXPECT_NE(board->perfectSound.get(), nullptr);
    EXPECT_FLOAT_EQ(board->exactForce, 8.6f);
    auto* predictor = board->trajectory->GetComponent<TrajectoryPredictor>();
    ASSERT_NE(predictor, nullptr);
    EXPECT_EQ(predictor->maxPoints, 50);
    engine::Rigidbody* dart = board->projectileThrow->objectToThrow.get();
    ASSERT_NE(dart, nullptr);
    auto* template_ = dart->GetComponent<Dart>();
    ASSERT_NE(template_, nullptr);
    ASSERT_NE(template_->Skin.get(), nullptr);
    EXPECT_EQ(template_->Skin->skins.size(), 3u);
    EXPECT_NE(template_->PhysicAgent.get(), nullptr);

    // Exactly one scoring face, whose origin is the board's centre.
    int faces = 0;
    for (engine::Collider* c : board->GetComponentsInChildren<engine::Collider>()) {
        // Colliders on other layers are skipped, since the preview's path is stopped only by the
        // scoring layer. A second face there could end the path away from the board's centre.
        if (c->gameObject()->layer() != dart_testing::kScoreLayer) continue;
        ++faces;
        EXPECT_NEAR(glm::distance(c->transform()->position(), board->transform()->position()), 0,
                    1e-4f);
    }
    EXPECT_EQ(faces, 1);
    EXPECT_NE(player->ModelController()->dartOnHand.get(), nullptr);
}

TEST_F(DartTemplatesTest, SheThrowsThreeDartsWithThePopupsButtonAndQuits) {
    StepUp();
    EXPECT_TRUE(board->goToDartStep->IsDone());
    EXPECT_NEAR(glm::distance(playerGo->transform()->position(), board->standPoint->position()), 0,
                0.05f);
    EXPECT_FALSE(movement->CanMove()) << "standing still at the line";
    EXPECT_TRUE(board->trajectory->activeSelf());
    EXPECT_TRUE(player->ModelController()->dartOnHand->gameObject()->activeSelf());

    for (int dart = 1; dart <= 3; ++dart) {
        SCOPED_TRACE(dart);
        // One round lasts 0.5 + 0.4 + 1.5 = 2.4 s. The last two waits add up to 1.9 s after the
        // click, just past the 1.85 s at which the next turn starts, so the following click finds
        // a turn ready to throw.
        world.Advance(0.5f);  // the bar swings a while
        const engine::ClickResult clicked =
            engine::ClickButton(std::string(kControls) + "ThrowButton");
        ASSERT_TRUE(clicked) << clicked.error;
        EXPECT_EQ(board->ThrowCount(), dart);
        world.Advance(0.4f);
        // At least one, not exactly one, so that the check does not depend on when an earlier dart
        // is removed.
        EXPECT_GE(DartsFlying(), 1);
        world.Advance(1.5f);
    }
    // Closing the popup ends the game through the board. Because darts were thrown, both quest
    // steps stay done, and she gets her movement back and her hand is emptied.
    ASSERT_TRUE(engine::ClickButton(std::string(kControls) + "CloseButton"));
    EXPECT_TRUE(board->throwDartsStep->IsDone());
    EXPECT_TRUE(board->goToDartStep->IsDone());
    EXPECT_FALSE(board->IsMiniGameStarted());
    EXPECT_TRUE(movement->CanMove());
    EXPECT_FALSE(player->ModelController()->dartOnHand->gameObject()->activeSelf());
    world.Advance(1.1f);
    EXPECT_EQ(DartsFlying(), 0) << "each dart is gone a second after it hit";
}

TEST_F(DartTemplatesTest, ADartThrownWithTheExactForceLandsCloseToTheCentre) {
    StepUp();
    // The order matters: the throw comes first so that the swinging bar no longer writes the
    // force, and the force is then replaced before the dart leaves her hand.
    PopupDartGame::Instance()->Throw();  // the popup's own swing stops
    const float r = 0.5f;
    // This replaces the base drawn for the turn, so the result does not depend on the random r.
    // Here it is 8.6 / 1.5 = 5.733, and UpdateForce(0.5) brings it back to 8.6. Another r would
    // cancel out in the same way.
    board->projectileThrow->SetBaseForce(board->exactForce / (r + 1));
    board->UpdateForce(r);
    world.Advance(0.35f + 0.6f);
    // A miss announces nothing, so a single entry means the dart landed less than 5 cm from the
    // centre. Its value is left unchecked, and both good and perfect pass.
    ASSERT_EQ(results.size(), 1u) << "it landed within the good distance";
}

}  // namespace
}  // namespace game

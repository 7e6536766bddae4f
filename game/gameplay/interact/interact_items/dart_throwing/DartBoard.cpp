/*
 * Runs the dart game as a loop of turns between Interact and QuitPlay. Interact sends the player
 * to the stand point and starts the first turn on arrival; StartGame sets up a turn, Throw starts
 * a routine that releases the dart and then calls StartGame again. The dart's landing distance
 * comes back through a callback to CheckResult, apart from that loop. The started flag, the
 * routine handle and the throw count are shared by all of this and decide what is accepted and how
 * the quest steps end.
 */
#include "game/gameplay/interact/interact_items/dart_throwing/DartBoard.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/dart_throwing/ProjectileThrow.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/dart/PopupDartGame.h"
#include "game/utilities/Yielders.h"

namespace game {

DartBoard* DartBoard::Instance() {
    return HasInstance() ? SingletonDestroy<DartBoard>::Instance() : nullptr;
}

// The interaction's player comes first; the singleton covers calls made before any interaction or
// when its data holds no player.
Player* DartBoard::ThePlayer() const {
    Player* player = _interactData ? _interactData->Player() : nullptr;
    if (!player && Player::HasInstance()) player = Player::Instance();
    return player;
}

bool DartBoard::IsThrowing() const {
    engine::World* world = engine::World::Current();
    return _throwCrt && world && world->routines().IsRunning(_throwCrt);
}

// ---- Use ----

bool DartBoard::CanInteract(InteractData* interactData) {
    return interactData && interactData->IsNotCarryingItem() && !_miniGameStarted;
}

void DartBoard::Interact(InteractData* interactData) {
    _interactData = interactData;
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(false);
    Player* player = ThePlayer();
    if (PlayerModelController* model = player ? player->ModelController() : nullptr)
        model->BlendHandThrowingDart();
    _throwCount = 0;
    // Set before the walk begins: it refuses a second interaction on the way, and the arrival
    // callback reads it to see whether the game was quit meanwhile.
    _miniGameStarted = true;
    if (goToDartStep) goToDartStep->Done();

    // May run after the walk, so it holds a Ref and checks it rather than using a bare this.
    // Without a movement component or stand point it runs at once.
    auto arrive = [self = engine::Ref<DartBoard>(this)] {
        if (!self || !self->_miniGameStarted) return;
        if (GUIManager::HasInstance()) PopupDartGame::Show();
        self->StartGame();
        Player* who = self->ThePlayer();
        if (PlayerMovement* movement = who ? who->Movement() : nullptr)
            movement->SetAllMovementCapability(false);
    };
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (movement && standPoint)
        movement->GetToLocation(standPoint.get(), arrive, kWalkTime);
    else
        arrive();
}

void DartBoard::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Turns ----

void DartBoard::StartGame() {
    const float r = engine::Random::Range(minAccuracyPos, maxAccuracyPos);
    // Inverts ProjectileThrow's force = (value + 1) x base. With r = 0.5 and exactForce 8.6 the
    // base is 5.73, so a bar at 0.5 throws 8.6, at 0 throws 5.73 and at 1 throws 11.47. Only the
    // base changes here; the force follows at the next UpdateForce.
    if (projectileThrow) projectileThrow->SetBaseForce(exactForce / (r + 1));
    onStart.Invoke(r);
    SetPreviewShown(true);
    Player* player = ThePlayer();
    if (PlayerAnimation* animation = player ? player->Animation() : nullptr)
        animation->AimDartArrow();
    SetDartOnHand(true);
}

void DartBoard::UpdateForce(float sliderValue) {
    if (projectileThrow) projectileThrow->UpdateForce(sliderValue);
}

void DartBoard::Throw() {
    // One dart at a time, and only while playing.
    if (!_miniGameStarted || IsThrowing()) return;
    SetPreviewShown(false);
    Player* player = ThePlayer();
    if (PlayerAnimation* animation = player ? player->Animation() : nullptr)
        animation->ThrowDartArrow();
    _throwCrt = StartRoutine(ThrowRoutine());
    // Counts throws as they begin, before the dart leaves the hand; QuitPlay only asks whether
    // there were any.
    ++_throwCount;
}

// The dart leaves 0.35 s after the throw starts and the next turn begins 1.5 s after that, 1.85 s
// in all. IsThrowing holds throughout, which is what blocks a second throw.
engine::Routine DartBoard::ThrowRoutine() {
    co_await Yielders::Get(kReleaseDelay);
    SetDartOnHand(false);
    if (projectileThrow) {
        projectileThrow->Throw(
            [self = engine::Ref<DartBoard>(this)](float distance) {
                if (self) self->CheckResult(distance);
            },
            _dartSkinIndex);
    }
    co_await Yielders::Get(kNextTurnDelay);
    // Cleared before the new turn, because this routine is still running while StartGame executes
    // and IsThrowing would otherwise stay true for the onStart listeners.
    _throwCrt = {};
    StartGame();
}

void DartBoard::QuitPlay() {
    SetPreviewShown(false);
    // Stopping the routine keeps a pending release or next turn from happening after the quit. A
    // dart already in flight keeps its callback and can still report.
    if (_throwCrt) StopRoutine(_throwCrt);
    _throwCrt = {};
    Player* player = ThePlayer();
    if (PlayerModelController* model = player ? player->ModelController() : nullptr)
        model->BlendHandDefault();
    if (PlayerMovement* movement = player ? player->Movement() : nullptr)
        movement->SetAllMovementCapability(true);
    if (PlayerAnimation* animation = player ? player->Animation() : nullptr) animation->EndAction();
    _miniGameStarted = false;
    SetDartOnHand(false);
    // Interact has already marked goToDartStep done, so leaving without a throw takes that back;
    // one throw or more completes the throwing step instead.
    if (_throwCount == 0) {
        if (goToDartStep) goToDartStep->ResetStep();
    } else if (throwDartsStep) {
        throwDartsStep->Done();
    }
}

void DartBoard::CheckResult(float distance) {
    if (distance < perfectDistance) {
        if (perfectEffect) perfectEffect->Play();
        if (perfectSound) perfectSound->Play();
        onGoodResult.Invoke(true);
    } else if (distance < goodDistance) {
        onGoodResult.Invoke(false);
    }
}

// ---- Pieces ----

void DartBoard::SetPreviewShown(bool shown) {
    if (trajectory) trajectory->SetActive(shown);
}

void DartBoard::SetDartOnHand(bool shown) {
    Player* player = ThePlayer();
    PlayerModelController* model = player ? player->ModelController() : nullptr;
    if (!model) return;
    // Only the dart shown draws the kept look: the thrown copy must wear the one she held.
    int drawn = 0;
    model->ToggleDartOnHand(shown, shown ? _dartSkinIndex : drawn);
}

void DartBoard::Reflect(engine::Fields& f) {
    f("highlight", highlight)("standPoint", standPoint)("perfectDistance", perfectDistance)(
        "goodDistance", goodDistance)("trajectory", trajectory)("projectileThrow", projectileThrow)(
        "perfectEffect", perfectEffect)("perfectSound", perfectSound)(
        "minAccuracyPos", minAccuracyPos)("maxAccuracyPos", maxAccuracyPos)(
        "exactForce", exactForce)("goToDartStep", goToDartStep)("throwDartsStep", throwDartsStep)(
        "onStart", onStart)("onGoodResult", onGoodResult);
}

LUMORA_REGISTER_COMPONENT(DartBoard);
LUMORA_REGISTER_OPERATION(DartBoard, UpdateForce);
LUMORA_REGISTER_OPERATION(DartBoard, Throw);
LUMORA_REGISTER_OPERATION(DartBoard, QuitPlay);
LUMORA_REGISTER_OPERATION(DartBoard, StartGame);

}  // namespace game

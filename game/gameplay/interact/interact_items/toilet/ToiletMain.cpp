/*
 * Runs one visit to the toilet from sitting down to flushing. Interact hands the walk and the seat
 * to _visit, which calls back OnSeated once she sits and GetOut when she leaves. OnSeated starts
 * the Peeing wait, and GetOut cancels it if it still runs; _peeCrt is the handle they share.
 */
#include "game/gameplay/interact/interact_items/toilet/ToiletMain.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/toilet/ToiletSeatLit.h"
#include "game/gameplay/misc/Sfx3D.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// The player of the interaction; without one, the scene's.
PlayerMovement* MovementOf(InteractData* data) {
    game::Player* player = InteractData::PlayerOrScenePlayer(data);
    return player ? player->Movement() : nullptr;
}

}  // namespace

// A toilet without an authored lid has nothing to close it.
bool ToiletMain::IsLidUp() const {
    return !seatLit || seatLit->IsActive();
}

// ---- Use ----

bool ToiletMain::CanInteract(InteractData*) {
    return IsLidUp() && !InUse();
}

void ToiletMain::Interact(InteractData* interactData) {
    // Reached through authored bindings too: a closed lid or a visit under way refuses.
    if (!CanInteract(interactData)) return;
    PlayerMovement* movement = MovementOf(interactData);
    if (!movement) {
        engine::Log::Warning("ToiletMain: no player to sit");
        return;
    }
    _visit.Begin(
        this, movement, processPoint.get(), VCamLocation::Seat, [this] { OnSeated(); },
        [this] { GetOut(); });
}

void ToiletMain::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void ToiletMain::OnSeated() {
    if (getInToilet) getInToilet->Done();
    _peeCrt = StartRoutine(Peeing());
}

engine::Routine ToiletMain::Peeing() {
    co_await engine::WaitForSeconds{kPeeTime};
    // The wait is over, so the handle is dropped and GetOut finds nothing to stop.
    _peeCrt = {};
    if (peeStep) peeStep->Done();
    // Only the camera goes back; the visit itself goes on, and the toilet stays in use until
    // GetOut ends it.
    if (PlayerMovement* movement = _visit.Movement())
        movement->ChangeCamLocation(VCamLocation::Default, SeatVisit::kMoveTime);
}

void ToiletMain::GetOut() {
    _visit.End();
    if (getInToilet) getInToilet->ResetStep();
    if (sfx) sfx->Play(TypeSound::ToiletFlush);
    // Getting up 1 s into the 1.5 s wait stops the routine before it reaches peeStep, so that step
    // is not done; after the full wait the handle is empty and this is skipped.
    if (_peeCrt) {
        StopRoutine(_peeCrt);
        _peeCrt = {};
    }
}

void ToiletMain::Reflect(engine::Fields& f) {
    f("highlight", highlight)("processPoint", processPoint)("seatLit", seatLit)("sfx", sfx)(
        "getInToilet", getInToilet)("peeStep", peeStep);
}

LUMORA_REGISTER_COMPONENT(ToiletMain);

}  // namespace game

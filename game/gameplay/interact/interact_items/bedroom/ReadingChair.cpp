/*
 * Seats the player through the seat visit, which gets two callbacks: OnSeated starts the reading
 * routine and opens a carried book, GetOut undoes the visit. The routine ticks the bar to its end,
 * then reports the step, turns the camera back, releases the book and raises the event. Both
 * endings, finished or broken off, go through ReleaseBook, so the book gets its throwing back
 * either way. The interaction record stored by Interact is needed until then, because the book is
 * opened and closed with it.
 */
#include "game/gameplay/interact/interact_items/bedroom/ReadingChair.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/so/BoolEvent.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/bedroom/BedtimeBook.h"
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

void ReadingChair::Start() {
    if (progress) progress->SetActive(false);
}

// ---- Use ----

void ReadingChair::Interact(InteractData* interactData) {
    // The focus never asks the chair, so the use itself refuses a visit under way.
    if (InUse()) return;
    PlayerMovement* movement = MovementOf(interactData);
    if (!movement) {
        engine::Log::Warning("ReadingChair: no player to sit");
        return;
    }
    _interactData = interactData;
    _visit.Begin(
        this, movement, readingPoint.get(), VCamLocation::SisterReading, [this] { OnSeated(); },
        [this] { GetOut(); });
}

void ReadingChair::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void ReadingChair::OnSeated() {
    if (sittingStep) sittingStep->Done();
    _readingCrt = StartRoutine(Reading());
    // A book of an earlier reading is not this one's.
    IPickable* carried = _interactData ? _interactData->CarryingItem() : nullptr;
    // Empty hands or an item of another kind give null here, and the reading goes on without a
    // book.
    _book = dynamic_cast<BedtimeBook*>(carried);
    if (BedtimeBook* book = _book.get()) {
        book->Open(_interactData);
        book->SetCanThrow(false);
    }
}

// ---- Reading ----

engine::Routine ReadingChair::Reading() {
    _reading.Start(progress.get(), slider.get());
    // The bar shows 0 on the frame she sits; time counts from the next one.
    co_await engine::NextFrame{};
    while (!_reading.Tick(engine::Time::deltaTime(), processTime, progress.get(), slider.get()))
        co_await engine::NextFrame{};
    // The handle is set only while a reading is unfinished. Clearing it here keeps GetOut, which
    // comes later, from stopping a routine that has already run out.
    _readingCrt = {};
    if (readingStep) readingStep->Done();
    if (PlayerMovement* movement = _visit.Movement())
        movement->ChangeCamLocation(VCamLocation::Default, SeatVisit::kMoveTime);
    ReleaseBook();
    // Raised last, so listeners find the step done and the book already released.
    if (doneBedTimeReading) doneBedTimeReading->RaiseEvent(true);
}

void ReadingChair::ReleaseBook() {
    // The reference is kept after the release, so Book() still answers once the reading is over.
    BedtimeBook* book = _book.get();
    if (!book) return;
    book->SetCanThrow(true);
    book->Close(_interactData);
}

void ReadingChair::GetOut() {
    _visit.End();
    if (sittingStep) sittingStep->ResetStep();
    if (_readingCrt) {
        StopRoutine(_readingCrt);
        _readingCrt = {};
    }
    ReleaseBook();
    _reading.Stop(progress.get());
}

void ReadingChair::Reflect(engine::Fields& f) {
    f("highlight", highlight)("readingPoint", readingPoint)("sittingStep", sittingStep)(
        "readingStep", readingStep)("doneBedTimeReading", doneBedTimeReading)("progress", progress)(
        "slider", slider)("processTime", processTime);
}

LUMORA_REGISTER_COMPONENT(ReadingChair);
LUMORA_REGISTER_OPERATION(ReadingChair, Interact);
LUMORA_REGISTER_OPERATION(ReadingChair, Highlight);

}  // namespace game

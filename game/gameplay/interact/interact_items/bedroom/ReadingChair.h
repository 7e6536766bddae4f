// The reading chair: the player sits and reads for `processTime` seconds from the reading view;
// a finished reading is announced with true on `doneBedTimeReading`. A carried bedtime book
// opens in her hands and cannot be thrown while she reads; she may read without it too.
//
// The chair itself never takes the player's focus: an interactable of its template forwards its
// use to Interact. Her first move after she sits gets her up, cancelling an unfinished reading
// (nothing is announced); after a finished one it only takes the sitting step back.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/SeatVisit.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

namespace game {

class BedtimeBook;
class BoolEvent;

class ReadingChair : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    // Where the player sits.
    engine::Ref<engine::Transform> readingPoint;
    engine::AssetRef<QuestStepConfig> sittingStep;
    engine::AssetRef<QuestStepConfig> readingStep;
    engine::AssetRef<BoolEvent> doneBedTimeReading;
    // The reading bar.
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Slider> slider;
    float processTime = 3;

    // On her way to the chair or sitting, until her next move.
    bool InUse() const { return _visit.InUse(); }
    bool IsSeated() const { return _visit.IsSeated(); }
    bool IsReading() const { return _reading.Running(); }
    // The book of the last reading; null when she read without one.
    BedtimeBook* Book() const { return _book.get(); }

    // Gets her up: the sitting step is reset, a reading under way stops unfinished, the book
    // becomes throwable again and closes, the bar hides.
    void GetOut();

    // IInteractable: never focused; the forwarded use walks her to the chair and, once seated,
    // starts the reading. Ignored while she is on her way or seated.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    void OnSeated();
    engine::Routine Reading();
    // The book, if any, throwable again and closed.
    void ReleaseBook();

    SeatVisit _visit;
    CookingProgress _reading;
    engine::RoutineHandle _readingCrt;
    engine::Ref<BedtimeBook> _book;
    InteractData* _interactData = nullptr;  // assets live as long as the world
};

}  // namespace game

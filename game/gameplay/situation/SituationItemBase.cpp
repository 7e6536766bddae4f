/*
 * Moves a situation from a player's visit through its run to one of two ends. OnStart takes a
 * place in SituationManger and starts the clock; OnComplete and OnTimeOut both give the place
 * back, and overrides must call these base versions or the place stays taken.
 */
#include "game/gameplay/situation/SituationItemBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/situation/SituationManger.h"
#include "game/utilities/Yielders.h"

namespace game {

bool SituationItemBase::CanTrigger() {
    if (SituationManger::Instance()->IsReachMaxSituation()) return false;
    // With a rate of 30, rolls 0 to 29 start it and 30 to 99 do not.
    return static_cast<float>(engine::Random::Range(0, 100)) < triggerRate;
}

void SituationItemBase::OnStart() {
    triggeredCount += 1;
    _running = true;
    SituationManger::Instance()->AddSituation(this);
    // One time-out routine per situation.
    StopTimeOut();
    if (gameObject()->activeInHierarchy()) _timeOut = StartRoutine(TimeOut());
}

void SituationItemBase::OnComplete() {
    _running = false;
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
    StopTimeOut();
}

void SituationItemBase::OnTimeOut() {
    _running = false;
    // Only drops the handle, because the TimeOut routine itself may be the caller.
    _timeOut = {};
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
}

void SituationItemBase::StopTimeOut() {
    if (_timeOut) StopRoutine(_timeOut);
    _timeOut = {};
}

engine::Routine SituationItemBase::TimeOut() {
    int count = 0;
    // Whole seconds are counted, so an existTime of 2.5 ends after 3 waits.
    while (static_cast<float>(count) < existTime) {
        co_await Yielders::Get(1);
        ++count;
    }
    OnTimeOut();
}

void SituationItemBase::OnTriggerEnter(engine::Collider& other) {
    if (_running) return;
    if (!other.GetComponentInParent<Player>()) return;
    if (CanTrigger()) OnStart();
}

void SituationItemBase::OnDisable() {
    if (!_running) return;
    StopTimeOut();
    OnTimeOut();
}

void SituationItemBase::Reflect(engine::Fields& f) {
    f("triggerRate", triggerRate)("existTime", existTime)("triggeredCount", triggeredCount);
}

}  // namespace game

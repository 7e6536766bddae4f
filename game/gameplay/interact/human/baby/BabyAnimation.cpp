/*
 * Plays the baby's clips and keeps posture, model shift and events in step with them. Each public
 * clip method plays its cue, then records the posture, then starts or stops the happy countdown
 * where it has a say in it. When the countdown ends in a resting posture, a happy clip runs and
 * its callback goes back to the idle method, which starts the next countdown.
 */
#include "game/gameplay/interact/human/baby/BabyAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/utilities/Yielders.h"

namespace game {

void BabyAnimation::Play(const engine::ClipCue& cue) {
    // An empty cue leaves the running clip alone; the caller still updates posture, countdown and
    // events.
    if (cue.get()) Action(cue, false);
}

void BabyAnimation::LieIdle() {
    Play(lieIde);
    UpdatePostureOffset(BabyPosture::Lying);
    RestartHappy();
    onIdle.Invoke();
}

void BabyAnimation::LieDrink() {
    Play(lieDrink);
    UpdatePostureOffset(BabyPosture::Lying);
    CancelHappy();
}

void BabyAnimation::LieCry() {
    Play(lieCry);
    UpdatePostureOffset(BabyPosture::Lying);
    CancelHappy();
    onCry.Invoke();
}

void BabyAnimation::SitIdle() {
    Play(sitIdle);
    UpdatePostureOffset(BabyPosture::Sitting);
    RestartHappy();
    onIdle.Invoke();
}

void BabyAnimation::SitDrink() {
    Play(sitDrink);
    UpdatePostureOffset(BabyPosture::Sitting);
    CancelHappy();
}

void BabyAnimation::SitCry() {
    Play(sitCry);
    UpdatePostureOffset(BabyPosture::Sitting);
    CancelHappy();
    onCry.Invoke();
}

void BabyAnimation::Crawling() {
    Play(crawling);
    UpdatePostureOffset(BabyPosture::Crawling);
    RestartHappy();
    onStartCrawl.Invoke();
}

void BabyAnimation::Drawing() {
    Play(drawing);
    UpdatePostureOffset(BabyPosture::Crawling);
}

void BabyAnimation::Sleep() {
    Play(sleep);
    UpdatePostureOffset(BabyPosture::Sleep);
    CancelHappy();
}

void BabyAnimation::UpdatePostureOffset(BabyPosture posture) {
    // Recorded even without a model, because Happy() picks its clip by this value when the wait is
    // over.
    _currentPosture = posture;
    if (engine::Transform* model = modelContainer.get()) {
        switch (posture) {
            case BabyPosture::Lying:
            case BabyPosture::Sleep:
                model->SetLocalPosition({0, 0, kPostureShift});
                break;
            case BabyPosture::Sitting:
                model->SetLocalPosition({0, 0, 0});
                break;
            case BabyPosture::Crawling:
                model->SetLocalPosition({0, 0, -kPostureShift});
                break;
            case BabyPosture::None:
                break;
        }
    }
    onChangePosture.Invoke(posture);
}

void BabyAnimation::CancelHappy() {
    if (_happyCrt) StopRoutine(_happyCrt);
    // Cleared along with the stop, so HappyRuns() turns false and a second cancel finds nothing to
    // stop.
    _happyCrt = {};
}

void BabyAnimation::RestartHappy() {
    // Drops a countdown still pending, so repeated idle calls start the wait afresh instead of
    // stacking routines.
    CancelHappy();
    if (isActiveAndEnabled()) _happyCrt = StartRoutine(Happy());
}

engine::Routine BabyAnimation::Happy() {
    co_await Yielders::Get(static_cast<float>(engine::Random::Range(3, 6)));
    // Cleared before the clip and the event: a CancelHappy() reached from them would otherwise
    // stop the routine it is running in.
    _happyCrt = {};
    // Reads the posture after the wait, not at its start. In other postures, or without a happy
    // clip, only onHappy fires and no new countdown begins.
    if (_currentPosture == BabyPosture::Sitting && sitHappy.get())
        Action(sitHappy, true, [this] { SitIdle(); });
    else if (_currentPosture == BabyPosture::Lying && lieHappy.get())
        Action(lieHappy, true, [this] { LieIdle(); });
    onHappy.Invoke();
}

void BabyAnimation::Reflect(engine::Fields& f) {
    CharacterAnimationBase::Reflect(f);
    f("modelContainer", modelContainer)("onChangePosture", onChangePosture)("onIdle", onIdle)(
        "onHappy", onHappy)("onCry", onCry)("onStartCrawl", onStartCrawl);
    f("sitIdle", sitIdle)("sitCry", sitCry)("lieIde", lieIde)("lieCry", lieCry)(
        "lieHappy", lieHappy)("sitHappy", sitHappy)("crawling", crawling)("sitDrink", sitDrink)(
        "lieDrink", lieDrink)("drawing", drawing)("sleep", sleep);
}

LUMORA_REGISTER_COMPONENT(BabyAnimation);

}  // namespace game

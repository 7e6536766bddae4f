/*
 * Keeps the list of current touches, a copy of the primary one and the run of quick taps.
 * BeginFrame must come first in a frame: it drops touches that have ended and clears the deltas,
 * after which Began, Moved, Ended and Canceled apply that frame's events. SyncPrimary copies a
 * changed touch into primary_ as long as primaryId_ still names it.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace engine {

Touchscreen* Touchscreen::current() {
    InputSystem* input = InputSystem::Find();
    return input ? input->touchscreen() : nullptr;
}

const Touch* Touchscreen::FindTouch(int touchId) const {
    for (const auto& t : touches_) {
        if (t.touchId == touchId) return &t;
    }
    return nullptr;
}

Touch* Touchscreen::FindLive(int touchId) {
    for (auto& t : touches_) {
        if (t.touchId == touchId && t.inProgress()) return &t;
    }
    return nullptr;
}

void Touchscreen::SyncPrimary(const Touch& touch) {
    if (touch.touchId == primaryId_) primary_ = touch;
}

void Touchscreen::BeginFrame() {
    // Ended and canceled touches stay listed until here, so readers can see the final phase for
    // the rest of that frame.
    std::erase_if(touches_, [](const Touch& t) { return !t.inProgress(); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vector2{0, 0};
    }
    if (primaryId_ >= 0) {
        primary_.phase = TouchPhase::Stationary;
    } else {
        primary_.phase = TouchPhase::None;
    }
    primary_.delta = Vector2{0, 0};
    press_.BeginFrame();
}

bool Touchscreen::Began(int touchId, Vector2 position, double now) {
    if (FindLive(touchId)) return false;
    const int live = static_cast<int>(std::count_if(touches_.begin(), touches_.end(),
                                                    [](const Touch& t) { return t.inProgress(); }));
    if (live >= kMaxTouches) return false;
    // A finger that lifted this frame may come down again under the same id.
    std::erase_if(touches_, [touchId](const Touch& t) { return t.touchId == touchId; });

    Touch t;
    t.touchId = touchId;
    t.phase = TouchPhase::Began;
    t.position = t.startPosition = position;
    t.startTime = now;
    // The new finger takes over the count of the run, and Ended adds one if it is a tap too. A tap
    // that ended at 1.0 with count 1, then a finger down nearby at 1.5, gives 0.5 <= 0.75: it
    // starts at 1 and ends as 2.
    const bool inRun = now - lastTapTime_ <= multiTapDelay &&
                       glm::length(position - lastTapPosition_) <= tapRadius;
    t.tapCount = inRun ? lastTapCount_ : 0;
    touches_.push_back(t);

    // After the primary lifts, primaryId_ is -1 but live is not 0 while another finger remains, so
    // no new primary is chosen.
    if (live == 0 && primaryId_ < 0) {
        primaryId_ = touchId;
        primary_ = t;
        press_.Press();
    }
    return true;
}

bool Touchscreen::Moved(int touchId, Vector2 position) {
    Touch* t = FindLive(touchId);
    if (!t) return false;
    t->delta += position - t->position;
    t->position = position;
    // Began outlasts moves in the same frame; otherwise readers could miss the start of the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    SyncPrimary(*t);
    return true;
}

bool Touchscreen::Ended(int touchId, Vector2 position, double now) {
    Touch* t = FindLive(touchId);
    if (!t) return false;
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
    const bool tap =
        now - t->startTime <= tapTime && glm::length(position - t->startPosition) <= tapRadius;
    if (tap) {
        t->tapCount += 1;
        lastTapCount_ = t->tapCount;
        lastTapTime_ = now;
        lastTapPosition_ = position;
    } else {
        // A long press or a swipe ends the run.
        t->tapCount = 0;
        lastTapCount_ = 0;
        lastTapTime_ = -1e9;
    }
    // Must run before primaryId_ is cleared, or primary_ would never show the Ended phase.
    SyncPrimary(*t);
    if (touchId == primaryId_) {
        primaryId_ = -1;
        press_.Release();
    }
    return true;
}

bool Touchscreen::Canceled(int touchId) {
    Touch* t = FindLive(touchId);
    if (!t) return false;
    t->phase = TouchPhase::Canceled;
    SyncPrimary(*t);
    if (touchId == primaryId_) {
        primaryId_ = -1;
        press_.Release();
    }
    return true;
}

}  // namespace engine

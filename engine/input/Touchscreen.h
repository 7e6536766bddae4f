// The touch screen, when one is present (Touchscreen::current() is null otherwise).
//
// The primary touch is the finger that went down while no other was on the screen; it stays
// primary until it lifts, and no other finger takes over until every finger has lifted.
// A touch that ends within tapTime of its start, no farther than tapRadius from where it began,
// is a tap; taps less than multiTapDelay apart and within tapRadius of each other count up.
#pragma once

#include <span>
#include <vector>

#include "engine/input/ButtonControl.h"
#include "engine/input/Touch.h"

namespace engine {

class Touchscreen {
public:
    static constexpr int kMaxTouches = 10;

    // The current world's touch screen, or null.
    static Touchscreen* current();

    // The primary touch; its position stays where it last was between touches.
    const Touch& primaryTouch() const { return primary_; }
    // Held while the primary touch is on the screen.
    const ButtonControl& press() const { return press_; }
    Vector2 position() const { return primary_.position; }
    Vector2 delta() const { return primary_.delta; }
    // The fingers on the screen plus those that lifted during this frame, oldest first.
    std::span<const Touch> touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Null when no such touch is on the screen or lifted this frame.
    const Touch* FindTouch(int touchId) const;

    float tapTime = 0.2f;
    float tapRadius = 10;
    float multiTapDelay = 0.75f;

    // Input system side; `now` is the unscaled time of the frame. Each returns false (and
    // changes nothing) for a touch id that does not fit: a second Began of a finger on the
    // screen, a move or end of one that is not, or an eleventh finger.
    void BeginFrame();
    bool Began(int touchId, Vector2 position, double now);
    bool Moved(int touchId, Vector2 position);
    bool Ended(int touchId, Vector2 position, double now);
    bool Canceled(int touchId);

private:
    Touch* FindLive(int touchId);
    void SyncPrimary(const Touch& touch);

    std::vector<Touch> touches_;
    Touch primary_;
    int primaryId_ = -1;  // while the primary touch is on the screen
    ButtonControl press_;
    Vector2 lastTapPosition_{0, 0};
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
};

}  // namespace engine

/*
 * Feeds made-up events to the keyboard, mouse and touchscreen and checks what the devices report.
 * The tests keep one rhythm: queue events through the injector, step the world a frame so that
 * they are applied, then read the device through its static current() or the Input facade. Press
 * and release flags, deltas, scroll and touch phases describe a single frame, while held state and
 * position last until something changes them. The fixture gives each test a fresh world, so
 * devices made by one test do not reach the next.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    // One-frame flags are gone after the next step, so a check has to follow directly on the
    // Frame() that applies its events.
    void Frame() { world.StepFrames(1); }

    // Declared before the injector because members are built in order and `in` is constructed from
    // the world.
    engine::testing::TestWorld world;
    InputInjector in{world};
};

// The three flags are independent. A tap within a frame is {true, true, false}; a release followed
// by a new press is {true, true, true}, with `held` telling how the frame ended.
struct ButtonFrame {
    bool pressed, released, held;
};

// A failure is reported at the lines in here, so `when` goes into the message to tell which call
// it came from.
void ExpectButton(const ButtonControl& b, ButtonFrame want, const char* when) {
    EXPECT_EQ(b.wasPressedThisFrame(), want.pressed) << when;
    EXPECT_EQ(b.wasReleasedThisFrame(), want.released) << when;
    EXPECT_EQ(b.isPressed(), want.held) << when;
}

TEST_F(DeviceTest, APressAndAReleaseInTwoFramesAnswerOnEachFrame) {
    in.KeyDown(Key::Space);
    Frame();
    // ASSERT ends the test here, since the lines below dereference the pointer.
    ASSERT_NE(Keyboard::current(), nullptr);
    ExpectButton(Keyboard::current()->key(Key::Space), {true, false, true}, "press frame");
    Frame();
    ExpectButton(Keyboard::current()->key(Key::Space), {false, false, true}, "held frame");
    in.KeyUp(Key::Space);
    Frame();
    ExpectButton(Keyboard::current()->key(Key::Space), {false, true, false}, "release frame");
    Frame();
    ExpectButton(Keyboard::current()->key(Key::Space), {false, false, false}, "after");
    EXPECT_FALSE(Keyboard::current()->IsPressed(Key::W));
}

TEST_F(DeviceTest, APressAndAReleaseInOneFrameCountAsBoth) {
    // Both events wait in the queue for the same step. Comparing the button state at the two frame
    // ends would show up and up, and the tap would be lost.
    in.MouseButtonDown(MouseButton::Left);
    in.MouseButtonUp(MouseButton::Left);
    Frame();
    ExpectButton(Mouse::current()->leftButton(), {true, true, false}, "tap frame");

    // Release, press again: both happened and the button ends down.
    in.MouseButtonDown(MouseButton::Right);
    // Stepping here puts the button down first, so the next frame begins held and its up and down
    // are a real release and a real press.
    Frame();
    in.MouseButtonUp(MouseButton::Right);
    in.MouseButtonDown(MouseButton::Right);
    Frame();
    ExpectButton(Mouse::current()->rightButton(), {true, true, true}, "re-press frame");
}

TEST_F(DeviceTest, KeyRepeatIsNoNewPress) {
    in.KeyDown(Key::A);
    Frame();
    // A second down with no up in between finds the key already down, so the pressed flag stays
    // false and the key stays held.
    in.KeyDown(Key::A);
    Frame();
    ExpectButton(Keyboard::current()->key(Key::A), {false, false, true}, "repeat");
}

TEST_F(DeviceTest, EventsQueuedDuringAFrameCountForTheNext) {
    Frame();
    in.KeyDown(Key::E);
    ASSERT_NE(Keyboard::current(), nullptr);  // the first event brings the device
    EXPECT_FALSE(Keyboard::current()->IsPressed(Key::E));
    Frame();
    EXPECT_TRUE(Keyboard::current()->WasPressedThisFrame(Key::E));
}

TEST_F(DeviceTest, MouseDeltaAndScrollAddUpPerFrame) {
    // Applied in its own frame to fix the starting point (100, 100) from which the next frame's
    // delta is measured.
    in.MouseMove({100, 100});
    Frame();
    in.MouseMove({110, 95});
    in.MouseMove({130, 90});
    // A relative move counts from the last queued position, not from the last applied one: (130,
    // 90) + (5, 5) = (135, 95).
    in.MouseMoveBy({5, 5});
    in.MouseScroll({0, 1});
    in.MouseScroll({0, 2});
    Frame();
    const Mouse* m = Mouse::current();
    EXPECT_EQ(m->position(), Vector2(135, 95));
    // The delta spans the whole frame: (135, 95) - (100, 100) = (35, -5). The two scroll events
    // are summed in the same way, 1 + 2 = 3.
    EXPECT_EQ(m->delta(), Vector2(35, -5));
    EXPECT_EQ(m->scroll(), Vector2(0, 3));
    Frame();
    EXPECT_EQ(m->position(), Vector2(135, 95));
    EXPECT_EQ(m->delta(), Vector2(0, 0));
    EXPECT_EQ(m->scroll(), Vector2(0, 0));
}

TEST_F(DeviceTest, TouchPhasesFollowTheFinger) {
    in.TouchBegan(3, {10, 10});
    Frame();
    const Touchscreen* t = Touchscreen::current();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->touchCount(), 1);
    EXPECT_EQ(t->touches()[0].phase, TouchPhase::Began);
    // A frame without an event for the finger turns Began into Stationary; the touch stays in the
    // list.
    Frame();
    EXPECT_EQ(t->touches()[0].phase, TouchPhase::Stationary);
    in.TouchMoved(3, {20, 15});
    Frame();
    EXPECT_EQ(t->touches()[0].phase, TouchPhase::Moved);
    // The delta is (20, 15) - (10, 10), while startPosition keeps the point where the finger went
    // down.
    EXPECT_EQ(t->touches()[0].delta, Vector2(10, 5));
    EXPECT_EQ(t->touches()[0].startPosition, Vector2(10, 10));
    in.TouchEnded(3, {20, 15});
    // An ended touch is still listed for this one frame, so that readers can see the Ended phase,
    // and is gone after the next step.
    Frame();
    EXPECT_EQ(t->touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(t->touchCount(), 0);

    // A touch that begins and is canceled between two steps still gets its one frame in the list,
    // with the last phase, and the press control reports both edges.
    in.TouchBegan(4, {1, 1});
    in.TouchCanceled(4);
    Frame();
    ASSERT_EQ(t->touchCount(), 1);
    EXPECT_EQ(t->touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(t->press().wasPressedThisFrame());
    EXPECT_TRUE(t->press().wasReleasedThisFrame());
}

TEST_F(DeviceTest, PrimaryTouchIsTheFirstFingerUntilAllLift) {
    in.TouchBegan(0, {100, 100});
    in.TouchBegan(1, {500, 500});
    Frame();
    const Touchscreen* t = Touchscreen::current();
    EXPECT_EQ(t->primaryTouch().touchId, 0);
    EXPECT_TRUE(t->press().wasPressedThisFrame());
    EXPECT_EQ(t->position(), Vector2(100, 100));

    // The primary finger lifts at a new point, and the position follows it to (120, 100). Finger 1
    // moves in the same frame but has no influence on it.
    in.TouchEnded(0, {120, 100});
    in.TouchMoved(1, {520, 500});
    Frame();
    EXPECT_TRUE(t->press().wasReleasedThisFrame());
    EXPECT_EQ(t->primaryTouch().phase, TouchPhase::Ended);
    EXPECT_EQ(t->position(), Vector2(120, 100));

    // A new finger while the second is still down does not become primary...
    in.TouchBegan(2, {300, 300});
    Frame();
    EXPECT_FALSE(t->press().isPressed());
    EXPECT_EQ(t->primaryTouch().phase, TouchPhase::None);
    EXPECT_EQ(t->position(), Vector2(120, 100));  // ...and the position stays

    // Once both remaining fingers are up, the next one to land becomes primary, whatever its id.
    in.TouchEnded(1, {520, 500});
    in.TouchEnded(2, {300, 300});
    Frame();
    in.TouchBegan(5, {7, 8});
    Frame();
    EXPECT_EQ(t->primaryTouch().touchId, 5);
    EXPECT_TRUE(t->press().isPressed());
}

TEST_F(DeviceTest, QuickTapsAtOnePlaceCountUp) {
    // Reads the count on the release frame, while the ended touch is still at index 0. One more
    // step would empty the list.
    auto tap = [&](Vector2 at) {
        in.TouchBegan(0, at);
        Frame();
        in.TouchEnded(0, at);
        Frame();
        return Touchscreen::current()->touches()[0].tapCount;
    };
    EXPECT_EQ(tap({50, 50}), 1);
    // Two units to the side still counts as the same place, so the run goes on.
    EXPECT_EQ(tap({52, 50}), 2);
    EXPECT_EQ(tap({300, 50}), 1);  // elsewhere: a new run

    // Held too long: no tap.
    in.TouchBegan(0, {300, 50});
    world.StepFrames(30);
    in.TouchEnded(0, {300, 50});
    Frame();
    EXPECT_EQ(Touchscreen::current()->touches()[0].tapCount, 0);
}

TEST_F(DeviceTest, TouchEventsThatDoNotFitAreDroppedWithAWarning) {
    Log::ClearRecent();
    in.TouchMoved(9, {1, 1});
    in.TouchBegan(1, {1, 1});
    in.TouchBegan(1, {2, 2});
    Frame();
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "touch 9 is not on the screen"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "touch 1 began again"));
    ASSERT_EQ(Touchscreen::current()->touchCount(), 1);
    // The first begin stands: the second one for the same id does not move the touch to (2, 2).
    EXPECT_EQ(Touchscreen::current()->touches()[0].position, Vector2(1, 1));

    // Touch 1 is still down, so these begins ask for one more touch than fits. Ids from 10 up keep
    // clear of it.
    for (int id = 10; id < 10 + Touchscreen::kMaxTouches; ++id)
        in.TouchBegan(id, {0, 0});
    Frame();
    EXPECT_EQ(Touchscreen::current()->touchCount(), Touchscreen::kMaxTouches);
}

TEST_F(DeviceTest, DevicesAreAbsentUntilTheyReportOrAreAdded) {
    EXPECT_EQ(Keyboard::current(), nullptr);
    EXPECT_EQ(Mouse::current(), nullptr);
    EXPECT_EQ(Touchscreen::current(), nullptr);
    // With no device present the facade answers with rest values, so callers need no null check of
    // their own.
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::None);

    InputSystem& input = *in.system();
    input.AddTouchscreen();
    // An added device is current at once, without a step, and brings no other kind with it.
    EXPECT_NE(Touchscreen::current(), nullptr);
    EXPECT_EQ(Mouse::current(), nullptr);

    // A device removed with events queued: the events are dropped.
    in.MouseButtonDown();
    input.RemoveMouse();
    Frame();
    // The queued button event must not bring the removed mouse back when the frame is applied.
    EXPECT_EQ(Mouse::current(), nullptr);
}

TEST_F(DeviceTest, TheFacadeReadsTheCurrentDevices) {
    in.KeyDown(Key::W);
    in.MouseMove({4, 5});
    in.MouseButtonDown(MouseButton::Middle);
    in.TouchBegan(0, {9, 9});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Middle));
    EXPECT_EQ(Input::mousePosition(), Vector2(4, 5));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Index 1 is past the single touch; the facade returns a touch with phase None for it.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::None);
}

TEST(InputWorlds, EachWorldHasItsOwnDevices) {
    engine::testing::TestWorld outer;
    InputInjector(outer).KeyDown(Key::Q);
    outer.StepFrames(1);
    {
        engine::testing::TestWorld inner;
        // The inner world is the current one while it lives, so the keyboard of the outer world is
        // out of sight.
        EXPECT_EQ(Keyboard::current(), nullptr);
    }
    // Leaving the scope makes the outer world current again, with its keyboard and the held key
    // unchanged.
    ASSERT_NE(Keyboard::current(), nullptr);
    EXPECT_TRUE(Keyboard::current()->IsPressed(Key::Q));
}

}  // namespace

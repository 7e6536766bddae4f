/*
 * Tests the injector itself: which control paths and values it accepts, what it refuses, and what
 * listeners hear while events are being queued. Accepted input goes into the input system's queue
 * and reaches the devices at the next frame step, whereas the pointerQueued and typedQueued
 * announcements fire during the injecting call. Refused input returns false, leaves a warning in
 * the log and adds nothing to the queue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

using namespace engine;

namespace {

class InjectorTest : public ::testing::Test {
protected:
    void Frame() { world.StepFrames(1); }

    engine::testing::TestWorld world;
    InputInjector in{world};
};

TEST_F(InjectorTest, PathsReachTheirDevices) {
    EXPECT_TRUE(in.Press("<Keyboard>/w"));
    EXPECT_TRUE(in.Press("<Mouse>/rightButton"));
    EXPECT_TRUE(in.SetValue("<Mouse>/position", Vector2{40, 30}));
    EXPECT_TRUE(in.AddDelta("<Mouse>/scroll", Vector2{0, -1}));
    // Set ahead of the press, so the touch begins at (5, 6).
    EXPECT_TRUE(in.SetValue("<Touchscreen>/primaryTouch/position", Vector2{5, 6}));
    EXPECT_TRUE(in.Press("<Touchscreen>/primaryTouch/press"));
    Frame();
    EXPECT_TRUE(Keyboard::current()->WasPressedThisFrame(Key::W));
    EXPECT_TRUE(Mouse::current()->rightButton().isPressed());
    EXPECT_EQ(Mouse::current()->position(), Vector2(40, 30));
    EXPECT_EQ(Mouse::current()->scroll(), Vector2(0, -1));
    EXPECT_TRUE(Touchscreen::current()->press().wasPressedThisFrame());
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(5, 6));

    // The new position and the release fall into one frame, and the ended touch reports (8, 6) as
    // the point where it lifted.
    EXPECT_TRUE(in.SetValue("<Touchscreen>/primaryTouch/position", Vector2{8, 6}));
    EXPECT_TRUE(in.Release("<Touchscreen>/primaryTouch/press"));
    // Writing 0 to a key by its path counts as letting it go, just like Release().
    EXPECT_TRUE(in.SetValue("<Keyboard>/w", 0.0f));
    Frame();
    EXPECT_EQ(Touchscreen::current()->primaryTouch().phase, TouchPhase::Ended);
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(8, 6));
    EXPECT_TRUE(Keyboard::current()->WasReleasedThisFrame(Key::W));
}

TEST_F(InjectorTest, BadInputIsRefusedAndNothingIsQueued) {
    Log::ClearRecent();
    const float nan = std::nanf("");
    EXPECT_FALSE(in.Press("Keyboard/space"));
    // The path names a real control, but a position is a vector and cannot be pressed.
    EXPECT_FALSE(in.Press("<Mouse>/position"));
    EXPECT_FALSE(in.SetValue("<Gamepad>/leftStick", Vector2{nan, 0}));
    EXPECT_FALSE(in.MoveStick(Vector2{INFINITY, 0}));
    EXPECT_FALSE(in.MouseMove(Vector2{0, nan}));
    EXPECT_FALSE(in.TouchBegan(0, Vector2{nan, nan}));
    EXPECT_FALSE(in.AddDelta("<Keyboard>/space", Vector2{1, 0}));
    // Look refuses an empty second argument as well as one with a space in it.
    EXPECT_FALSE(in.Look(Vector2{1, 0}, ""));
    EXPECT_FALSE(in.Look(Vector2{1, 0}, "two words"));
    // The count proves that the refusals came before queueing; checking the return values alone
    // would not show that.
    EXPECT_EQ(in.system()->queuedCount(), 0u);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "does not begin with a <Layout>"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "'<Mouse>/position' is not a button"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "not a finite value"));
}

// A plain TEST, because the fixture would create a world. The ASSERT makes sure that none is
// current.
TEST(InjectorWithoutWorld, RefusesEverything) {
    ASSERT_EQ(World::Current(), nullptr);
    Log::ClearRecent();
    InputInjector in;
    EXPECT_EQ(in.system(), nullptr);
    EXPECT_FALSE(in.Press("<Keyboard>/space"));
    // The injector must survive this call with no system behind it; the warning in the log is what
    // gets checked.
    in.KeyDown(Key::A);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "there is no world"));
}

TEST_F(InjectorTest, PointerEventsAreAnnouncedAsTheyAreQueued) {
    std::vector<std::string> heard;
    in.system()->pointerQueued.Add(this, [&](const PointerInput& p) {
        // Each entry reads "action pointerId x,y", with the coordinates cut to whole numbers.
        heard.push_back(std::to_string(static_cast<int>(p.action)) + " " +
                        std::to_string(p.pointerId) + " " + std::to_string(int(p.position.x)) +
                        "," + std::to_string(int(p.position.y)));
    });
    in.MouseMove({10, 20});
    in.MouseButtonDown();
    in.MouseMoveBy({5, 0});
    in.MouseButtonUp();
    in.TouchBegan(2, {7, 7});
    in.KeyDown(Key::A);  // not a pointer
    // No frame has been stepped, so the list was filled by the queueing calls alone. The mouse
    // reports as pointer -1 and a touch under its own id. The relative move arrives already
    // resolved: 10 + 5 gives "2 -1 15,20".
    EXPECT_EQ(heard, (std::vector<std::string>{"2 -1 10,20", "0 -1 10,20", "2 -1 15,20",
                                               "1 -1 15,20", "0 2 7,7"}));
}

TEST_F(InjectorTest, TypingIsAnnouncedInOrderWithPointersAndRepeatsPressNothing) {
    std::vector<std::string> heard;
    in.system()->pointerQueued.Add(this, [&](const PointerInput& p) {
        heard.push_back("pointer " + std::to_string(static_cast<int>(p.action)));
    });
    in.system()->typedQueued.Add(this, [&](const TypedInput& t) {
        // Empty text marks a typed key; otherwise the entry carries the text itself.
        heard.push_back(t.text.empty() ? "key " + KeyControlName(t.key) + (t.repeat ? " again" : "")
                                       : "text " + t.text);
    });
    in.TouchBegan(0, {7, 7});
    in.TouchEnded(0, {7, 7});
    EXPECT_TRUE(in.TypeText("Anna"));
    in.KeyDown(Key::Backspace);
    in.KeyRepeat(Key::Backspace);
    in.KeyUp(Key::Backspace);  // a release types nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"pointer 0", "pointer 1", "text Anna",
                                               "key backspace", "key backspace again"}));
    Frame();
    // Down, repeat and up were all queued before this step, so the frame shows both a press and a
    // release.
    EXPECT_TRUE(Keyboard::current()->WasPressedThisFrame(Key::Backspace));
    EXPECT_TRUE(Keyboard::current()->WasReleasedThisFrame(Key::Backspace));

    // A repeat of a held key is no new press for the keyboard or its actions.
    in.KeyDown(Key::Delete);
    // The press gets a frame of its own, so that the repeat stands alone in the next one and a
    // false press would show.
    Frame();
    in.KeyRepeat(Key::Delete);
    Frame();
    EXPECT_TRUE(Keyboard::current()->IsPressed(Key::Delete));
    EXPECT_FALSE(Keyboard::current()->WasPressedThisFrame(Key::Delete));

    Log::ClearRecent();
    // Comparing with the count taken just before keeps the check independent of what is already
    // queued.
    const std::size_t queued = in.system()->queuedCount();
    EXPECT_FALSE(in.TypeText(""));
    EXPECT_EQ(in.system()->queuedCount(), queued);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "typed text refused: it is empty"));
}

}  // namespace

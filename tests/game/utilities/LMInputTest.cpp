/*
 * Tests the static pointer queries that merge mouse and touch screen into one set of answers:
 * pressed this frame, released this frame, held, and position. Input is queued through an injector
 * and takes effect when the world steps a frame, so each check follows a Frame() call. The cases
 * go from no world at all, through each device alone, to both together, where a press on either
 * device counts but the position comes from the touch screen.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "game/utilities/LMInput.h"

using engine::Vector2;
using game::LMInput;

namespace {

struct Answers {
    bool down, up, held;
};

// The text in when is printed with a failure, since several checks in one test share this helper
// and its line numbers would not tell them apart.
void Expect(Answers want, const char* when) {
    EXPECT_EQ(LMInput::IsMouseDown(), want.down) << when;
    EXPECT_EQ(LMInput::IsMouseUp(), want.up) << when;
    EXPECT_EQ(LMInput::IsMouseHeld(), want.held) << when;
}

class LMInputTest : public ::testing::Test {
protected:
    void Frame() { world.StepFrames(1); }

    engine::testing::TestWorld world;
    // Declared after world because it is built from it; members are initialised in declaration
    // order.
    engine::InputInjector in{world};
};

// A plain TEST without the fixture, so no TestWorld is created by it and the queries must cope
// with having none.
TEST(LMInputNoWorld, AnswersNoInput) {
    Expect({false, false, false}, "no world");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(0, 0));
}

TEST_F(LMInputTest, WithNeitherDeviceAllAnswersAreNoAndThePositionIsZero) {
    Frame();
    Expect({false, false, false}, "no device");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(0, 0));
}

TEST_F(LMInputTest, TheMouseLeftButtonAnswersAlone) {
    in.MouseMove({200, 300});
    in.MouseButtonDown(engine::MouseButton::Right);  // only the left button counts
    Frame();
    Expect({false, false, false}, "right button");
    in.MouseButtonDown();
    Frame();
    Expect({true, false, true}, "press frame");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(200, 300));
    Frame();
    Expect({false, false, true}, "held frame");
    in.MouseButtonUp();
    Frame();
    Expect({false, true, false}, "release frame");
}

TEST_F(LMInputTest, TheTouchScreenAnswersAlone) {
    in.TouchBegan(0, {40, 50});
    Frame();
    Expect({true, false, true}, "touch began");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(40, 50));
    in.TouchMoved(0, {45, 52});
    Frame();
    Expect({false, false, true}, "touch held");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(45, 52));
    in.TouchEnded(0, {45, 52});
    Frame();
    Expect({false, true, false}, "touch ended");
    Frame();
    Expect({false, false, false}, "after");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(45, 52));  // where the finger left
}

TEST_F(LMInputTest, WithBothDevicesAPressOnEitherCountsAndThePositionFollowsTheTouch) {
    in.system()->AddMouse();
    in.system()->AddTouchscreen();
    in.MouseMove({900, 900});
    in.TouchBegan(0, {10, 20});
    // The touch begins and ends before a single frame is stepped, so that frame reports both down
    // and up, yet not held because the finger has already left.
    in.TouchEnded(0, {10, 20});
    Frame();
    Expect({true, true, false}, "a tap on the screen");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(10, 20));

    in.MouseButtonDown();
    Frame();
    Expect({true, false, true}, "a mouse press");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(10, 20));  // not the mouse's

    // The touch down while the mouse is held: still held after the mouse lets go.
    in.TouchBegan(1, {30, 30});
    // Down comes from the new touch and up from the mouse button, both in the same frame; held
    // stays true because finger 1 is still on the screen.
    in.MouseButtonUp();
    Frame();
    Expect({true, true, true}, "touch down, mouse up");
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(30, 30));
}

TEST_F(LMInputTest, AScreenWithNoTouchYetGivesZeroEvenWithAMouse) {
    in.system()->AddTouchscreen();
    // The mouse has a real position of (5, 6), but once a touch screen exists the position is read
    // from it, and it has none to give yet.
    in.MouseMove({5, 6});
    Frame();
    EXPECT_EQ(LMInput::GetMousePosition(), Vector2(0, 0));
}

}  // namespace

/*
 * Tests the on-screen button, stick and touch pad, which turn pointer calls on components into
 * control values. A component writes to the control path it was given, a frame step applies the
 * value, and the test reads it back through an action, a device or a direct sample. Disabling a
 * component or its object must put its control back to rest, or the game would go on seeing it
 * held. The last test drives the same controls from a script, with no component in the scene.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/TouchPad.h"

using namespace engine;

namespace {

class OnScreenTest : public ::testing::Test {
protected:
    void Frame() { world.StepFrames(1); }
    // The parsed path is dereferenced unchecked, so pass well-formed paths only. A button reads as
    // (1, 0) when held and (0, 0) at rest.
    Vector2 Read(const char* path) {
        return world.GetSystem<InputSystem>().Sample(*ParseControlPath(path)).value;
    }

    engine::testing::TestWorld world;
};

TEST_F(OnScreenTest, AButtonHoldsItsControlFromPressToRelease) {
    auto* button = GameObject::Create("JumpButton")->AddComponent<OnScreenButton>();
    button->SetControlPath("<OnScreen>/jump");
    InputAction jump("Jump");
    jump.AddBinding("<OnScreen>/jump");
    jump.Enable();

    // One call is enough to hold the control: it stays down over the following frames until
    // Release().
    button->Press();
    Frame();
    EXPECT_TRUE(jump.WasPressedThisFrame());
    Frame();
    EXPECT_TRUE(jump.IsPressed());
    button->Release();
    Frame();
    EXPECT_TRUE(jump.WasReleasedThisFrame());

    // Press and release before a frame: still one press.
    button->Press();
    button->Release();
    Frame();
    EXPECT_TRUE(jump.WasPerformedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(OnScreenTest, AButtonMayDriveARealKey) {
    auto* button = GameObject::Create("Space")->AddComponent<OnScreenButton>();
    button->SetControlPath("<Keyboard>/space");
    button->Press();
    Frame();
    // The key event from the button created the keyboard, just as one from real hardware or the
    // injector would.
    ASSERT_NE(Keyboard::current(), nullptr);
    EXPECT_TRUE(Keyboard::current()->WasPressedThisFrame(Key::Space));
}

TEST_F(OnScreenTest, ADisabledButtonLetsGo) {
    GameObject* go = GameObject::Create("Eject");
    auto* button = go->AddComponent<OnScreenButton>();
    button->SetControlPath("<OnScreen>/eject");
    button->Press();
    Frame();
    EXPECT_EQ(Read("<OnScreen>/eject"), Vector2(1, 0));
    // Nobody calls Release() here, so deactivating the object has to let go of the control by
    // itself.
    go->SetActive(false);
    Frame();
    EXPECT_EQ(Read("<OnScreen>/eject"), Vector2(0, 0));
    button->Press();  // inactive: nothing
    Frame();
    EXPECT_EQ(Read("<OnScreen>/eject"), Vector2(0, 0));
}

TEST_F(OnScreenTest, AButtonWithoutAPathSaysSo) {
    Log::ClearRecent();
    auto* button = GameObject::Create("Nameless")->AddComponent<OnScreenButton>();
    button->Press();
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "'Nameless' has no control path"));
    // A refused press must not leave the button marked as pressed.
    EXPECT_FALSE(button->pressed());
}

struct StickCase {
    Vector2 drag;  // from where the finger went down
    Vector2 value;
};

TEST_F(OnScreenTest, TheStickHasADeadZoneAndARange) {
    auto* stick = GameObject::Create("Joystick")->AddComponent<OnScreenStick>();
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->movementRange = 100;
    stick->deadZone = 0.2f;
    // The value is the drag divided by the range, with its length cut to 1, and zero below the
    // dead zone. It is not rescaled past that edge: 20 of 100 gives 0.2. The last drag is 500 long
    // and is cut to (60, 80), giving (0.6, 0.8).
    const StickCase cases[] = {
        {{0, 10}, {0, 0}},           // inside the dead zone
        {{19, 0}, {0, 0}},           // still inside
        {{0, 20}, {0, 0.2f}},        // at its edge
        {{0, 50}, {0, 0.5f}},        // half the range
        {{-60, 80}, {-0.6f, 0.8f}},  // exactly the range
        {{0, -300}, {0, -1}},        // beyond: cut to the range
        {{300, 400}, {0.6f, 0.8f}},
    };
    stick->PointerDown({500, 200}, 7);
    for (const auto& c : cases) {
        // Drags are measured from the point of PointerDown, so the cases hold wherever the finger
        // lands.
        stick->PointerDrag(Vector2{500, 200} + c.drag, 7);
        Frame();
        const Vector2 got = Read("<Gamepad>/leftStick");
        EXPECT_NEAR(got.x, c.value.x, 1e-5f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(got.y, c.value.y, 1e-5f) << c.drag.x << "," << c.drag.y;
        EXPECT_LE(glm::length(stick->knobOffset()), 100.0f + 1e-3f);
    }
    EXPECT_NEAR(stick->knobOffset().x, 60, 1e-3f);  // the knob stops at the range

    // Another finger does not move it; letting go rests it.
    stick->PointerDrag({0, 0}, 8);
    stick->PointerUp(8);
    // Pointer 8 did not start the drag, so neither its move nor its release may touch the stick.
    EXPECT_TRUE(stick->dragging());
    stick->PointerUp(7);
    Frame();
    EXPECT_EQ(Read("<Gamepad>/leftStick"), Vector2(0, 0));
    EXPECT_EQ(stick->knobOffset(), Vector2(0, 0));
}

TEST_F(OnScreenTest, TheStickMovesItsHandleAndRestsWhenDisabled) {
    GameObject* go = GameObject::Create("Joystick");
    GameObject* knob = GameObject::Create("Knob", go->transform());
    auto* stick = go->AddComponent<OnScreenStick>();
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->handle = knob->transform();
    stick->PointerDown({0, 0});
    // The drag is 50 long. The knob follows it uncut and y reads 40 / 50 = 0.8, which together pin
    // the default range at 50.
    stick->PointerDrag({30, 40});
    EXPECT_EQ(knob->transform()->localPosition(), Vector3(30, 40, 0));
    Frame();
    EXPECT_NEAR(Read("<Gamepad>/leftStick").y, 0.8f, 1e-5f);
    stick->SetEnabled(false);
    Frame();
    EXPECT_EQ(Read("<Gamepad>/leftStick"), Vector2(0, 0));
    EXPECT_EQ(knob->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(stick->dragging());
}

TEST_F(OnScreenTest, ABadStickRangeSendsNothing) {
    auto* stick = GameObject::Create("Joystick")->AddComponent<OnScreenStick>();
    // A range of zero would mean dividing by zero; the stick answers with rest instead, as it does
    // for a drag that is not a number.
    stick->movementRange = 0;
    EXPECT_EQ(stick->ValueFor({10, 0}), Vector2(0, 0));
    stick->movementRange = 10;
    EXPECT_EQ(stick->ValueFor({NAN, 0}), Vector2(0, 0));
}

TEST_F(OnScreenTest, TheRotatePadGivesTheDragDeltaOncePerFrame) {
    auto* pad = GameObject::Create("LookPad")->AddComponent<TouchPad>();
    EXPECT_EQ(pad->axisName, "Rotate");
    pad->sensitivity = 0.5f;
    pad->PointerDown({100, 100}, 0);
    pad->PointerDrag({110, 96}, 0);
    pad->PointerDrag({130, 90}, 0);
    Frame();
    // The two drags add up to (30, -10) from the point of contact, and the sensitivity of 0.5
    // makes that (15, -5).
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(15, -5));
    Frame();  // no drag this frame
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(0, 0));
    pad->PointerDrag({132, 90}, 0);
    Frame();
    // Counted from the last drag point, not from the start: 132 - 130 = 2, halved to 1.
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(1, 0));
    pad->PointerUp(0);
    // The finger is already up, so this drag is ignored.
    pad->PointerDrag({200, 200}, 0);
    Frame();
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(0, 0));
    EXPECT_EQ(TouchPad::GetAxis("Elsewhere"), Vector2(0, 0));
}

TEST_F(OnScreenTest, ScriptsDriveTheSameStickAndPadControls) {
    InputInjector in(world);
    InputAction move("Move", InputActionType::Value, InputValueType::Vector2);
    move.AddBinding("<Gamepad>/leftStick");
    move.Enable();
    EXPECT_TRUE(in.MoveStick({3, 4}));  // cut to length 1
    // Two calls within one frame add up to (4, 2). No pad exists here, so the "Rotate" axis does
    // not depend on a component and no pad sensitivity applies.
    EXPECT_TRUE(in.Look({2, 1}));
    EXPECT_TRUE(in.Look({2, 1}));
    Frame();
    EXPECT_NEAR(move.ReadValue<Vector2>().x, 0.6f, 1e-5f);
    EXPECT_NEAR(move.ReadValue<Vector2>().y, 0.8f, 1e-5f);
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(4, 2));
    Frame();
    EXPECT_EQ(TouchPad::GetAxis("Rotate"), Vector2(0, 0));
    EXPECT_NEAR(move.ReadValue<Vector2>().y, 0.8f, 1e-5f);  // the stick holds
}

}  // namespace

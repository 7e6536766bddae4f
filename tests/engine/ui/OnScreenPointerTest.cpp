/*
 * Checks that pointer events on a canvas reach on-screen controls through an OnScreenPointer on
 * the same game object. Each test builds its own world, queues touches, calls Process and then
 * reads the state of the control.
 */
#include "engine/ui/OnScreenPointer.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/TouchPad.h"

namespace engine {
namespace {

using uitest::UiWorld;

// The stick is centred on screen point (150, 150) and the pad covers x 400 to 800, so touches 0
// and 1 land on different controls. Their events are interleaved in one queue, and each control
// must follow its own finger.
TEST(OnScreenPointer, TouchesDriveTheStickAndThePadTogether) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* stickGo = UiWorld::Box(root, "Joystick", {-250, -150}, {200, 200})->gameObject();
    auto* stick = stickGo->AddComponent<OnScreenStick>();
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->movementRange = 50;
    auto* stickRelay = stickGo->AddComponent<OnScreenPointer>();
    auto* padGo = UiWorld::Box(root, "LookPad", {200, 0}, {400, 600})->gameObject();
    auto* pad = padGo->AddComponent<TouchPad>();
    padGo->AddComponent<OnScreenPointer>();
    int presses = 0;
    // The lambda captures the counter by reference, so presses must stay alive while events are
    // processed. The pad has its own relay, so its touch leaves the count at 1.
    stickRelay->onPointerDown().Add(stickRelay, [&] { ++presses; });

    ui.events->Pointer(PointerAction::Down, {150, 150}, 0);  // on the stick
    ui.events->Pointer(PointerAction::Down, {600, 300}, 1);  // on the pad
    // 25 units up from the press point, divided by a movement range of 50, gives a stick value of
    // 0.5 in y and 0 in x.
    ui.events->Pointer(PointerAction::Move, {150, 175}, 0);  // half the range up
    ui.events->Pointer(PointerAction::Move, {612, 303}, 1);
    ui.events->Process();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(stick->dragging());
    EXPECT_TRUE(pad->dragging());
    EXPECT_NEAR(stick->value().y, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->value().x, 0, 1e-4f);

    ui.events->Pointer(PointerAction::Up, {150, 175}, 0);
    ui.events->Pointer(PointerAction::Up, {612, 303}, 1);
    ui.events->Process();
    EXPECT_FALSE(stick->dragging());
    EXPECT_FALSE(pad->dragging());
    // Letting go brings the stick back to the centre instead of keeping its last value.
    EXPECT_EQ(stick->value(), Vector2(0, 0));
}

TEST(OnScreenPointer, AButtonIsHeldWhileThePointerIsDown) {
    UiWorld ui;
    RectTransform* root = ui.MakeCanvas()->rectTransform();
    auto* go = UiWorld::Box(root, "Jump", {0, 0}, {100, 100})->gameObject();
    auto* button = go->AddComponent<OnScreenButton>();
    button->SetControlPath("<OnScreen>/jump");
    go->AddComponent<OnScreenPointer>();
    ui.events->Pointer(PointerAction::Down, {400, 300}, 0);
    // The press is processed separately from the release. Queuing both before a single Process
    // would leave no moment at which the held state could be observed.
    ui.events->Process();
    EXPECT_TRUE(button->pressed());
    ui.events->Pointer(PointerAction::Up, {400, 300}, 0);
    ui.events->Process();
    EXPECT_FALSE(button->pressed());
}

}  // namespace
}  // namespace engine

/*
 * Checks that on-screen controls and an action embedded in a component can be authored in a scene
 * and work together. The scene is loaded into a test world, its fields are compared with the JSON,
 * and then presses are made and the world is stepped so that the actions see them. Thrower counts
 * how often its action was performed, which shows whether input arrived and whether a copied
 * object has an action of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputInjector.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/TouchPad.h"

using namespace engine;

namespace contentcontrols {

// A component that carries its own authored action, as a thrower's fire button does.
struct Thrower : Behaviour {
    InputAction fire;
    int thrown = 0;
    // Makes the action a field like any other, so its name and bindings come from the scene and go
    // along to copies. The counter is not listed, so a copy starts at 0.
    void Reflect(Fields& f) override { f("fire", fire); }
    // OnDisable undoes both steps. Remove needs the same object and method that Add was given here
    // to find the subscription.
    void OnEnable() override {
        // Subscribed before the action is enabled, so no performed event can come in between.
        fire.performed.Add(this, &Thrower::Throw);
        fire.Enable();
    }
    void OnDisable() override {
        fire.performed.Remove(this, &Thrower::Throw);
        fire.Disable();
    }
    void Throw(const InputAction::CallbackContext&) { ++thrown; }
};
LUMORA_REGISTER_COMPONENT(Thrower);

// The jump button and the dart stand know nothing of each other; the shared path "<OnScreen>/jump"
// is their only link.
const char* kScene = R"({"objects": [
  {"id": "hud", "name": "Hud", "children": [
    {"id": "knob", "name": "Knob"},
    {"id": "stick", "name": "Joystick", "components": [
      {"type": "OnScreenStick", "controlPath": "<Gamepad>/leftStick", "movementRange": 80,
       "deadZone": 0.1, "handle": {"ref": "knob"}}]},
    {"id": "pad", "name": "LookPad", "components": [
      {"type": "TouchPad", "axisName": "Rotate", "sensitivity": 0.25}]},
    {"id": "jump", "name": "JumpButton", "components": [
      {"type": "OnScreenButton", "controlPath": "<OnScreen>/jump"}]}]},
  {"id": "dart", "name": "DartStand", "components": [
    {"type": "Thrower", "fire": {"name": "Fire", "bindings": [
      {"path": "<Mouse>/leftButton"}, {"path": "<OnScreen>/jump"}]}}]}]})";

TEST(ContentControls, OnScreenControlsAndEmbeddedActionsLoadFromAScene) {
    engine::testing::TestWorld world;
    world.content().AddFile("scenes/Hud.json", kScene);
    auto loaded = world.content().LoadObjects("scenes/Hud.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();

    auto* stick = GameObject::Find("Joystick")->GetComponent<OnScreenStick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->controlPath(), "<Gamepad>/leftStick");
    EXPECT_FLOAT_EQ(stick->movementRange, 80);
    EXPECT_FLOAT_EQ(stick->deadZone, 0.1f);
    // The file refers to the object knob, and the field receives that object's transform.
    EXPECT_EQ(stick->handle.get(), GameObject::Find("Knob")->transform());
    auto* pad = GameObject::Find("LookPad")->GetComponent<TouchPad>();
    ASSERT_NE(pad, nullptr);
    EXPECT_FLOAT_EQ(pad->sensitivity, 0.25f);

    auto* thrower = GameObject::Find("DartStand")->GetComponent<Thrower>();
    ASSERT_NE(thrower, nullptr);
    ASSERT_EQ(thrower->fire.bindings().size(), 2u);
    // OnEnable has already run when LoadObjects returns, since nothing else enables the action.
    EXPECT_TRUE(thrower->fire.enabled());

    // The scene's button fires the thrower's action.
    auto* button = GameObject::Find("JumpButton")->GetComponent<OnScreenButton>();
    button->Press();
    world.StepFrames(1);
    EXPECT_EQ(thrower->thrown, 1);
    // Lets the button go and steps once more, so the counts further down come from the mouse
    // alone.
    button->Release();
    world.StepFrames(1);

    // A copy has its own action with the same bindings.
    GameObject* copy = Instantiate(GameObject::Find("DartStand"));
    auto* second = copy->GetComponent<Thrower>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->fire.bindings().size(), 2u);
    InputInjector(world).Tap("<Mouse>/leftButton");
    world.StepFrames(1);
    // One tap reaches both throwers: the first goes from 1 to 2 and the copy from 0 to 1. A shared
    // action or a copied counter would give other numbers.
    EXPECT_EQ(thrower->thrown, 2);
    EXPECT_EQ(second->thrown, 1);
}

TEST(ContentControls, ABadBindingInASceneIsALoadError) {
    engine::testing::TestWorld world;
    world.content().AddFile("scenes/Bad.json", R"({"objects": [
      {"id": "dart", "name": "DartStand", "components": [
        {"type": "Thrower", "fire": {"name": "Fire", "bindings": [{"path": "<Mouse>/lftButton"}]}}]}]})");
    auto loaded = world.content().LoadObjects("scenes/Bad.json", world.activeScene());
    ASSERT_FALSE(loaded.ok());
    // The place runs through the component's field into the action's own binding list, so an
    // author can find a typo inside an embedded action.
    EXPECT_NE(loaded.ErrorText().find("objects[0].components[0].fire.bindings[0]"),
              std::string::npos)
        << loaded.ErrorText();
    // A failed load leaves no object behind, not even the one whose name was read correctly.
    EXPECT_EQ(GameObject::Find("DartStand"), nullptr);
}

}  // namespace contentcontrols

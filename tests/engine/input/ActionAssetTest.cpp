/*
 * Loads input maps from JSON content and checks that their actions can be found, referenced and
 * driven, and that authoring mistakes are reported at their place. The content tests add a file to
 * a fresh world, load an asset by path, with #id picking one out of several, and then look at its
 * value or its errors. The first test also enables the maps, injects input and steps a frame
 * before it reads the actions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionReference.h"
#include "engine/input/InputInjector.h"

using namespace engine;

namespace {

// The reference stands before the asset it points at, so loading must cope with forward
// references; "#controls" without a file name means this same file. Both maps have an action named
// Jump, which makes the bare name ambiguous on purpose.
const char* kControls = R"({"assets": [
  {"id": "jumpRef", "type": "InputActionReference", "asset": {"asset": "#controls"},
   "action": "Player/Jump"},
  {"id": "controls", "type": "InputActionAsset", "maps": [
    {"name": "Player", "actions": [
      {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
        {"path": "<Gamepad>/leftStick"},
        {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s",
         "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
      {"name": "Jump", "bindings": [{"path": "<Keyboard>/space"}, {"path": "<OnScreen>/jump"}]}]},
    {"name": "UI", "actions": [{"name": "Jump", "bindings": [{"path": "<Keyboard>/j"}]}]}]}]})";

TEST(ActionAsset, MapsLoadFromContentAndWork) {
    engine::testing::TestWorld world;
    world.content().AddFile("input/Controls.json", kControls);
    auto loaded = world.content().Load<InputActionAsset>("input/Controls.json#controls");
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    InputActionAsset& controls = *loaded.value;
    ASSERT_EQ(controls.maps.size(), 2u);
    InputAction* move = controls.FindAction("Player/Move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->type(), InputActionType::Value);
    EXPECT_EQ(move->valueType(), InputValueType::Vector2);
    // A bare name goes to the first map that has it, and Player is listed before UI.
    EXPECT_EQ(controls.FindAction("Jump"), controls.FindAction("Player/Jump"));
    // Names are matched without regard to case, and the map name leads to the other Jump.
    EXPECT_EQ(controls.FindAction("ui/jump")->bindings()[0].path, "<Keyboard>/j");
    // An unknown action gives null, and so does an unknown map below.
    EXPECT_EQ(controls.FindAction("Player/Fly"), nullptr);
    EXPECT_EQ(controls.FindAction("Nowhere/Jump"), nullptr);

    auto ref = world.content().Load<InputActionReference>("input/Controls.json#jumpRef");
    ASSERT_TRUE(ref.ok()) << ref.ErrorText();
    // The two separate loads must end at the same action object, not at equal copies. That is why
    // enabling controls is enough for the reference used further down.
    EXPECT_EQ(ref.value->action(), controls.FindAction("Player/Jump"));

    controls.Enable();
    InputInjector in(world);
    // D is the right part of the 2DVector composite, so Move reads (1, 0) after the step.
    in.KeyDown(Key::D);
    in.Tap("<OnScreen>/jump");
    // Exactly one frame, because WasPerformedThisFrame asks only about the latest one.
    world.StepFrames(1);
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(1, 0));
    EXPECT_TRUE(ref.value->action()->WasPerformedThisFrame());
}

// The path must match an error's path exactly, while says need only occur somewhere in its
// message.
struct BadAsset {
    const char* json;
    const char* path;
    const char* says;
};

TEST(ActionAsset, AuthoringMistakesAreLoadErrorsAtTheirPlace) {
    // Besides bad paths, composites and types, the cases show two rules: names that differ only in
    // case, such as Jump and JUMP, count as duplicates and the error sits on the second one, and a
    // field that is not known, such as pth, is an error at its own place.
    const BadAsset cases[] = {
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Jump", "bindings": [{"path": "<Keyboard>/spacebar"}]}]}]})",
         "maps[0].actions[0].bindings[0]", "no key 'spacebar'"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Move", "bindings": [{"composite": "Dpad", "up": "<Keyboard>/w"}]}]}]})",
         "maps[0].actions[0].bindings[0]", "unknown composite 'Dpad'"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Move", "bindings": [{"composite": "2DVector", "up": "w"}]}]}]})",
         "maps[0].actions[0].bindings[0]", "up: control path 'w'"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Jump", "type": "Jumpy"}]}]})",
         "maps[0].actions[0].type", "expected"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Jump"}, {"name": "JUMP"}]}]})",
         "maps[0].actions[1]", "a second action named 'JUMP'"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P"}, {"name": "p"}]})", "maps[1]",
         "a second map named 'p'"},
        {R"({"type": "InputActionAsset", "maps": [{"name": "P", "actions": [
            {"name": "Jump", "bindings": [{"path": "<Keyboard>/space", "pth": 1}]}]}]})",
         "maps[0].actions[0].bindings[0].pth", ""},
    };
    for (const auto& c : cases) {
        // A new world for each case lets them all use the same file name.
        engine::testing::TestWorld world;
        world.content().AddFile("input/Bad.json", c.json);
        auto loaded = world.content().Load<InputActionAsset>("input/Bad.json");
        ASSERT_FALSE(loaded.ok()) << c.json;
        bool found = false;
        // Searches the whole list, so a mistake may report further errors without failing the
        // case.
        for (const auto& e : loaded.errors) {
            if (e.path == c.path && e.message.find(c.says) != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << "wanted " << c.path << ": " << c.says << "\ngot "
                           << loaded.ErrorText();
        EXPECT_EQ(loaded.errors.front().file, "input/Bad.json");
    }
}

TEST(ActionAsset, AReferenceToAMissingActionIsAnError) {
    engine::testing::TestWorld world;
    world.content().AddFile("input/Controls.json", kControls);
    // A reference into another file writes the file name in front of the #.
    world.content().AddFile("input/Refs.json", R"({"assets": [
        {"id": "fly", "type": "InputActionReference",
         "asset": {"asset": "input/Controls.json#controls"}, "action": "Player/Fly"}]})");
    auto ref = world.content().Load<InputActionReference>("input/Refs.json#fly");
    ASSERT_FALSE(ref.ok());
    // The controls file itself is in order, so the error belongs to the action field of the
    // reference that names Fly.
    EXPECT_EQ(ref.errors.front().path, "assets[0].action");
    EXPECT_NE(ref.ErrorText().find("no action 'Player/Fly'"), std::string::npos);
}

TEST(ActionAsset, AReferenceMayPointAtAnActionMadeInCode) {
    engine::testing::TestWorld world;
    // The reference gives back this very object and not a copy. Declared before ref, so it is
    // still there when ref is destroyed.
    InputAction fire("Fire");
    InputActionReference ref;
    EXPECT_EQ(ref.action(), nullptr);
    ref.Set(&fire);
    EXPECT_EQ(ref.action(), &fire);
}

}  // namespace

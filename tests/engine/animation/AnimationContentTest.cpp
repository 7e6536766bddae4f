/*
 * Loads animation assets and a scene from JSON text held in a test world, then runs them. The
 * scene's components point to a controller and a clip by file and id; the first test follows both
 * through to a state change, a clip event and the end of a played cue. The second loads a
 * controller that parses well but fails its validation.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {

// A character's vocabulary of actions, as the game's animation components hold them.
class ActionSet : public Behaviour {
public:
    // Filled from the "drink" key of the scene through Reflect; the names must agree.
    ClipCue drink;
    int chews = 0;
    void HandleChew() { ++chews; }
    void Reflect(Fields& f) override { f("drink", drink); }
};
// The scene names this component by its type, so the type must be registered before the scene can
// create it.
LUMORA_REGISTER_COMPONENT(ActionSet);
// A clip event carries only the name of a function, and this is what lets that name reach the
// method.
LUMORA_REGISTER_OPERATION(ActionSet, HandleChew);

namespace {

// The event sits at half of the clip. The transition to Walk has duration 0, so a single step is
// enough to complete it.
const char* kAnimations = R"({"assets": [
    {"id": "drink", "type": "AnimationClip", "length": 1.0,
     "events": [{"time": 0.5, "function": "HandleChew"}]},
    {"id": "player", "type": "AnimatorController",
     "parameters": [{"name": "IsMoving", "type": "Bool"},
                    {"name": "PickRightHand", "type": "Trigger"}],
     "layers": [{"name": "Base", "states": [
        {"name": "Idle", "motion": {"length": 2, "loop": true},
         "transitions": [{"destination": "Walk", "duration": 0,
                          "conditions": [{"mode": "If", "parameter": "IsMoving"}]}]},
        {"name": "Walk", "motion": {"length": 1, "loop": true}}]}]}]})";

// Speed 2 plays the clip of 1 s in 0.5 s.
const char* kScene = R"({"objects": [
    {"id": "mom", "name": "Mother", "components": [
        {"type": "Animator", "controller": {"asset": "anim/Player.json#player"}},
        {"type": "ClipPlayer"},
        {"type": "ActionSet",
         "drink": {"clip": {"asset": "anim/Player.json#drink"}, "fadeDuration": 0.1,
                   "speed": 2}}]}]})";

TEST(AnimationContent, ControllerAndCuesLoadAndRun) {
    testing::TestWorld world;
    // Both files are added before the load, as the scene refers to anim/Player.json.
    world.content().AddFile("anim/Player.json", kAnimations);
    world.content().AddFile("scenes/House.json", kScene);
    auto loaded = world.content().LoadObjects("scenes/House.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();

    // Looked up by the object's name, not by its id "mom".
    GameObject* mom = GameObject::Find("Mother");
    auto* animator = mom->GetComponent<Animator>();
    ASSERT_TRUE(animator->hasController());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetBool("IsMoving", true);
    world.Step(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    auto* actions = mom->GetComponent<ActionSet>();
    EXPECT_FLOAT_EQ(actions->drink.duration(), 0.5f);
    int ends = 0;
    mom->GetComponent<ClipPlayer>()->Play(actions->drink).SetOnEnd([&] { ++ends; });
    // 40 frames of 1/64 s make 0.625 s, longer than the cue's 0.5 s. The event falls at 0.25 s, so
    // one chew and one end are due, and the extra frames show that neither repeats.
    world.StepFrames(40, 1.0f / 64);
    EXPECT_EQ(actions->chews, 1);
    EXPECT_EQ(ends, 1);
}

// Loading succeeds although Equals does not fit a Float; the mismatch comes out only when Validate
// is called, as one problem naming the parameter.
TEST(AnimationContent, BadConditionTypeIsReported) {
    testing::TestWorld world;
    world.content().AddFile("anim/Bad.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Speed", "type": "Float"}],
        "layers": [{"name": "Base", "states": [{"name": "A"},
            {"name": "B", "transitions": [{"destination": "A",
                "conditions": [{"mode": "Equals", "parameter": "Speed", "threshold": 1}]}]}]}]})");
    auto asset = world.content().Load<AnimatorControllerAsset>("anim/Bad.json");
    ASSERT_TRUE(asset.ok()) << asset.ErrorText();
    const auto problems = asset.value->controller.Validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("does not fit Float parameter 'Speed'"), std::string::npos);
}

}  // namespace
}  // namespace engine

/*
 * Drives an AnimatorRuntime over a small two-layer controller and checks states, events, blends
 * and parameters as time is stepped by hand. PlayerController builds the graph from the helpers,
 * and the fixture binds it to a runtime, so a test sets parameters by name hash, runs some steps
 * and reads the state back. Fired events pile up in one vector for the whole test, so the expected
 * counts are running totals. The last two tests need no fixture: one damages a controller to check
 * its validation, the other pins the hash function.
 */
#include "engine/animation/AnimatorRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

AnimationEvent Ev(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    return e;
}

int H(const char* s) {
    return AnimatorStringToHash(s);
}

// The motion takes the state's name as well. Length is in seconds at speed 1, so a 0.8 s state
// reaches normalized time 1 after 0.8 s of updates.
AnimatorState MakeState(std::string name, float length, bool loop, float speed = 1) {
    AnimatorState s;
    s.name = std::move(name);
    s.motion.name = s.name;
    s.motion.length = length;
    s.motion.loop = loop;
    s.speed = speed;
    return s;
}

// Exit time is left at the type's default, so a transition that must wait for one, like the way
// back from Pick, is filled in by hand instead. With the default duration of 0 the switch
// completes within the update that fires it.
AnimatorStateTransition To(std::string dest, std::vector<AnimatorCondition> conds,
                           float duration = 0) {
    AnimatorStateTransition t;
    t.destination = std::move(dest);
    t.conditions = std::move(conds);
    t.duration = duration;
    return t;
}

// Idle (loop) <-> Walk on IsMoving; Pick on a trigger, back to Idle at its exit time.
AnimatorController PlayerController() {
    AnimatorController c;
    c.name = "Player";
    c.parameters = {
        {"IsMoving", AnimatorControllerParameterType::Bool},
        {"PickRightHand", AnimatorControllerParameterType::Trigger},
        {"HandPickIndex", AnimatorControllerParameterType::Int},
        {"MoveIndex", AnimatorControllerParameterType::Float},
    };
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState idle = MakeState("Idle", 1, true);
    // Event times are fractions of the clip. On this 1 s loop the fraction and the seconds are the
    // same number, so Blink falls at 0.5 s, 1.5 s, 2.5 s and so on.
    idle.motion.events = {Ev(0.5f, "Blink")};
    idle.transitions.push_back(To("Walk", {{AnimatorConditionMode::If, "IsMoving"}}, 0.2f));
    AnimatorState walk = MakeState("Walk", 0.8f, true);
    walk.transitions.push_back(To("Idle", {{AnimatorConditionMode::IfNot, "IsMoving"}}));
    AnimatorState pick = MakeState("Pick", 0.5f, false);
    AnimatorStateTransition back;
    back.destination = "Idle";
    back.hasExitTime = true;
    // Exit time is also a fraction of the clip: 1 on the 0.5 s Pick means the way back opens after
    // 0.5 s. It carries no condition, so time alone fires it.
    back.exitTime = 1;
    back.duration = 0.1f;
    pick.transitions.push_back(back);
    base.states = {idle, walk, pick};
    // Both conditions must hold in the same update: the trigger has to be set and the index has to
    // be 3. Being an any-state transition, it needs no entry in Idle or Walk.
    AnimatorStateTransition anyPick =
        To("Pick", {{AnimatorConditionMode::If, "PickRightHand"},
                    {AnimatorConditionMode::Equals, "HandPickIndex", 3}});
    base.anyStateTransitions.push_back(anyPick);
    c.layers.push_back(base);

    AnimatorControllerLayer face;
    face.name = "Face";
    // A weight other than 0 or 1 shows that the runtime takes it from the controller and not from
    // a fixed default.
    face.defaultWeight = 0.5f;
    face.states = {MakeState("Neutral", 1, true)};
    c.layers.push_back(face);
    return c;
}

struct Fixture : ::testing::Test {
    // Declared ahead of the runtime, which is given its address: members are destroyed in reverse
    // order, so the controller outlives the runtime.
    AnimatorController controller = PlayerController();
    AnimatorRuntime rt;
    std::vector<FiredAnimationEvent> fired;
    // SetController returns the list of problems it found, so an empty list means the graph built
    // above is valid. The tests that damage a controller make their own copy and runtime.
    void SetUp() override { EXPECT_TRUE(rt.SetController(&controller).empty()); }
    void Run(float seconds, float dt = 0.01f) {
        // Rounds instead of truncating, because a float quotient such as 0.49 / 0.01 may come out
        // just under 49 and would then lose a step.
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i)
            rt.Update(dt, fired);
    }
};

TEST_F(Fixture, StartsInDefaultStatesWithLayerWeights) {
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));
    // A state answers to its bare name and to the name qualified by its layer.
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Base.Idle"));
    EXPECT_TRUE(rt.GetCurrentStateInfo(1).IsName("Neutral"));
    EXPECT_FLOAT_EQ(rt.GetLayerWeight(1), 0.5f);
    EXPECT_EQ(rt.GetLayerIndex("Face"), 1);
    EXPECT_EQ(rt.GetLayerIndex("Nope"), -1);
}

TEST_F(Fixture, NamedEventOncePerLoopAtItsTime) {
    // 49 steps stop at 0.49 s, just short of Blink, and the next two cross 0.5 s. One more second
    // reaches 1.51 s and adds the event at 1.5 s; two more reach 3.51 s and add those at 2.5 s and
    // 3.5 s, which makes four.
    Run(0.49f);
    EXPECT_TRUE(fired.empty());
    Run(0.02f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].event->function, "Blink");
    EXPECT_EQ(fired[0].stateHash, H("Idle"));
    Run(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    Run(2.0f);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(Fixture, BoolTransitionBlendsThenLands) {
    EXPECT_EQ(rt.SetBool(H("IsMoving"), true), AnimatorResult::Ok);
    // The update that starts a transition leaves its progress at 0. Only the following ten steps
    // count, so 0.1 s of the 0.2 s blend reads 0.5, and 0.11 s more carries it past the end.
    rt.Update(0.01f, fired);
    EXPECT_TRUE(rt.IsInTransition(0));
    // While blending, the source is still the current state and the destination is the next one.
    // Walk becomes current only when the blend is over.
    EXPECT_TRUE(rt.GetNextStateInfo(0).IsName("Walk"));
    Run(0.1f, 0.01f);
    EXPECT_NEAR(rt.GetTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
    Run(0.11f, 0.01f);
    EXPECT_FALSE(rt.IsInTransition(0));
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Walk"));
    rt.SetBool(H("IsMoving"), false);
    rt.Update(0.01f, fired);  // zero-duration transition: at once
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(Fixture, TriggerIsConsumedByTheTransitionItFires) {
    // The trigger is set while the index is wrong, so one of two conditions holds. A trigger must
    // survive such an update and be cleared only by a transition that really fires.
    rt.SetInteger(H("HandPickIndex"), 2);
    rt.SetTrigger(H("PickRightHand"));
    rt.Update(0.01f, fired);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));  // index does not match
    EXPECT_TRUE(rt.GetBool(H("PickRightHand")));            // still waiting
    rt.SetInteger(H("HandPickIndex"), 3);
    rt.Update(0.01f, fired);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Pick"));
    EXPECT_FALSE(rt.GetBool(H("PickRightHand")));
    // Exit time 1 on a 0.5 s clip brings it back.
    Run(0.45f, 0.01f);
    // About 0.45 s into a 0.5 s clip is normalized time 0.9, still before the exit time. The next
    // 0.06 s passes 0.5 s and starts the blend, and 0.12 s more outlasts its 0.1 duration.
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Pick"));
    Run(0.06f, 0.01f);
    EXPECT_TRUE(rt.IsInTransition(0));
    EXPECT_TRUE(rt.GetNextStateInfo(0).IsName("Idle"));
    Run(0.12f, 0.01f);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(Fixture, ResetTriggerCancelsIt) {
    // The index already matches, so the reset trigger is the only thing that keeps Idle from going
    // to Pick.
    rt.SetInteger(H("HandPickIndex"), 3);
    rt.SetTrigger(H("PickRightHand"));
    rt.ResetTrigger(H("PickRightHand"));
    rt.Update(0.01f, fired);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(Fixture, ParameterErrors) {
    // A hash that no parameter has is told apart from a parameter that exists with another type. A
    // refused call reports through its result.
    EXPECT_EQ(rt.SetFloat(H("Missing"), 1), AnimatorResult::UnknownParameter);
    EXPECT_EQ(rt.SetFloat(H("IsMoving"), 1), AnimatorResult::WrongType);
    EXPECT_EQ(rt.SetTrigger(H("IsMoving")), AnimatorResult::WrongType);
    EXPECT_EQ(rt.SetFloat(H("MoveIndex"), 1), AnimatorResult::Ok);
    EXPECT_FLOAT_EQ(rt.GetFloat(H("MoveIndex")), 1);
    // MoveIndex holds 1 at this point, so the 0 shows that a read with the wrong type does not
    // convert the stored value.
    EXPECT_EQ(rt.GetInteger(H("MoveIndex")), 0);  // wrong type reads the default
    // The controller has two layers, so the valid indices are 0 and 1.
    EXPECT_EQ(rt.SetLayerWeight(5, 1), AnimatorResult::BadLayer);
}

TEST_F(Fixture, PlayAndCrossFade) {
    // Layer -1 names no particular layer, and the state is found on layer 0. Play takes effect at
    // once, before any update, and its last argument is the normalized start time.
    EXPECT_EQ(rt.Play(H("Walk"), -1, 0.25f), AnimatorResult::Ok);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(rt.GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(rt.Play(H("Nowhere")), AnimatorResult::UnknownState);
    EXPECT_EQ(rt.Play(H("Walk"), 7), AnimatorResult::BadLayer);

    // Walk leaves for Idle as soon as IsMoving is false, which would compete with the cross-fade
    // requested below.
    rt.SetBool(H("IsMoving"), true);  // keep Walk
    // With false as the last argument the duration is a fraction of the current state's length,
    // not seconds. The 0.41 s run ends the 0.4 s fade but stays under Pick's 0.5 s, so Pick has
    // not yet started back to Idle.
    EXPECT_EQ(rt.CrossFade(H("Pick"), 0.5f, false), AnimatorResult::Ok);
    EXPECT_TRUE(rt.IsInTransition(0));
    EXPECT_FLOAT_EQ(rt.GetTransitionInfo(0).duration, 0.4f);  // half of Walk's 0.8 s
    Run(0.41f, 0.01f);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Pick"));
}

TEST_F(Fixture, SpeedScalesTime) {
    rt.SetSpeed(2);
    // 0.25 s at speed 2 is 0.5 s of the 1 s Idle clip, hence 0.5. At speed 0 a whole second of
    // updates must leave that value alone.
    rt.Update(0.25f, fired);
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    rt.SetSpeed(0);
    rt.Update(1, fired);
    EXPECT_NEAR(rt.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST(AnimatorController, ValidateNamesEachProblem) {
    AnimatorController c = PlayerController();
    // Five separate faults are planted: a repeated parameter, a missing destination, a transition
    // with neither exit time nor condition, a numeric comparison on a Bool, and a missing default
    // state. The default state is broken last but reported second, since the reports follow the
    // controller's structure: parameters, then the layer's default state, then its states in
    // order.
    c.parameters.push_back({"IsMoving", AnimatorControllerParameterType::Bool});
    c.layers[0].states[0].transitions.push_back(
        To("Run", {{AnimatorConditionMode::If, "IsMoving"}}));
    c.layers[0].states[0].transitions.push_back(To("Walk", {}));
    c.layers[0].states[1].transitions.push_back(
        To("Idle", {{AnimatorConditionMode::Greater, "IsMoving", 1}}));
    c.layers[0].defaultState = "Sleep";
    const auto problems = c.Validate();
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_NE(problems[0].find("declared twice"), std::string::npos);
    EXPECT_NE(problems[1].find("default state 'Sleep'"), std::string::npos);
    EXPECT_NE(problems[2].find("destination 'Run'"), std::string::npos);
    EXPECT_NE(problems[3].find("exit time or a condition"), std::string::npos);
    EXPECT_NE(problems[4].find("does not fit Bool"), std::string::npos);

    // The usable part still runs.
    AnimatorRuntime rt;
    // Problems are returned but do not stop the controller from being used. The default state
    // Sleep does not exist, so the layer starts in Idle, the first state in its list.
    EXPECT_EQ(rt.SetController(&c).size(), 5u);
    EXPECT_TRUE(rt.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST(AnimatorHash, StableValues) {
    // The static_assert also requires the hash to be computable at compile time. Fixed results are
    // pinned because a changed algorithm would alter every hash stored outside the running
    // program. The casts are needed because both unsigned literals are above the int range.
    static_assert(AnimatorStringToHash("") == static_cast<int>(2166136261u));
    EXPECT_EQ(AnimatorStringToHash("IsMoving"), AnimatorStringToHash(std::string("IsMoving")));
    EXPECT_NE(AnimatorStringToHash("PickRightHand"), AnimatorStringToHash("PickTwoHand"));
    EXPECT_EQ(AnimatorStringToHash("a"), static_cast<int>(0xe40c292cu));
}

}  // namespace
}  // namespace engine

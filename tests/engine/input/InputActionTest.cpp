/*
 * Tests how input actions turn control values into phases, flags and callbacks. Input takes the
 * whole route: the injector queues it, a frame step applies it, and enabled actions then read
 * their bindings and call their listeners. A Journal records the callbacks as short strings, so a
 * test can compare their order and values in one line. Button, Value and PassThrough actions are
 * covered separately because they differ in when they start, perform and cancel. The later tests
 * deal with lifetime: disabling, callbacks that disable actions, bad bindings, worlds that end
 * early, and action maps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// Writes down every callback of an action as "started", "performed 1,0", "canceled".
struct Journal {
    std::vector<std::string> lines;

    // The handlers hold a pointer to this Journal, so it must stay alive and in place for as long
    // as the action can call them.
    void Listen(InputAction& a) {
        a.started.Add(this, [this](const InputAction::CallbackContext& c) { Write("started", c); });
        a.performed.Add(this,
                        [this](const InputAction::CallbackContext& c) { Write("performed", c); });
        a.canceled.Add(this,
                       [this](const InputAction::CallbackContext& c) { Write("canceled", c); });
    }
    void Write(const char* what, const InputAction::CallbackContext& c) {
        // Buttons are read as vectors too, so that one format fits all: a pressed button gives
        // "1,0" and a released one "0,0".
        const Vector2 v = c.ReadValue<Vector2>();
        lines.push_back(std::string(what) + " " + Num(v.x) + "," + Num(v.y));
    }
    // Trims the six decimals of std::to_string: 0.5 goes from "0.500000" to "0.5", and 1 from
    // "1.000000" over "1." to "1". The decimal point stops the trimming, so 10 does not become 1.
    static std::string Num(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    // Hands over the lines and leaves the list empty, so each call covers just the callbacks since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

class ActionTest : public ::testing::Test {
protected:
    void Frame() { world.StepFrames(1); }

    engine::testing::TestWorld world;
    InputInjector in{world};
    // As a fixture member the journal outlives the actions that tests declare as locals.
    Journal journal;
};

TEST_F(ActionTest, AButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction jump("Jump");
    jump.AddBinding("<Keyboard>/space");
    journal.Listen(jump);
    jump.Enable();
    Frame();
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);

    in.KeyDown(Key::Space);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"started 1,0", "performed 1,0"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.WasPerformedThisFrame());
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 1.0f);

    // A frame with nothing new: the one-frame flags drop and no callback runs, but the button
    // still counts as pressed.
    Frame();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    EXPECT_FALSE(jump.WasPerformedThisFrame());
    EXPECT_TRUE(jump.IsPressed());

    in.KeyUp(Key::Space);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"canceled 0,0"}));
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
    // A released action goes back to Waiting, ready for the next press; Disabled is reached
    // through Disable().
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
}

TEST_F(ActionTest, AnActionBoundToTwoControlsPerformsForEither) {
    InputAction interact("Interact");
    interact.AddBinding("<Keyboard>/e");
    interact.AddBinding("<OnScreen>/interact");
    journal.Listen(interact);
    interact.Enable();

    in.KeyDown(Key::E);
    Frame();
    EXPECT_TRUE(interact.WasPerformedThisFrame());
    in.KeyUp(Key::E);
    Frame();

    // Not released here on purpose: the control stays held and is the first of the two in the part
    // below.
    in.Press("<OnScreen>/interact");
    Frame();
    EXPECT_TRUE(interact.WasPerformedThisFrame());
    EXPECT_EQ(journal.Take(), (Lines{"started 1,0", "performed 1,0", "canceled 0,0", "started 1,0",
                                     "performed 1,0"}));

    // Both held: letting one go keeps the action pressed.
    in.KeyDown(Key::E);
    Frame();
    in.Release("<OnScreen>/interact");
    Frame();
    EXPECT_TRUE(interact.IsPressed());
    // Covers two steps. The second control going down did not start the action again, and the
    // first one going up did not cancel it.
    EXPECT_TRUE(journal.Take().empty());
    in.KeyUp(Key::E);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"canceled 0,0"}));
}

TEST_F(ActionTest, ATapWithinOneFrameStartsPerformsAndCancels) {
    InputAction fire("Fire");
    fire.AddBinding("<Mouse>/leftButton");
    journal.Listen(fire);
    fire.Enable();
    in.Tap("<Mouse>/leftButton");
    Frame();
    // The control is up again when the frame is applied, yet the press in between is not lost: all
    // three callbacks run in order within one step.
    EXPECT_EQ(journal.Take(), (Lines{"started 1,0", "performed 1,0", "canceled 0,0"}));
    EXPECT_TRUE(fire.WasPressedThisFrame());
    EXPECT_TRUE(fire.WasReleasedThisFrame());
    EXPECT_TRUE(fire.WasPerformedThisFrame());
    EXPECT_FALSE(fire.IsPressed());
}

TEST_F(ActionTest, AValueActionPerformsAtEveryChange) {
    InputAction move("Move", InputActionType::Value, InputValueType::Vector2);
    move.AddBinding("<Gamepad>/leftStick");
    journal.Listen(move);
    move.Enable();

    in.MoveStick({0, 0.5f});
    Frame();
    in.MoveStick({0, 0.5f});  // no change
    Frame();
    in.MoveStick({0.5f, 0.5f});
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.5f, 0.5f));
    in.MoveStick({0, 0});
    Frame();
    // Leaving rest gives started and performed together, a change between two other values gives
    // performed alone, and the return to rest gives canceled. The repeated 0,0.5 left no line.
    EXPECT_EQ(journal.Take(),
              (Lines{"started 0,0.5", "performed 0,0.5", "performed 0.5,0.5", "canceled 0,0"}));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
}

TEST_F(ActionTest, FourKeysMakeA2DVectorThatIsNotFasterOnTheDiagonal) {
    InputAction move("Move", InputActionType::Value, InputValueType::Vector2);
    // The order of the paths is up, down, left, right, so W gives (0, 1) and D adds (1, 0).
    move.AddBinding(
        InputBinding::Vector2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"));
    move.Enable();
    in.KeyDown(Key::W);
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 1));
    in.KeyDown(Key::D);
    Frame();
    // W and D together make (1, 1), of length 1.414, which is brought back to length 1: 1 / 1.414
    // = 0.7071 on both axes.
    const Vector2 diagonal = move.ReadValue<Vector2>();
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-4f);
    in.KeyDown(Key::S);  // up and down cancel out
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(1, 0));
}

TEST_F(ActionTest, TheStrongestBindingWins) {
    InputAction move("Move", InputActionType::Value, InputValueType::Vector2);
    move.AddBinding("<Gamepad>/leftStick");
    move.AddBinding(
        InputBinding::Vector2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"));
    move.Enable();
    // The two bindings are not added. The stick has length 0.3 and the A key length 1, so the
    // key's (-1, 0) is taken whole.
    in.MoveStick({0.3f, 0});
    in.KeyDown(Key::A);
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0));
    // The stick was held all along and takes over again without a new event.
    in.KeyUp(Key::A);
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.3f, 0));
}

TEST_F(ActionTest, AnAxisReadsX) {
    InputAction steer("Steer", InputActionType::Value, InputValueType::Axis);
    steer.AddBinding("<Gamepad>/rightStick");
    steer.Enable();
    // The larger y of 0.9 must not leak into the axis, which takes x alone and keeps its sign.
    in.SetValue("<Gamepad>/rightStick", Vector2{-0.25f, 0.9f});
    Frame();
    EXPECT_FLOAT_EQ(steer.ReadValue<float>(), -0.25f);
    EXPECT_EQ(steer.phase(), InputActionPhase::Performed);
}

TEST_F(ActionTest, APassThroughActionPerformsAtEveryChangeRestIncluded) {
    InputAction point("Point", InputActionType::PassThrough, InputValueType::Vector2);
    point.AddBinding("<Mouse>/delta");
    journal.Listen(point);
    point.Enable();
    in.MouseMoveBy({3, 4});
    Frame();
    Frame();
    Frame();
    // The first step performs with 3,4. In the second the mouse delta falls back to zero, which is
    // a change and performs as 0,0. The third changes nothing and is silent. No started or
    // canceled appears.
    EXPECT_EQ(journal.Take(), (Lines{"performed 3,4", "performed 0,0"}));
}

TEST_F(ActionTest, AButtonHeldWhenEnabledWaitsForTheNextPress) {
    in.KeyDown(Key::Space);
    Frame();
    InputAction jump("Jump");
    jump.AddBinding("<Keyboard>/space");
    journal.Listen(jump);
    jump.Enable();
    // Two steps, to show that the held key is not taken for a press later on either.
    Frame();
    Frame();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    in.KeyUp(Key::Space);
    Frame();
    in.KeyDown(Key::Space);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"started 1,0", "performed 1,0"}));
}

TEST_F(ActionTest, AValueHeldWhenEnabledIsTakenUp) {
    // The counterpart to the button case above: a value already present when the action is enabled
    // starts it at the next step, without the stick having to move.
    in.MoveStick({1, 0});
    Frame();
    InputAction move("Move", InputActionType::Value, InputValueType::Vector2);
    move.AddBinding("<Gamepad>/leftStick");
    journal.Listen(move);
    move.Enable();
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"started 1,0", "performed 1,0"}));
}

TEST_F(ActionTest, DisablingCancelsAnActionInProgressAndReadsZero) {
    InputAction jump("Jump");
    jump.AddBinding("<Keyboard>/space");
    journal.Listen(jump);
    jump.Enable();
    in.KeyDown(Key::Space);
    Frame();
    // Drops the started and performed lines, so the next Take() shows what Disable() alone causes.
    journal.Take();
    jump.Disable();
    // No frame is stepped in between: Disable() calls the canceled listeners before it returns.
    EXPECT_EQ(journal.Take(), (Lines{"canceled 0,0"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 0.0f);
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    in.KeyUp(Key::Space);
    in.KeyDown(Key::Space);
    Frame();
    EXPECT_TRUE(journal.Take().empty());
    jump.Disable();  // twice is harmless
}

TEST_F(ActionTest, ACallbackMayDisableItsOwnActionOrOthers) {
    InputAction a("A");
    InputAction b("B");
    a.AddBinding("<Keyboard>/x");
    b.AddBinding("<Keyboard>/x");
    Journal other;
    other.Listen(b);
    // Both actions hang on the same key, and a is enabled first. Its callback turns off b while
    // the same step is under way, and b must then make no callback for that press.
    a.performed.Add(this, [&](const InputAction::CallbackContext&) {
        a.Disable();
        b.Disable();
    });
    a.Enable();
    b.Enable();
    in.KeyDown(Key::X);
    Frame();
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    EXPECT_TRUE(other.Take().empty());
    // Both actions have left the system's list, even though they were disabled in the middle of an
    // update.
    EXPECT_EQ(in.system()->actionCount(), 0);
}

TEST_F(ActionTest, BadBindingsAreLeftOutWithAWarning) {
    Log::ClearRecent();
    InputAction jump("Jump");
    EXPECT_FALSE(jump.AddBinding("<Keyboard>/spacebar"));
    EXPECT_FALSE(jump.AddBinding(InputBinding::Vector2D("", "", "", "")));
    EXPECT_TRUE(jump.bindings().empty());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "action 'Jump'"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "no key 'spacebar'"));

    InputActionDefinition d;
    d.name = "Look";
    // Bindings passed in a definition are kept even when a path cannot be resolved, unlike
    // AddBinding(), which refuses them. The bad one must not keep its neighbour from working.
    d.bindings = {InputBinding::Control("<Mouse>/wheel"), InputBinding::Control("<Mouse>/delta")};
    InputAction look(d);
    EXPECT_EQ(look.bindings().size(), 2u);  // kept as authored...
    look.Enable();
    in.MouseMoveBy({2, 0});
    Frame();
    EXPECT_TRUE(look.WasPerformedThisFrame());  // ...and the good one works
}

TEST_F(ActionTest, AnActionOutlivesItsWorld) {
    // Held by pointer so that the test can choose the moment of destruction, after the inner world
    // is gone.
    auto action = std::make_unique<InputAction>("Late");
    action->AddBinding("<Keyboard>/z");
    {
        engine::testing::TestWorld inner;
        action->Enable();
        EXPECT_TRUE(action->enabled());
    }
    // The end of the world disabled the action. The reset below then destroys it with no system
    // left to sign off from.
    EXPECT_FALSE(action->enabled());
    action.reset();
}

TEST_F(ActionTest, AMapEnablesAndFindsItsActions) {
    InputActionMap map("Player");
    InputAction* jump = map.AddAction("Jump");
    ASSERT_NE(jump, nullptr);
    jump->AddBinding("<Keyboard>/space");
    EXPECT_EQ(map.AddAction("jump"), nullptr);  // names are one in any case
    EXPECT_EQ(map.FindAction("JUMP"), jump);
    EXPECT_EQ(map.FindAction("Run"), nullptr);
    // The action was not enabled by itself; the map does it for its actions, and disabling the map
    // turns them off again.
    map.Enable();
    EXPECT_TRUE(map.enabled());
    in.KeyDown(Key::Space);
    Frame();
    EXPECT_TRUE(jump->WasPerformedThisFrame());
    map.Disable();
    EXPECT_FALSE(jump->enabled());
}

}  // namespace

// The desktop mapping, fed SDL events directly (no window needed).
#include "frontend/input/DesktopInput.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frontend/input/KeyMap.h"

namespace frontend {
namespace {

// Zeroing matters because SDL_Event is a union: whatever is left unset here, such as the window id
// or the modifiers, then reads as 0 instead of stack garbage. Only the scancode, the key's
// physical position, is filled in; keysym.sym stays 0.
SDL_Event KeyEvent(SDL_Scancode s, bool down, bool repeat = false) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = s;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// x and y are window points as SDL reports them, counted from the top left with y growing
// downwards. The mapping passed to Handle turns them into screen pixels.
SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// dx and dy are sent as given and not worked out from earlier positions, so a caller has to keep
// them in step with x and y: a press at (400, 300) is followed by Motion(410, 290, 10, -10).
SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// Unlike the mouse helpers, x and y are fractions of the window from 0 to 1, so 0.25 across an 800
// point window is x = 200.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The usual rhythm is Send for each event, one Step, then a look at the control's state for that
// frame.
class DesktopInputTest : public ::testing::Test {
protected:
    // Window, framebuffer and screen share one size, so a window point is one pixel and only the y
    // axis turns over. Attach comes before any event because a DesktopInput without a world
    // ignores what it is given.
    DesktopInputTest() {
        engine::Screen::SetResolution(800, 600);
        mapping.windowSize = {800, 600};
        mapping.framebufferSize = {800, 600};
        input.Attach(&world);
    }
    // The false says that the overlay has not taken the event; the overlay test calls Handle
    // itself with true.
    void Send(const SDL_Event& e) { input.Handle(e, mapping, false); }
    // Flush comes first so that the gathered input is in place when the frame runs. Just one frame
    // is stepped, because pressedThisFrame and releasedThisFrame describe a single frame and would
    // be missed after a second.
    void Step() {
        input.Flush();
        world.StepFrames(1);
    }
    // The path must parse, as the result is dereferenced without a check.
    engine::ControlSample Sample(const char* path) {
        return engine::InputSystem::Get()->Sample(*engine::ParseControlPath(path));
    }

    // The world is declared before the input so that it is built first and destroyed last,
    // outliving the object attached to it.
    engine::testing::TestWorld world;
    PointerMapping mapping;
    DesktopInput input;
};

// SDL numbers the 0 key after 9, not before 1, so both ends of the digit row are checked: a plain
// offset counted from 0 would get one of them wrong. A key with no counterpart has to give None.
TEST_F(DesktopInputTest, KeysMatchThePhysicalKeyboard) {
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_W), engine::Key::W);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_0), engine::Key::Digit0);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_9), engine::Key::Digit9);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_F12), engine::Key::F12);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_KP_ENTER), engine::Key::Enter);
    EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_VOLUMEUP), engine::Key::None);
}

TEST_F(DesktopInputTest, KeysReachTheKeyboardAndRepeatsAreNotNewPresses) {
    Send(KeyEvent(SDL_SCANCODE_E, true));
    Step();
    EXPECT_TRUE(Sample("<Keyboard>/e").pressedThisFrame);
    // The repeat arrives in a later frame than the press, so isPressed must stay true while
    // pressedThisFrame has already gone back to false.
    Send(KeyEvent(SDL_SCANCODE_E, true, true));
    Step();
    EXPECT_TRUE(Sample("<Keyboard>/e").isPressed);
    EXPECT_FALSE(Sample("<Keyboard>/e").pressedThisFrame);
    Send(KeyEvent(SDL_SCANCODE_E, false));
    Step();
    EXPECT_TRUE(Sample("<Keyboard>/e").releasedThisFrame);
}

struct StickCase {
    std::vector<SDL_Scancode> keys;
    engine::Vector2 stick;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// StickCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StickCase& c, std::ostream* os) {
    *os << c.keys.size() << " keys to (" << c.stick.x << ", " << c.stick.y << ")";
}

class StickTest : public DesktopInputTest, public ::testing::WithParamInterface<StickCase> {};

// All the keys go down before the one Step, so the frame sees their combined push and not one key
// after another. Once all are released the stick must be back at exactly zero, hence the
// comparison without a tolerance.
TEST_P(StickTest, MovementKeysPushTheStick) {
    for (SDL_Scancode k : GetParam().keys)
        Send(KeyEvent(k, true));
    Step();
    const engine::Vector2 v = Sample("<Gamepad>/leftStick").value;
    EXPECT_NEAR(v.x, GetParam().stick.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().stick.y, 1e-4f);
    for (SDL_Scancode k : GetParam().keys)
        Send(KeyEvent(k, false));
    Step();
    EXPECT_EQ(Sample("<Gamepad>/leftStick").value, engine::Vector2(0, 0));
}

// W and D add up to (1, 1), whose length is about 1.414; brought back to length 1, each part is
// 0.7071. Letters and arrows are mixed so that both sets are covered.
INSTANTIATE_TEST_SUITE_P(
    Keys, StickTest,
    ::testing::Values(StickCase{{SDL_SCANCODE_W}, {0, 1}}, StickCase{{SDL_SCANCODE_DOWN}, {0, -1}},
                      StickCase{{SDL_SCANCODE_A}, {-1, 0}}, StickCase{{SDL_SCANCODE_RIGHT}, {1, 0}},
                      // Diagonals stay within the stick's reach.
                      StickCase{{SDL_SCANCODE_W, SDL_SCANCODE_D}, {0.70710678f, 0.70710678f}},
                      // Opposite keys cancel out.
                      StickCase{{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}}));

TEST_F(DesktopInputTest, ActionKeysHoldTheirControls) {
    DesktopBindings b = DesktopBindings::Defaults();
    // Only E is added here, so the jump on Space that is checked below has to come from the
    // defaults.
    b.actions.push_back({engine::Key::E, "<OnScreen>/interact", "Interact", ""});
    input.SetBindings(b);
    Send(KeyEvent(SDL_SCANCODE_SPACE, true));
    Send(KeyEvent(SDL_SCANCODE_E, true));
    Step();
    EXPECT_TRUE(Sample("<OnScreen>/jump").pressedThisFrame);
    EXPECT_TRUE(Sample("<OnScreen>/interact").isPressed);
    // Letting go of one action key must not let go of another that is still held.
    Send(KeyEvent(SDL_SCANCODE_SPACE, false));
    Step();
    EXPECT_TRUE(Sample("<OnScreen>/jump").releasedThisFrame);
    EXPECT_TRUE(Sample("<OnScreen>/interact").isPressed);
}

// There is no Step in this test: the clicks are counted straight after Send, so the listener has
// to run inside Handle and not in a later frame.
TEST_F(DesktopInputTest, AnActionKeyClicksItsButtonWhileItIsShown) {
    auto* canvasGo = engine::GameObject::Create("HUD");
    canvasGo->AddComponent<engine::Canvas>();
    auto* rt =
        engine::RectTransform::Create("Throw", canvasGo->GetComponent<engine::RectTransform>());
    rt->gameObject()->AddComponent<engine::Image>();
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener(this, [&] { ++clicks; });
    DesktopBindings b = DesktopBindings::Defaults();
    // The control path is empty and the last field names the button by its place in the hierarchy,
    // the canvas "HUD" and its child "Throw", so those object names must match this string.
    b.actions.push_back({engine::Key::Q, "", "Throw", "HUD/Throw"});
    input.SetBindings(b);
    Send(KeyEvent(SDL_SCANCODE_Q, true));
    Send(KeyEvent(SDL_SCANCODE_Q, true, true));  // a held key clicks once
    Send(KeyEvent(SDL_SCANCODE_Q, false));
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable, and then one whose object is inactive, must both leave
    // the count at 1.
    button->SetInteractable(false);
    Send(KeyEvent(SDL_SCANCODE_Q, true));
    Send(KeyEvent(SDL_SCANCODE_Q, false));
    rt->gameObject()->SetActive(false);
    Send(KeyEvent(SDL_SCANCODE_Q, true));
    Send(KeyEvent(SDL_SCANCODE_Q, false));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopInputTest, TheMouseIsTheMouseWithTheScreensOriginAtTheBottom) {
    Send(Motion(100, 50, 0, 0));
    Send(Button(true, 100, 50));
    Step();
    engine::Mouse* mouse = engine::Mouse::current();
    ASSERT_NE(mouse, nullptr);
    // 50 points below the top of a 600 pixel screen is 600 - 50 = 550 above the bottom.
    EXPECT_EQ(mouse->position(), engine::Vector2(100, 550));
    EXPECT_TRUE(mouse->leftButton().wasPressedThisFrame());
    Send(Button(false, 100, 50));
    Step();
    EXPECT_TRUE(mouse->leftButton().wasReleasedThisFrame());
}

TEST_F(DesktopInputTest, HighDpiWindowsScalePointsToPixels) {
    // Twice the pixels per point: x goes from 100 to 200, and y from 50 to 100 below the top,
    // which is 1200 - 100 = 1100 above the bottom. Screen still has its 600 high resolution, so
    // the 1200 has to come from the mapping.
    mapping.framebufferSize = {1600, 1200};
    Send(Motion(100, 50, 0, 0));
    Step();
    EXPECT_EQ(engine::Mouse::current()->position(), engine::Vector2(200, 1100));
}

TEST_F(DesktopInputTest, DraggingOffTheUiOrWithTheRightButtonLooks) {
    Send(Button(true, 400, 300));
    // SDL counts upward movement as negative, so the -10 has to arrive as a positive look.
    Send(Motion(410, 290, 10, -10));
    Step();
    engine::Vector2 look = engine::TouchPad::GetAxis("Rotate");
    EXPECT_NEAR(look.x, 10 * input.bindings().lookSensitivity, 1e-4f);
    EXPECT_NEAR(look.y, 10 * input.bindings().lookSensitivity, 1e-4f);  // up on the screen
    Send(Button(false, 410, 290));
    // With no button held, movement must not turn the view.
    Send(Motion(420, 290, 10, 0));
    Step();
    EXPECT_EQ(engine::TouchPad::GetAxis("Rotate"), engine::Vector2(0, 0));
    Send(Button(true, 420, 290, SDL_BUTTON_RIGHT));
    Send(Motion(400, 290, -20, 0));
    Step();
    EXPECT_LT(engine::TouchPad::GetAxis("Rotate").x, 0);
}

TEST_F(DesktopInputTest, APressOnTheUiClicksWithoutLooking) {
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    // The event system has to exist before the press, as it is what routes pointer events to the
    // button.
    engine::EventSystem::GetOrCreate();
    auto* rt =
        engine::RectTransform::Create("Button", canvasGo->GetComponent<engine::RectTransform>());
    rt->SetSizeDelta({100, 100});
    rt->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rt->gameObject()->AddComponent<engine::Button>()->onClick().AddListener(this,
                                                                            [&] { ++clicks; });
    // Forces the layout now, since no frame has run yet and the press below has to find the
    // button's rectangle. It is 100 wide and high around the screen's centre, so (400, 300) is
    // inside it.
    engine::Canvas::ForceUpdateCanvases();
    Send(Motion(400, 300, 0, 0));
    Send(Button(true, 400, 300));
    // A small move between press and release stays on the button: it must still count as a click
    // and must not leak into the look axis.
    Send(Motion(405, 300, 5, 0));
    Send(Button(false, 405, 300));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::TouchPad::GetAxis("Rotate"), engine::Vector2(0, 0));
}

TEST_F(DesktopInputTest, TypedTextAndEditingKeysReachTheFocusedFieldThroughTheInput) {
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    engine::EventSystem::GetOrCreate();
    auto* rt =
        engine::RectTransform::Create("Name", canvasGo->GetComponent<engine::RectTransform>());
    rt->SetSizeDelta({300, 40});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    engine::Canvas::ForceUpdateCanvases();
    // The click gives the field its focus. The text follows with no frame in between, so the order
    // of the events has to be kept for the letters to reach it.
    Send(Button(true, 400, 300));
    Send(Button(false, 400, 300));
    SDL_Event text;
    SDL_zero(text);
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Annabel", sizeof(text.text.text));
    Send(text);
    Step();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Annabel");

    // Backspace held: its press and each repeat delete one; the keyboard sees one press.
    Send(KeyEvent(SDL_SCANCODE_BACKSPACE, true));
    // One press and two repeats take three letters off "Annabel", leaving "Anna".
    Send(KeyEvent(SDL_SCANCODE_BACKSPACE, true, true));
    Send(KeyEvent(SDL_SCANCODE_BACKSPACE, true, true));
    Step();
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_TRUE(Sample("<Keyboard>/backspace").pressedThisFrame);
    Send(KeyEvent(SDL_SCANCODE_BACKSPACE, false));
    // Home puts the caret before the first letter, so Delete removes the "A"; Return then ends the
    // editing and the focus.
    Send(KeyEvent(SDL_SCANCODE_HOME, true));
    Send(KeyEvent(SDL_SCANCODE_DELETE, true));
    Send(KeyEvent(SDL_SCANCODE_RETURN, true));
    Step();
    EXPECT_EQ(field->text(), "nna");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(DesktopInputTest, TouchesPassThroughWithSmallIds) {
    // SDL's finger ids can be any number, so they are handed out again from 0 in order of arrival:
    // 9001 becomes 0 and 77 becomes 1.
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Step();
    engine::Touchscreen* ts = engine::InputSystem::Get()->touchscreen();
    ASSERT_NE(ts, nullptr);
    ASSERT_NE(ts->FindTouch(0), nullptr);
    ASSERT_NE(ts->FindTouch(1), nullptr);
    EXPECT_EQ(ts->FindTouch(0)->position, engine::Vector2(200, 300));
    Send(Finger(SDL_FINGERMOTION, 9001, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Step();
    // The lifted finger's id is free again for the next one.
    Send(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    Step();
    ASSERT_NE(ts->FindTouch(0), nullptr);
    EXPECT_EQ(ts->FindTouch(0)->phase, engine::TouchPhase::Began);
}

TEST_F(DesktopInputTest, FocusLossLetsEverythingGo) {
    Send(KeyEvent(SDL_SCANCODE_W, true));
    Send(KeyEvent(SDL_SCANCODE_SPACE, true));
    Send(Button(true, 10, 10));
    Step();
    // Everything held is let go at once, without any key or button event from SDL.
    input.ReleaseAll();
    Step();
    EXPECT_FALSE(Sample("<Keyboard>/w").isPressed);
    EXPECT_FALSE(Sample("<OnScreen>/jump").isPressed);
    EXPECT_FALSE(engine::Mouse::current()->leftButton().isPressed());
    EXPECT_EQ(Sample("<Gamepad>/leftStick").value, engine::Vector2(0, 0));
    // The keys' own releases after that change nothing.
    Send(KeyEvent(SDL_SCANCODE_W, false));
    Step();
    EXPECT_FALSE(Sample("<Keyboard>/w").releasedThisFrame);
}

// The position is off any UI, so only the true flag keeps this press from the game.
TEST_F(DesktopInputTest, PressesOnTheOverlayStayThere) {
    input.Handle(Button(true, 10, 10), mapping, true);
    input.Handle(Button(false, 10, 10), mapping, true);
    Step();
    engine::Mouse* mouse = engine::Mouse::current();
    // No mouse event got through, so there may be no current mouse at all; that passes too.
    EXPECT_TRUE(mouse == nullptr || !mouse->leftButton().wasPressedThisFrame());
}

// Attach is never called on this one. The test passes if none of the three calls crashes.
TEST_F(DesktopInputTest, WithoutAWorldEventsAreIgnored) {
    DesktopInput detached;
    detached.Handle(KeyEvent(SDL_SCANCODE_W, true), mapping, false);
    detached.Flush();
    detached.ReleaseAll();
    SUCCEED();
}

}  // namespace
}  // namespace frontend

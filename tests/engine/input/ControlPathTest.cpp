/*
 * Checks ParseControlPath with tables of good and bad paths. A good path yields its device, a
 * normalized id, the text as written and whether it is a button; a bad one yields nothing and puts
 * the reason into the string passed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ControlPath.h"

using namespace engine;

namespace {

// The id is the normalized form that spellings of one control share, while the path itself must
// come back unchanged as text.
struct GoodPath {
    const char* path;
    ControlDevice device;
    const char* id;
    bool button;
};

TEST(ControlPath, NamesTheControlOfEachDevice) {
    // Ids are in lower case and short forms are written out: "1" becomes digit1, and the touch
    // screen's press becomes primarytouch/press. Gamepad, OnScreen and TouchPad paths are all
    // Virtual and count as no button, whatever their last part is called.
    const GoodPath cases[] = {
        {"<Keyboard>/space", ControlDevice::Keyboard, "<keyboard>/space", true},
        {"<keyboard>/W", ControlDevice::Keyboard, "<keyboard>/w", true},
        {"<Keyboard>/1", ControlDevice::Keyboard, "<keyboard>/digit1", true},
        {"<Keyboard>/leftShift", ControlDevice::Keyboard, "<keyboard>/leftshift", true},
        {"<Mouse>/leftButton", ControlDevice::Mouse, "<mouse>/leftbutton", true},
        {"<Mouse>/position", ControlDevice::Mouse, "<mouse>/position", false},
        {"<Mouse>/delta", ControlDevice::Mouse, "<mouse>/delta", false},
        {"<Touchscreen>/primaryTouch/press", ControlDevice::Touchscreen,
         "<touchscreen>/primarytouch/press", true},
        {"<Touchscreen>/press", ControlDevice::Touchscreen, "<touchscreen>/primarytouch/press",
         true},
        {"<Touchscreen>/primaryTouch/position", ControlDevice::Touchscreen,
         "<touchscreen>/primarytouch/position", false},
        {"<Gamepad>/leftStick", ControlDevice::Virtual, "<gamepad>/leftstick", false},
        {"<OnScreen>/Player/Interact", ControlDevice::Virtual, "<onscreen>/player/interact", false},
        {"<TouchPad>/Rotate", ControlDevice::Virtual, "<touchpad>/rotate", false},
    };
    for (const auto& c : cases) {
        std::string why;
        auto parsed = ParseControlPath(c.path, &why);
        // Stops the test on failure, because the lines below read through the result.
        ASSERT_TRUE(parsed) << c.path << ": " << why;
        EXPECT_EQ(parsed->device, c.device) << c.path;
        EXPECT_EQ(parsed->id, c.id) << c.path;
        EXPECT_EQ(parsed->text, c.path);
        EXPECT_EQ(parsed->isButton(), c.button) << c.path;
    }
    // The two texts differ, so equality cannot depend on the spelling.
    EXPECT_EQ(*ParseControlPath("<Keyboard>/digit1"), *ParseControlPath("<Keyboard>/1"));
    EXPECT_EQ(ParseControlPath("<Keyboard>/f12")->key, Key::F12);
    EXPECT_EQ(ParseControlPath("<Mouse>/rightButton")->mouseButton(), MouseButton::Right);
}

struct BadPath {
    const char* path;
    const char* says;
};

TEST(ControlPath, RefusesPathsThatNameNoControl) {
    // Keyboard, mouse and touch screen have fixed sets of controls, so unknown names are refused.
    // The gamepad cases fail on their form alone: an empty part or a character that is not
    // allowed.
    const BadPath cases[] = {
        {"", "does not begin with a <Layout>"},
        {"Keyboard/space", "does not begin with a <Layout>"},
        {"<>/space", "no layout name"},
        {"<Keyboard", "no layout name"},
        {"<Keyboard>space", "needs a / after the layout"},
        {"<Keyboard>/", "names no control"},
        {"<Gamepad>/left//stick", "empty part"},
        {"<Gamepad>/leftStick/", "empty part"},
        {"<Gamepad>/left stick", "character"},
        {"<Key board>/a", "bad layout name"},
        {"<Keyboard>/spacebar", "the keyboard has no key 'spacebar'"},
        {"<Keyboard>/none", "the keyboard has no key 'none'"},
        {"<Mouse>/wheel", "the mouse has no control 'wheel'"},
        {"<Touchscreen>/touch7/press", "the touch screen has no control"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseControlPath(c.path, &why)) << c.path;
        // Looks for a part of the reason, so the wording around it may change. A refusal that
        // gives no reason fails here.
        EXPECT_NE(why.find(c.says), std::string::npos) << c.path << ": " << why;
    }
}

}  // namespace

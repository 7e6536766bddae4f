/*
 * Checks clicking a button by its path in the object tree, both when the click goes through and
 * when it is refused with a reason. A small scene of two canvases counts the clicks its buttons
 * receive, so a test can compare the returned result with what the listeners really saw. Each
 * refusal is checked for its kind, its exact message and the absence of any click. The last test
 * needs there to be no current world, so it builds no scene.
 */
#include "engine/ui/ClickButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using uitest::UiWorld;

// A canvas "HUD" with a panel holding a button "Play", a plain image "Logo", and a second
// canvas "Menu" with its own button.
struct Hud {
    UiWorld ui;
    Canvas* hud = nullptr;
    Canvas* menu = nullptr;
    GameObject* panel = nullptr;
    Button* play = nullptr;
    Button* settings = nullptr;
    int plays = 0;
    int settingsOpened = 0;
    std::vector<std::string> heard;

    // Play and Settings are both centred on the screen, with Settings on the canvas of higher
    // order. Clicking Play still works in the tests because the path picks the button, not the
    // position.
    Hud() {
        hud = ui.MakeCanvas("HUD");
        panel = UiWorld::Rect(hud->rectTransform(), "Panel", {0, 0}, {400, 300})->gameObject();
        play = MakeButton(panel->GetComponent<RectTransform>(), "Play", &plays);
        UiWorld::Box(panel->GetComponent<RectTransform>(), "Logo", {0, 100}, {80, 40});
        menu = ui.MakeCanvas("Menu", 1);
        settings = MakeButton(menu->rectTransform(), "Settings", &settingsOpened);
    }

    // The listener keeps the pointer to the counter, so the counter must live as long as the
    // button can be clicked. Here both belong to the same scene object.
    Button* MakeButton(RectTransform* parent, const std::string& name, int* clicks) {
        auto* rt = UiWorld::Rect(parent, name, {0, 0}, {100, 40});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick().AddListener(b, [clicks] { ++*clicks; });
        return b;
    }
};

TEST(ClickButton, ClicksAButtonByPathAsATapWould) {
    Hud t;
    // Whatever else hears a tap's click on the button hears this one.
    auto* recorder = t.play->gameObject()->AddComponent<uitest::Recorder>();
    // The log must end up with the one entry "Play:Click", which shows that the click reaches
    // other components on the object and not just the button's own listeners.
    recorder->log = &t.heard;

    const ClickResult clicked = ClickButton("HUD/Panel/Play");
    EXPECT_TRUE(clicked) << clicked.error;
    EXPECT_EQ(clicked.refusal, ClickRefusal::None);
    EXPECT_TRUE(clicked.error.empty());
    EXPECT_EQ(t.plays, 1);
    EXPECT_EQ(t.heard, std::vector<std::string>{"Play:Click"});

    EXPECT_TRUE(ClickButton("/Menu/Settings"));  // a leading slash reads as the same path
    EXPECT_EQ(t.settingsOpened, 1);
    EXPECT_EQ(t.plays, 1);
}

// One way to be refused: arrange alters a fresh scene before the click, and null leaves it as
// built. The error is compared as a whole, so a change of wording has to be made here too.
struct Refusal {
    const char* name;
    const char* path;
    void (*arrange)(Hud&);
    ClickRefusal refusal;
    const char* error;
};

TEST(ClickButton, RefusesWhatATapCouldNotClickAndSaysWhy) {
    const Refusal cases[] = {
        {"missing", "HUD/Panel/Quit", nullptr, ClickRefusal::NotFound,
         "no object has the path 'HUD/Panel/Quit'"},
        {"empty", "", nullptr, ClickRefusal::NotFound, "no object has the path ''"},
        {"inactive", "HUD/Panel/Play", [](Hud& t) { t.play->gameObject()->SetActive(false); },
         ClickRefusal::Inactive, "'HUD/Panel/Play' is inactive"},
        {"parent inactive", "HUD/Panel/Play", [](Hud& t) { t.panel->SetActive(false); },
         ClickRefusal::Inactive, "'HUD/Panel/Play' is inactive"},
        {"not a button", "HUD/Panel/Logo", nullptr, ClickRefusal::NotAButton,
         "'HUD/Panel/Logo' is not a button"},
        {"disabled", "HUD/Panel/Play", [](Hud& t) { t.play->SetEnabled(false); },
         ClickRefusal::Disabled, "the button 'HUD/Panel/Play' is disabled"},
        {"hidden", "HUD/Panel/Play", [](Hud& t) { t.hud->SetEnabled(false); }, ClickRefusal::Hidden,
         "'HUD/Panel/Play' is hidden: the canvas of 'HUD' is disabled"},
        {"not interactable", "HUD/Panel/Play", [](Hud& t) { t.play->SetInteractable(false); },
         ClickRefusal::NotInteractable, "'HUD/Panel/Play' is not interactable"},
        {"group not interactable", "HUD/Panel/Play",
         [](Hud& t) { t.panel->AddComponent<CanvasGroup>()->SetInteractable(false); },
         ClickRefusal::NotInteractable, "'HUD/Panel/Play' is not interactable"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since the arrangements disable or deactivate parts that the
        // next case needs intact.
        Hud t;
        if (c.arrange) c.arrange(t);
        const ClickResult result = ClickButton(c.path);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.error, c.error);
        // A refused click must not reach the listener, whatever the reason.
        EXPECT_EQ(t.plays, 0);
    }
}

TEST(ClickButtonWithoutWorld, IsRefused) {
    // Stops the test if a world is still current, because the path would then be looked up and
    // give a different refusal.
    ASSERT_EQ(World::Current(), nullptr);
    const ClickResult result = ClickButton("HUD/Play");
    EXPECT_EQ(result.refusal, ClickRefusal::NoWorld);
    EXPECT_EQ(result.error, "there is no world to click 'HUD/Play'");
}

}  // namespace
}  // namespace engine

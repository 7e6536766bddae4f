/*
 * Checks that a tap on a link in a text opens its address, and that only some addresses qualify.
 * Taps go through a real canvas and text, and the addresses the platform reports as opened are
 * collected; the filter, IsOpenableLink, is also tested directly with a table.
 */
#include "game/utils/TextLinkHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Platform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

using engine::uitest::UiWorld;

// A canvas with one text that holds one link, and a record of what was opened. The callback
// captures this, so an object must stay where it was built and not be copied or moved.
struct LinkText {
    UiWorld ui;
    engine::Text* text = nullptr;
    std::vector<std::string> opened;

    explicit LinkText(const std::string& link) {
        auto* root = ui.MakeCanvas()->rectTransform();
        // 400 x 24 at the screen's top-left quarter: x 0..400, y 576..600.
        auto* rt = UiWorld::Rect(root, "Credits", {-200, 288}, {400, 24});
        text = rt->gameObject()->AddComponent<engine::Text>();
        // At this size a character is 10 wide: "Visit " covers x 0 to 60, and the 8 characters of
        // the link cover 60 to 140. The tap points in the tests depend on the size and the words.
        text->SetFontSize(20);
        text->SetText("Visit <link=\"" + link + "\">our page</link> today");
        rt->gameObject()->AddComponent<TextLinkHandler>();
        engine::World::Current()->platform().urlOpened.Add(
            this, [this](const std::string& url) { opened.push_back(url); });
    }
};

TEST(TextLinkHandler, OpensAWebLinkUnderTheClick) {
    LinkText t("https://www.lumora.example/home");
    t.ui.Tap({5, 590});  // on "Visit"
    EXPECT_TRUE(t.opened.empty());
    t.ui.Tap({75, 590});  // on "our page" (x 60..140)
    EXPECT_EQ(t.opened, (std::vector<std::string>{"https://www.lumora.example/home"}));
}

// A link must pass every condition at once. Several refused rows contain "www" but fail on scheme,
// host or characters, so that text alone is not enough.
TEST(TextLinkHandler, OpensOnlyHttpAndHttpsWebLinks) {
    struct Case {
        const char* id;
        bool opens;
    } cases[] = {
        {"https://www.a.org", true},
        {"HTTP://www.a.org/x?y=1", true},
        {"https://shop.example", false},  // no "www"
        {"www.a.org", false},             // no scheme
        {"file:///www/etc/passwd", false},
        {"javascript:alert('www')", false},
        {"https:///www", false},                  // no host
        {"https://www.a.org/ x", false},          // a space
        {"https://www.a.org/\nrm -rf ~", false},  // a control character
        {"intent://www.a.org#Intent;end", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TextLinkHandler::IsOpenableLink(c.id), c.opens);
    }
    // The same filter must also hold on the way from a tap: this one hits the link, but its scheme
    // is refused.
    LinkText t("ftp://www.a.org/file");
    t.ui.Tap({75, 590});
    EXPECT_TRUE(t.opened.empty());
}

}  // namespace
}  // namespace game

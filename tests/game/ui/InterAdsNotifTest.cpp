// The notice before an interstitial: it counts 2, 1, 0 over a draining ring, then runs the ad's
// start and closes after 3 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupInterAdsNotif.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// Drives the notice on a simulated clock. SetUp builds a GUI from one small template, a fill image
// and a timer text, and each test calls the static Show and then moves time with world.Advance.
// The callbacks bump local counters, so a test can tell which ad start ran and how often. Text,
// ring and popup list are read between advances, so the length of each advance decides which state
// is seen.
class InterAdsNotifTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        testing::MakeGui(
            world,
            {{"ui/popup/InterAdsNotif.json",
              testing::PanelTemplate(
                  "PopupInterAdsNotif", R"("fill": {"ref": "fill"}, "timer": {"ref": "timer"})",
                  R"([{"id": "fill", "name": "Fill", "components": [{"type": "RectTransform"},
                              {"type": "Image", "imageType": 3, "fillMethod": 4}]},
                             {"id": "timer", "name": "Timer", "components": [{"type": "RectTransform"},
                              {"type": "Text"}]}])")}});
    }
    bool Showing() {
        // Looks in the GUI manager's own list, so a close is checked there as well as through
        // Instance().
        for (UIPanel* p : GUIManager::Instance()->showingPopups())
            if (p->GetId() == UiPanelType::PopupInterAdsNotif) return true;
        return false;
    }
};

TEST_F(InterAdsNotifTest, CountsTwoOneZeroThenStartsTheAdAndCloses) {
    int started = 0;
    PopupInterAdsNotif::Show([&] { ++started; }, 2);
    PopupInterAdsNotif* notice = PopupInterAdsNotif::Instance();
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> shown{notice->timer->text()};
    world.Advance(1.0f);
    shown.push_back(notice->timer->text());
    // 1 s gone of a 2 s count leaves half the ring.
    EXPECT_NEAR(notice->fill->fillAmount(), 0.5f, 0.05f);
    world.Advance(1.0f);
    shown.push_back(notice->timer->text());
    EXPECT_NEAR(notice->fill->fillAmount(), 0.0f, 0.01f);
    EXPECT_EQ(shown, (std::vector<std::string>{"Ads in 2s", "Ads in 1s", "Ads in 0s"}));
    // 2.9 s in total: the ring has been empty since 2 s, but the "0" keeps its own second. The
    // next 0.2 s makes 3.1 s and crosses the end.
    world.Advance(0.9f);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(started, 0);
    world.Advance(0.2f);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(PopupInterAdsNotif::Instance(), nullptr);
    // Another 3 s, the length of a whole run, would expose a timer left behind that starts the ad
    // twice.
    world.Advance(3.0f);
    EXPECT_EQ(started, 1);
}

TEST_F(InterAdsNotifTest, ShownAgainWhileCountingItStartsOverForTheNewAd) {
    int first = 0, second = 0;
    PopupInterAdsNotif::Show([&] { ++first; }, 2);
    world.Advance(1.5f);
    PopupInterAdsNotif::Show([&] { ++second; }, 2);
    EXPECT_EQ(PopupInterAdsNotif::Instance()->timer->text(), "Ads in 2s");
    EXPECT_FLOAT_EQ(PopupInterAdsNotif::Instance()->fill->fillAmount(), 1);
    // The first run would have ended 1.5 s into this advance. Still showing at 2.9 s means that
    // the old countdown was dropped, and its callback with it.
    world.Advance(2.9f);
    EXPECT_TRUE(Showing());
    world.Advance(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Showing());
}

}  // namespace
}  // namespace game

// The small popups: notices that take each other's place, the no-connection notice, the fade
// to black, the settings over the saved values, the rating and the consent answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/PopupConsent.h"
#include "game/ui/popups/PopupFadeTransition.h"
#include "game/ui/popups/PopupNoInternet.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupSetting.h"
#include "game/ui/widgets/Toggles.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// Builds the JSON of one child object for a panel template. The id doubles as the name, and it is
// what the template's {"ref": ...} fields must spell to be wired to this child. The components
// text is pasted in after the RectTransform and its comma, so it has to hold at least one complete
// JSON object; an empty string would leave a trailing comma.
std::string Child(const std::string& id, const std::string& components) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
        {"type": "RectTransform"}, )" +
           components + "]}";
}

class PopupsTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        // Each entry pairs a template path with a panel's JSON. The refs in the second argument
        // have to match the ids given to Child in the third, as "message" does for the notice.
        testing::MakeGui(
            world,
            {{"ui/popup/Notification.json",
              testing::PanelTemplate("PopupNotification", R"("txtMessage": {"ref": "message"})",
                                     "[" + Child("message", R"({"type": "Text"})") + "]")},
             {"ui/popup/NoInternet.json", testing::PanelTemplate("PopupNoInternet")},
             {"ui/popup/Fade.json",
              testing::PanelTemplate("PopupFadeTransition", R"("canvasGroup": {"ref": "panel"})")},
             {"ui/popup/Setting.json",
              testing::PanelTemplate(
                  "PopupSetting",
                  R"("soundToggler": {"ref": "sound"}, "musicToggler": {"ref": "music"},
                     "vibraToggler": {"ref": "vibra"}, "camSensitiveSlider": {"ref": "slider"})",
                  "[" + Child("sound", R"({"type": "ToggleButton"})") + ", " +
                      Child("music", R"({"type": "ToggleButton"})") + ", " +
                      Child("vibra", R"({"type": "ToggleButton"})") + ", " +
                      Child("slider", R"({"type": "Slider"})") + "]")},
             {"ui/popup/Rate.json", testing::PanelTemplate("PopupRate")},
             {"ui/popup/Consent.json", testing::PanelTemplate("PopupConsent")}});
        // Counts announcements of changed settings, so a test can check how many changes were
        // announced as well as the values they left.
        EventGlobalManager::Instance()->OnUpdateSetting.Add(this, [this] { ++settingEvents; });
    }

    GUIManager* Gui() { return GUIManager::Instance(); }
    // Looks through the popups now showing rather than asking GetPanel, so a popup that has closed
    // counts as gone even if its panel object still exists.
    bool Showing(UiPanelType id) {
        for (UIPanel* p : Gui()->showingPopups())
            if (p->GetId() == id) return true;
        return false;
    }

    GameManager* gm = nullptr;
    int settingEvents = 0;
};

TEST_F(PopupsTest, ASecondNoticeTakesTheTextAndRestartsTheTime) {
    PopupNotification::Show("Not enough money!", 2);
    // The cast is unchecked and relies on the template registered for this id being a
    // PopupNotification. The pointer is kept across the second Show, so the later text check also
    // proves that the same panel was reused.
    auto* notice = static_cast<PopupNotification*>(Gui()->GetPanel(UiPanelType::PopupNotification));
    ASSERT_NE(notice, nullptr);
    world.Advance(1.0f);
    PopupNotification::Show("No stock available!", 2);
    EXPECT_EQ(notice->txtMessage->text(), "No stock available!");
    world.Advance(1.5f);  // 2.5 s after the first: still up
    EXPECT_TRUE(Showing(UiPanelType::PopupNotification));
    // This makes 2.1 s since the second notice, just past its 2 s.
    world.Advance(0.6f);
    EXPECT_FALSE(Showing(UiPanelType::PopupNotification));
    // A paused game still loses its notice on time.
    engine::Time::SetTimeScale(0);
    PopupNotification::Show("Feature coming soon!", 2);
    world.Advance(2.1f);
    EXPECT_FALSE(Showing(UiPanelType::PopupNotification));
    // The time scale is set through a static call rather than on this fixture, so the test puts it
    // back instead of ending with time stopped.
    engine::Time::SetTimeScale(1);
}

TEST_F(PopupsTest, TheNoConnectionNoticeStaysThreeSeconds) {
    PopupNoInternet::Show();
    // 2.9 s and then 3.1 s bracket the expected three seconds, leaving a tenth on each side for
    // the frame steps.
    world.Advance(2.9f);
    EXPECT_TRUE(Showing(UiPanelType::PopupNoInternet));
    world.Advance(0.2f);
    EXPECT_FALSE(Showing(UiPanelType::PopupNoInternet));
}

TEST_F(PopupsTest, TheFadeRunsItsCallbackAtFullBlackAndCloses) {
    // No alpha is negative, so -1 marks a callback that has not run yet; the EXPECT_LT below
    // relies on that.
    float alphaAtCall = -1;
    PopupFadeTransition::Show(
        [&] { alphaAtCall = PopupFadeTransition::Instance()->canvasGroup->alpha(); }, 2);
    auto* fade = PopupFadeTransition::Instance();
    ASSERT_NE(fade, nullptr);
    // Just short of the 2 s delay passed to Show: the panel is up but still fully transparent, and
    // the callback has not run.
    world.Advance(1.9f);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha(), 0);
    EXPECT_LT(alphaAtCall, 0);
    // Now 3.1 s in, the 2 s delay and the fade to black are over. The callback recorded the alpha
    // at the moment it ran, so exactly 1 means it waited for full black.
    world.Advance(1.2f);
    EXPECT_FLOAT_EQ(alphaAtCall, 1);
    // At 4.8 s in total the fade back out has ended too, and the popup has closed itself and
    // cleared its instance.
    world.Advance(1.7f);
    EXPECT_FALSE(Showing(UiPanelType::PopupFadeTransition));
    EXPECT_EQ(PopupFadeTransition::Instance(), nullptr);
    // Without a callback it still fades in and out.
    PopupFadeTransition::Show(nullptr, 0);
    world.Advance(3.0f);
    EXPECT_FALSE(Showing(UiPanelType::PopupFadeTransition));
}

TEST_F(PopupsTest, TheSettingsSwitchTheSavedValuesAndAnnounceThem) {
    // Both values are set before Show because the popup fills its toggles and slider from the
    // saved settings when it opens. Any volume above zero, such as 0.4, shows as a switched-on
    // sound toggle.
    gm->data.setting.soundVolume = 0.4f;
    gm->data.setting.cameraSpeed = 0.2f;
    PopupSetting::Show();
    PopupSetting* setting = PopupSetting::Instance();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->soundToggler->isEnabled());
    // The slider runs from 0 to 1 over camera speeds 0.15 to 0.45, so a saved 0.2 sits at (0.2 -
    // 0.15) / (0.45 - 0.15) = 0.05 / 0.3 = 1/6.
    EXPECT_NEAR(setting->camSensitiveSlider->value(), 1.0f / 6.0f, 1e-5f);
    setting->HandleToggleSound();
    EXPECT_FLOAT_EQ(gm->data.setting.soundVolume, 0);
    EXPECT_FALSE(setting->soundToggler->isEnabled());
    setting->HandleToggleSound();
    EXPECT_FLOAT_EQ(gm->data.setting.soundVolume, 1);  // whatever it held before
    setting->HandleToggleVibra();
    EXPECT_FALSE(gm->data.setting.haptic);
    // The two ends of the slider give the two ends of the speed range, the reverse of the mapping
    // checked above.
    setting->HandleSetCamSensitive(1);
    EXPECT_FLOAT_EQ(gm->data.setting.cameraSpeed, 0.45f);
    setting->HandleSetCamSensitive(0);
    EXPECT_FLOAT_EQ(gm->data.setting.cameraSpeed, 0.15f);
    // Two sound switches, one vibration switch and two slider changes make five. Filling the
    // controls on opening must not announce anything, or the count would be higher.
    EXPECT_EQ(settingEvents, 5);
}

// Goes through the good rating, the poor rating and a plain close, each on a freshly shown popup.
TEST_F(PopupsTest, EveryWayOutOfTheRatingCountsAsRated) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Cleared on each pass; otherwise the flag left by the first way out would let the other
        // two pass without setting it.
        gm->data.user.rated = false;
        PopupRate::Show();
        auto* rate = static_cast<PopupRate*>(Gui()->GetPanel(UiPanelType::PopupRate));
        ASSERT_NE(rate, nullptr);
        if (way == 0) rate->GoodRate();
        if (way == 1) rate->BadRate();
        if (way == 2) rate->Close();
        EXPECT_TRUE(gm->data.user.rated);
        EXPECT_FALSE(Showing(UiPanelType::PopupRate));
    }
    // The poor rating thanks the player.
    EXPECT_NE(Gui()->GetPanel(UiPanelType::PopupNotification), nullptr);
}

TEST_F(PopupsTest, TheConsentAnswerIsKeptBesideTheFlag) {
    int called = 0;
    PopupConsent::Show([&] { ++called; });
    // Answering closes the popup as well as running the callback, which is why Instance() is null
    // a few lines down.
    PopupConsent::Instance()->OnConsentUpdate(false);
    EXPECT_TRUE(gm->data.user.isConsentUpdated);
    EXPECT_FALSE(gm->data.user.consentAgreed);  // a refusal is no consent
    EXPECT_EQ(called, 1);
    EXPECT_EQ(PopupConsent::Instance(), nullptr);
    // Shown again with no callback, the popup must accept an answer without one. The count staying
    // at 1 also shows that the first caller's callback was not kept for the second answer.
    PopupConsent::Show(nullptr);
    PopupConsent::Instance()->OnConsentUpdate(true);
    EXPECT_TRUE(gm->data.user.consentAgreed);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace game

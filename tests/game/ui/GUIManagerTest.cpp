// The panel manager: which layer a panel lives on, the screen stack, the showing popups, the
// order in which a panel closes, the popup queue, and the counters' step-wise animations.
#include "game/ui/GUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIPanel.h"
#include "game/ui/anim/PanelAnim.h"
#include "game/ui/panels/MainScreen.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/utils/Utils.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {

// Panels of a few ids that write down what happens to them.
std::vector<std::string>& PanelEvents() {
    // A function's static is created on the first call, so it is ready whenever a panel first
    // writes to it. It outlives a single test, which is why SetUp clears it.
    static std::vector<std::string> events;
    return events;
}

// A panel whose id is fixed at compile time and which records when it disappears and hides.
// Appearing is not recorded, so an empty list after a Show means that no recording panel was
// closed by it.
template <UiPanelType Id>
class RecordingPanel : public UIPanel {
public:
    UiPanelType GetId() const override { return Id; }
    // The entry is written after the base call. If the base OnDisappear hid the panel itself,
    // "hides" would come first in the list, so the recorded order shows that hiding is a separate,
    // later step.
    void OnDisappear() override {
        UIPanel::OnDisappear();
        PanelEvents().push_back(std::string(engine::NameOf(Id)) + " disappears");
    }
    void Hide() override {
        UIPanel::Hide();
        PanelEvents().push_back(std::string(engine::NameOf(Id)) + " hides");
    }
};

// Templates name a component by its class, so the ids used here need plain classes with names of
// their own instead of bare template instances.
class TestNotice : public RecordingPanel<UiPanelType::PopupNotification> {};
class TestSetting : public RecordingPanel<UiPanelType::PopupSetting> {};
class TestShopScreen : public RecordingPanel<UiPanelType::ScreenDemoShop> {};
class TestLevelComplete : public RecordingPanel<UiPanelType::ScreenLevelComplete> {};
// Registration lets a template's type string, such as "TestNotice", be turned into a component. A
// class added above needs a line here before a template can use it.
LUMORA_REGISTER_COMPONENT(TestNotice);
LUMORA_REGISTER_COMPONENT(TestSetting);
LUMORA_REGISTER_COMPONENT(TestShopScreen);
LUMORA_REGISTER_COMPONENT(TestLevelComplete);

namespace {

class GUIManagerTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        PanelEvents().clear();
        // The order of the entries does not matter to the tests, but the choice does: PopupRate is
        // left out on purpose for the test of an id without a template.
        gui = testing::MakeGui(
            world, {{"ui/popup/Notice.json", testing::PanelTemplate("TestNotice")},
                    {"ui/popup/Setting.json", testing::PanelTemplate("TestSetting")},
                    {"ui/screen/Shop.json", testing::PanelTemplate("TestShopScreen")},
                    {"ui/screen/LevelComplete.json", testing::PanelTemplate("TestLevelComplete")},
                    {"ui/screen/Main.json", testing::PanelTemplate("MainScreen")},
                    {"ui/screen/Play.json", testing::PanelTemplate("PlayScreen")},
                    {"ui/popup/NoInternet.json", testing::PanelTemplate("PopupNoInternet")}});
    }

    // Makes or fetches the panel and lets it appear, so tests can open a panel by id alone. It
    // returns null when the manager has no panel for the id, and OnAppear is skipped then.
    UIPanel* Show(UiPanelType id) {
        UIPanel* panel = gui->NewPanel(id);
        if (panel) panel->OnAppear();
        return panel;
    }
    // Lists the stack from bottom to top, so the last id is the current screen.
    std::vector<UiPanelType> Screens() const {
        std::vector<UiPanelType> ids;
        for (UIPanel* p : gui->screenStack())
            ids.push_back(p->GetId());
        return ids;
    }
    // Lists the showing popups with the top one last. Comparing ids instead of pointers lets a
    // test state the whole order in one line.
    std::vector<UiPanelType> Popups() const {
        std::vector<UiPanelType> ids;
        for (UIPanel* p : gui->showingPopups())
            ids.push_back(p->GetId());
        return ids;
    }

    GUIManager* gui = nullptr;
};

using enum UiPanelType;

TEST_F(GUIManagerTest, ThePanelsLayerIsTheWordInItsIdsName) {
    UIPanel* notice = Show(PopupNotification);
    UIPanel* screen = Show(ScreenDemoShop);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(screen, nullptr);
    // "Popup" is tested before "Noti": a notification popup is a popup.
    EXPECT_EQ(notice->transform()->parent(), gui->layerPopup->transform());
    EXPECT_EQ(screen->transform()->parent(), gui->layerScreen->transform());
    EXPECT_EQ(Popups(), (std::vector{PopupNotification}));
    EXPECT_TRUE(gui->showingNotifications().empty());
    // Made once and kept: the same panel comes back.
    notice->Close();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    EXPECT_EQ(Show(PopupNotification), notice);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
}

TEST_F(GUIManagerTest, AnIdWithoutATemplateOrALayerGivesNoPanelAndSaysWhy) {
    // PopupRate has a layer word in its name but no template in SetUp, while SdkPlaceHolder has no
    // layer word at all. They take different ways to null, and the log must tell them apart.
    EXPECT_EQ(gui->NewPanel(PopupRate), nullptr);
    EXPECT_EQ(gui->NewPanel(SdkPlaceHolder), nullptr);
    int errors = 0;
    for (const auto& e : engine::Log::Recent()) {
        if (e.text.find("no template for panel PopupRate") != std::string::npos) ++errors;
        if (e.text.find("panel SdkPlaceHolder has no layer") != std::string::npos) ++errors;
    }
    EXPECT_EQ(errors, 2);
    // A panel class's Show copes with that.
    gui->layerScreen = nullptr;
    PlayScreen::Show();
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
}

TEST_F(GUIManagerTest, ScreensReplaceEachOtherOnTheStack) {
    // The bare name is the enumerator brought in by using enum. In MainScreen::Instance() the same
    // word means the panel class, because name lookup before :: ignores enumerators.
    UIPanel* main = Show(MainScreen);
    UIPanel* play = Show(PlayScreen);
    // The main screen was active on top, so it closed first.
    EXPECT_EQ(Screens(), (std::vector{PlayScreen}));
    EXPECT_FALSE(main->gameObject()->activeSelf());
    // Showing the current screen again keeps it.
    PanelEvents().clear();
    EXPECT_EQ(Show(PlayScreen), play);
    EXPECT_TRUE(PanelEvents().empty());
    EXPECT_EQ(Screens(), (std::vector{PlayScreen}));
    Show(ScreenDemoShop);
    EXPECT_EQ(Screens(), (std::vector{ScreenDemoShop}));
    EXPECT_FALSE(play->gameObject()->activeSelf());
}

TEST_F(GUIManagerTest, AScreenOnTheStackComesToTheTopKeepingTheOthersOrder) {
    Show(ScreenDemoShop);
    UIPanel* shop = gui->GetCurrentScreen();
    // A screen that is not active on top does not close the one below it: both stay stacked.
    shop->gameObject()->SetActive(false);
    Show(ScreenLevelComplete);
    gui->GetCurrentScreen()->gameObject()->SetActive(false);
    Show(PlayScreen);
    EXPECT_EQ(Screens(), (std::vector{ScreenDemoShop, ScreenLevelComplete, PlayScreen}));
    PanelEvents().clear();
    // PlayScreen is active on top, so it closes and leaves the stack. ScreenDemoShop then moves
    // from the bottom to the top, and ScreenLevelComplete keeps its place below it: three entries
    // become two.
    Show(ScreenDemoShop);
    EXPECT_EQ(PanelEvents(), (std::vector<std::string>{}));  // PlayScreen records nothing
    EXPECT_EQ(Screens(), (std::vector{ScreenLevelComplete, ScreenDemoShop}));
}

TEST_F(GUIManagerTest, APopupShownAgainBecomesTheTopWithoutADuplicate) {
    UIPanel* notice = Show(PopupNotification);
    Show(PopupSetting);
    EXPECT_EQ(gui->GetTopPopup()->GetId(), PopupSetting);
    // The list is Notification, Setting at this point. The repeated Show moves Notification to the
    // end instead of adding it again, so there are still two entries.
    Show(PopupNotification);
    EXPECT_EQ(Popups(), (std::vector{PopupSetting, PopupNotification}));
    EXPECT_EQ(gui->GetTopPopup(), notice);
    EXPECT_EQ(notice->transform()->GetSiblingIndex(),
              gui->layerPopup->transform()->childCount() - 1);  // drawn in front
    gui->DismissTopPopup();
    EXPECT_EQ(Popups(), (std::vector{PopupSetting}));
    gui->DismissPanelById(PopupSetting);
    EXPECT_TRUE(Popups().empty());
    // The id was not shown in this test and has no template either, so dismissing it has to cope
    // with a panel that does not exist.
    gui->DismissPanelById(PopupRate);  // never made: nothing
}

TEST_F(GUIManagerTest, CloseDisappearsHidesDismissesThenRunsTheQueue) {
    UIPanel* setting = Show(PopupSetting);
    bool ran = false;
    // The callback notes how many popups show at the moment it runs. The 0 in the result proves
    // that the closing popup had left the list before the queue was served; otherwise a queued
    // popup would open beside it.
    gui->AddPopupQueue([&] {
        ran = true;
        PanelEvents().push_back(std::string("queue; showing ") +
                                std::to_string(gui->showingPopups().size()));
    });
    EXPECT_FALSE(ran);  // a popup shows: it waits
    EXPECT_EQ(gui->queuedPopups(), 1);
    setting->Close();
    EXPECT_EQ(PanelEvents(), (std::vector<std::string>{"PopupSetting disappears",
                                                       "PopupSetting hides", "queue; showing 0"}));
    EXPECT_EQ(gui->queuedPopups(), 0);
    gui->CheckPopupQueue();  // empty: nothing
}

TEST_F(GUIManagerTest, GoingBackFromTheLastScreenOpensTheMainScreen) {
    Show(PlayScreen);
    // PlayScreen is the sole entry, so going back would leave an empty stack; the manager opens
    // the main screen instead. A closed screen's Instance is null again.
    gui->GoBackLastScreen();
    EXPECT_EQ(Screens(), (std::vector{MainScreen}));
    ASSERT_NE(MainScreen::Instance(), nullptr);
    EXPECT_TRUE(MainScreen::Instance()->gameObject()->activeSelf());
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
}

TEST_F(GUIManagerTest, APanelWithAnOutAnimationLeavesTheListsAtOnceAndHidesWhenItEnds) {
    // The same class and id as the plain setting popup, now with a fade of 0.2 seconds in both
    // directions. The references by id point the panel to the animator and the animator to its
    // graphic.
    world.content().AddFile("ui/popup/Animated.json",
                            R"({"objects": [{"id": "panel", "name": "TestSetting", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
            {"type": "PanelAnim", "animIn": "FadeAlpha", "animOut": "FadeAlpha", "animInTime": 0.2,
             "animOutTime": 0.2, "rootGraphic": {"ref": "panel"}},
            {"type": "TestSetting", "root": {"ref": "panel"}, "openSound": "None",
             "closeSound": "None", "panelAnimator": {"ref": "panel"}}]}]})");
    world.content().AddFile("config/Animated.json",
                            R"({"type": "UiConfig", "panelInstances": [
                                {"template": "ui/popup/Animated.json"}]})");
    // The config has to be replaced before the first Show of PopupSetting, because a panel is made
    // once and kept; later, the plain version without an animation would come back.
    ConfigManager::Instance()->uiConfig = engine::Assets::Load<UiConfig>("config/Animated.json");
    UIPanel* panel = Show(PopupSetting);
    ASSERT_NE(panel, nullptr);
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0);  // fading in
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // The list is updated at once, so other popups need not wait for the fade, while the object
    // has to stay active for the fade to be seen. After 0.3 seconds the 0.2 second fade is over
    // and the object is switched off.
    panel->Close();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(panel->gameObject()->activeSelf());  // still fading out
    world.Advance(0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(GUIManagerTest, ACountEndsOnItsNewValueExactlyWhateverTheStep) {
    // The steps divide the time differently: 0.6 seconds take 30 steps of 0.02 but about 36 of
    // 0.0167 and 46 of 0.013. The count must still land on 12345 exactly, without a rest from
    // rounding.
    for (float step : {0.02f, 0.0167f, 0.013f}) {
        SCOPED_TRACE(step);
        // The fixed step is set to the same length as the frame step passed to Advance, so both
        // clocks run at the pace under test.
        engine::Time::SetFixedDeltaTime(step);
        auto* label =
            engine::RectTransform::Create("Coins")->gameObject()->AddComponent<engine::Text>();
        label->SetText("0");
        GUIManager::TextAnim(label, 0, 12345);
        world.Advance(0.1f, step);
        EXPECT_NE(label->text(), "12,345");  // still counting
        world.Advance(0.5f, step);
        EXPECT_EQ(label->text(), Utils::ToFormatString(12345L));
    }
    // A small change shows at once.
    auto* label =
        engine::RectTransform::Create("Stars")->gameObject()->AddComponent<engine::Text>();
    // No time is advanced before the check, so a change of 1 has to be written within the call
    // itself.
    GUIManager::TextAnim(label, 10, 11);
    EXPECT_EQ(label->text(), Utils::ToFormatString(11L));
}

TEST_F(GUIManagerTest, AFillBarEndsOnItsNewValue) {
    auto* bar = engine::RectTransform::Create("Bar")->gameObject()->AddComponent<engine::Image>();
    bar->SetFillAmount(0.2f);
    GUIManager::ProgressAnim(bar, 0.2f, 0.7f);
    world.Advance(0.5f);
    // Loose bounds prove that the bar is under way after 0.5 seconds without fixing the curve of
    // its movement. The end value is checked at 1.1 seconds in total.
    EXPECT_GT(bar->fillAmount(), 0.3f);
    EXPECT_LT(bar->fillAmount(), 0.7f);
    world.Advance(0.6f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f);
}

TEST_F(GUIManagerTest, TheTitleScreenStartsTheGameOnlyOnline) {
    MainScreen::Show();
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Offline, the title screen stays on the stack and the no-internet popup opens over it.
    // Screens and popups are kept in separate lists, so the popup does not replace the screen.
    MainScreen::Instance()->StartGame();
    EXPECT_EQ(Screens(), (std::vector{MainScreen}));
    EXPECT_EQ(Popups(), (std::vector{PopupNoInternet}));
    engine::Device::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The same call is repeated on the same screen after the connection is back, which shows that
    // the failed attempt did not block a later one.
    MainScreen::Instance()->StartGame();
    EXPECT_EQ(Screens(), (std::vector{PlayScreen}));
}

}  // namespace
}  // namespace game

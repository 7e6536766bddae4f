/*
 * Drives the GameManager singleton against a private preference store and a hand-set clock, and
 * checks what lands in memory, what lands in storage and which hub events are raised. Saved data,
 * configuration and listeners are prepared first, because the first GameManager::Instance() loads
 * the stored tree and does the start-up work at once. What belongs to the start hook needs a
 * world.StepFrames(1) after that. Stored() reads the save back through Database, so a difference
 * from gm->data means that no save point has been passed since the change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/Platform.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/LoadingManager.h"
#include "game/PushNotificationManager.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// None of the helpers runs by itself. PrefsFixture::SetUp() only opens an empty store and sets the
// clock, so the test body decides what the save, the scene and the hub hold when the manager comes
// up.
class GameManagerTest : public testing::PrefsFixture {
protected:
    // The hub first, so a test can listen to what start-up raises.
    EventGlobalManager* Hub() { return EventGlobalManager::Instance(); }

    // Instance() creates the manager on first use, so this call is the start-up itself. The check
    // is an EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function with a result; a null pointer therefore still reaches the caller.
    GameManager* StartUp() {
        GameManager* gm = GameManager::Instance();
        EXPECT_NE(gm, nullptr);
        return gm;
    }

    // A saved game whose notification permission was asked and answered before.
    void StoreAnsweredPermission() {
        // Has to run before StartUp(), since the manager reads the save while it is being created.
        GameData saved;
        saved.setting.requestedPn = true;
        saved.setting.enablePn = true;
        Store(saved);
    }

    // Puts a ConfigManager into the scene ahead of StartUp(), so that the delay is in place when
    // start-up schedules the reminder.
    void PlaceGameConfig(int maxOfflineRemindMinute) {
        config.maxOfflineRemindMinute = maxOfflineRemindMinute;
        auto* go = engine::GameObject::Create("Config");
        go->AddComponent<ConfigManager>()->gameCfg = &config;
    }

    // A member rather than a local of PlaceGameConfig(), which hands out its address for use after
    // it has returned.
    GameConfig config;
};

TEST_F(GameManagerTest, FirstRunSavesAFreshTreeAndCountsTheSessionInMemory) {
    int inited = 0;
    // Subscribed before StartUp(), because the event is raised while the manager is being created;
    // a listener added afterwards would count 0.
    Hub()->OnGameInited.Add(this, [&] { ++inited; });

    GameManager* gm = StartUp();

    EXPECT_TRUE(gm->gameInited);
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(gm->data.user.sessionPlayed, 1);
    // The first run asks for the notification permission and saves that it did, which also
    // stores the counted session.
    auto stored = Stored();
    // Stops the test here when nothing was saved, as the lines below dereference the optional.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->setting.requestedPn);
    EXPECT_EQ(stored->user.sessionPlayed, 1);
    EXPECT_TRUE(PushNotificationManager::Instance()->Scheduled().empty());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(GameManagerTest, ALaterRunContinuesTheStoredTree) {
    // Start-up must add to the stored count and leave the rest alone: 4 sessions become 5, and the
    // 120 money comes through unchanged.
    GameData saved;
    saved.user.sessionPlayed = 4;
    saved.user.money = 120;
    Store(saved);

    GameManager* gm = StartUp();

    EXPECT_EQ(gm->data.user.sessionPlayed, 5);
    EXPECT_EQ(gm->data.user.money, 120);
}

TEST_F(GameManagerTest, MoneyReachesStorageOnlyAtTheNextSavePoint) {
    GameManager* gm = StartUp();
    gm->AddMoney(40, "SandDigging", false);
    // The first start has already written a save for the permission flag, so there is a stored
    // tree with money 0 while the 40 exists in memory only.
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.money, 0);
    // Logging out is the save point here: it writes the tree that AddMoney() changed without
    // storing it.
    gm->Logout();
    EXPECT_EQ(Stored()->user.money, 40);
}

struct ReminderCase {
    int maxOfflineRemindMinute;  // 0: no configuration placed
    int dueSeconds;
};

// WithParamInterface adds GetParam() to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class ReminderTest : public GameManagerTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTest, IsRescheduledAtStartUpWithItsTexts) {
    StoreAnsweredPermission();
    if (GetParam().maxOfflineRemindMinute > 0) PlaceGameConfig(GetParam().maxOfflineRemindMinute);

    GameManager* gm = StartUp();

    EXPECT_EQ(gm->SecondToRemindComeback(), GetParam().dueSeconds);
    const auto& scheduled = PushNotificationManager::Instance()->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "Where are you?");
    EXPECT_EQ(scheduled[0].text, "You have received a surprise gift. Claim it now!");
    EXPECT_EQ(scheduled[0].channel, "GameNotification");
    EXPECT_EQ(scheduled[0].repeatInterval, -1);
    // Exact equality works because the clock is manual: no time passes between the scheduling in
    // StartUp() and this Now().
    EXPECT_EQ(scheduled[0].fireTime, engine::DateTime::Now().AddSeconds(GetParam().dueSeconds));

    auto stored = Stored();
    ASSERT_TRUE(stored);
    int id = 0;
    // The id must be in the save as well as in the schedule, and under one key only; a second
    // entry here would mean that the reminder had been recorded twice.
    EXPECT_TRUE(stored->setting.androidPnIndexes.TryGetValue("RemindComeback", id));
    EXPECT_EQ(id, scheduled[0].id);
    EXPECT_EQ(stored->setting.androidPnIndexes.Count(), 1u);
}

// The delay is the configured time plus 30 minutes: 60 * 60 + 1800 = 5400 and 720 * 60 + 1800 =
// 45000. Without a configuration the result equals that of 720 minutes.
INSTANTIATE_TEST_SUITE_P(Delays, ReminderTest,
                         ::testing::Values(ReminderCase{60, 5400}, ReminderCase{720, 45000},
                                           ReminderCase{0, 45000}));

TEST_F(GameManagerTest, EachStartReplacesTheReminder) {
    StoreAnsweredPermission();
    PlaceGameConfig(720);
    GameManager* gm = StartUp();

    // Start-up scheduled for 22:30 local time, 750 minutes after 10:00. Scheduling again at 11:00
    // must give 23:30 and leave a single entry, so the old reminder is replaced and not joined by
    // a second one.
    world.clock().Advance(engine::TimeSpan::FromHours(1));  // 11:00 local
    gm->SetupRemindOfflinePushNotification();

    const auto& scheduled = PushNotificationManager::Instance()->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const engine::DateTime local = scheduled[0].fireTime.ToLocalTime();
    EXPECT_EQ(local.Hour(), 23);
    EXPECT_EQ(local.Minute(), 30);
}

struct SpendCase {
    int balance;
    int price;
    bool paid;
    int after;
    // The argument of each OnMoneyChange raised, in order; an empty list means that the event
    // stayed silent.
    std::vector<bool> events;
};

class SpendMoneyTest : public GameManagerTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendMoneyTest, ChargesOnlyWhatTheBalanceAllows) {
    std::vector<bool> events;
    Hub()->OnMoneyChange.Add(this, [&](bool changed) { events.push_back(changed); });
    GameManager* gm = StartUp();
    // Written straight into the tree, which raises no event, so the recorded list holds only what
    // SpendMoney() causes.
    gm->data.user.money = GetParam().balance;

    EXPECT_EQ(gm->SpendMoney(GetParam().price, "Shop"), GetParam().paid);
    EXPECT_EQ(gm->data.user.money, GetParam().after);
    EXPECT_EQ(events, GetParam().events);
}

// The edges of the rule: a price equal to the balance is paid and leaves 0, and one coin short is
// refused with a false event. A price of 0 counts as paid and still raises true, while a negative
// price is refused without an event, since charging it would add money.
INSTANTIATE_TEST_SUITE_P(Balances, SpendMoneyTest,
                         ::testing::Values(SpendCase{50, 50, true, 0, {true}},
                                           SpendCase{49, 50, false, 49, {false}},
                                           SpendCase{10, 0, true, 10, {true}},
                                           SpendCase{10, -5, false, 10, {}}));

TEST_F(GameManagerTest, NegativeCreditsAreRefusedAndLogged) {
    int moneyEvents = 0;
    int starEvents = 0;
    Hub()->OnMoneyChange.Add(this, [&](bool) { ++moneyEvents; });
    Hub()->onStarCollected.Add(this, [&] { ++starEvents; });
    GameManager* gm = StartUp();
    gm->data.user.money = 30;
    gm->data.user.progressCollectible = 4;

    // Both values of the last argument are tried, so the refusal has to cover the delayed
    // coin-effect route too. The balances start at 30 and 4 because from 0 a result clamped at 0
    // would look the same as a refusal.
    gm->AddMoney(-10, "CompleteQuest", false);
    gm->AddMoney(-10, "CompleteQuest", true);
    gm->AddStar(-1, "Quest");

    EXPECT_EQ(gm->data.user.money, 30);
    EXPECT_EQ(gm->data.user.progressCollectible, 4);
    EXPECT_EQ(moneyEvents, 0);
    EXPECT_EQ(starEvents, 0);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "GameManager.AddMoney refused a negative amount"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "GameManager.AddStar refused a negative amount"));
}

TEST_F(GameManagerTest, CreditsRaiseTheirEventsAndSaturateAtTheTop) {
    std::vector<bool> moneyEvents;
    int starEvents = 0;
    Hub()->OnMoneyChange.Add(this, [&](bool changed) { moneyEvents.push_back(changed); });
    Hub()->onStarCollected.Add(this, [&] { ++starEvents; });
    GameManager* gm = StartUp();

    // No play screen is shown, so a coin-effect credit lands at once.
    gm->AddMoney(25, "CompleteQuest", true);
    EXPECT_EQ(gm->data.user.money, 25);
    gm->AddStar(3, "Quest");
    EXPECT_EQ(gm->data.user.progressCollectible, 3);

    // Adding 10 to INT_MAX - 5 would pass the top by 5, and signed overflow is undefined in C++.
    // The credit must therefore stop at INT_MAX, and a star added to a full counter must leave it
    // as it is.
    gm->data.user.money = INT_MAX - 5;
    gm->AddMoney(10, "Lucky Wheel", false);
    EXPECT_EQ(gm->data.user.money, INT_MAX);
    gm->data.user.progressCollectible = INT_MAX;
    gm->AddStar(1, "Quest");
    EXPECT_EQ(gm->data.user.progressCollectible, INT_MAX);

    // A saturated credit still raises its event, even the star that changed nothing. The direct
    // writes to the tree raise none, so two credits of each kind give two events each.
    EXPECT_EQ(moneyEvents, (std::vector<bool>{true, true}));
    EXPECT_EQ(starEvents, 2);
}

TEST_F(GameManagerTest, ReducedPerformanceHalvesTheNativeSizeOnce) {
    // Set before the manager starts, so 1920 x 1080 is the native size that the first halving
    // works from.
    engine::Screen::SetResolution(1920, 1080, true);
    GameData saved;
    saved.setting.highPerformance = 0;
    Store(saved);
    StartUp();

    world.StepFrames(1);  // the start hook applies the settings
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 540);

    // Applying the settings again must start from the remembered native size. Halving the current
    // size instead would give 480 x 270, and the picture would shrink with each settings change.
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 540);

    // A new window size becomes the native size.
    engine::Screen::SetResolution(1280, 720, true);
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 360);

    // Full performance restores the latest native size, 1280 x 720, and not the 1920 x 1080 from
    // the beginning.
    GameManager::Instance()->data.setting.highPerformance = 1;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
}

TEST_F(GameManagerTest, TheSettingsSwitchHapticFeedback) {
    GameData saved;
    saved.setting.haptic = false;
    Store(saved);
    GameManager* gm = StartUp();
    EXPECT_TRUE(engine::Haptics::enabled());  // the settings apply in the start hook

    world.StepFrames(1);
    EXPECT_FALSE(engine::Haptics::enabled());
    // A refused request is recorded too; it is the first of the two entries checked at the end.
    EXPECT_FALSE(engine::Haptics::Play(engine::HapticPreset::LightImpact));

    // The settings popup's vibration toggle.
    gm->data.setting.haptic = true;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_TRUE(engine::Haptics::Play(engine::HapticPreset::LightImpact));
    const engine::HapticsState* haptics = engine::Haptics::state();
    ASSERT_NE(haptics, nullptr);
    // One request was made with the setting off and one with it on, so each counter stands at 1
    // and the record keeps them in call order.
    EXPECT_EQ(haptics->playedCount, 1);
    EXPECT_EQ(haptics->refusedCount, 1);
    ASSERT_EQ(haptics->record.size(), 2u);
    EXPECT_FALSE(haptics->record[0].played);
    EXPECT_TRUE(haptics->record[1].played);
}

TEST_F(GameManagerTest, TestOpensTheBreakAdsPopupThroughTheAdManager) {
    GameManager* gm = StartUp();
    // Called before any scene with a BreakAdsController is loaded, so this covers the path that
    // only logs a warning.
    gm->Test();  // no controller authored: told, nothing else
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no break-ads controller"));

    world.content().AddFile("config/Skins.json", R"({"assets": [
        {"id": "hat", "type": "SkinConfig", "skinId": "hat"},
        {"id": "scarf", "type": "SkinConfig", "skinId": "scarf"}]})");
    // The AdManager finds its controller through the reference to the object "ads", which is the
    // object both components sit on. The order of skinOffers is the order in which the offers are
    // shown.
    world.content().AddFile("scenes/Ads.json", R"({"objects": [
        {"id": "ads", "name": "Ads", "components": [
            {"type": "AdManager", "breakAdsController": {"ref": "ads"}},
            {"type": "BreakAdsController", "skinOffers": [
                {"asset": "config/Skins.json#hat"}, {"asset": "config/Skins.json#scarf"}]}]}]})");
    auto loaded = world.content().LoadObjects("scenes/Ads.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    BreakAdsController* breakAds = AdManager::Instance()->BreakAdsController();
    ASSERT_NE(breakAds, nullptr);

    // Offers rotate in list order, skipping what the player owns; owning all is a tea break.
    breakAds->EnableCountingDown();
    gm->Test();
    EXPECT_FALSE(breakAds->IsCountingDown());
    ASSERT_EQ(breakAds->ShowedSkinOffers().size(), 1u);
    EXPECT_EQ(breakAds->ShowedSkinOffers()[0]->skinId, "hat");
    EXPECT_EQ(breakAds->ShowBreakAdsPopup()->skinId, "scarf");
    // Hat and scarf have both been shown by now. With scarf owned, hat is the only candidate left,
    // and it can come up again only if the list of shown offers starts over.
    gm->data.user.inventoryData.unlockedSkins = {"scarf"};
    EXPECT_EQ(breakAds->ShowBreakAdsPopup()->skinId, "hat");  // all shown: a new rotation
    gm->data.user.inventoryData.unlockedSkins = {"hat", "scarf"};
    EXPECT_EQ(breakAds->ShowBreakAdsPopup(), nullptr);  // the tea break
}

TEST_F(GameManagerTest, BackgroundingSavesTheTreeWithTheLogOutTime) {
    GameManager* gm = StartUp();
    gm->data.user.money = 77;

    // Moves the clock away from the start-up time, so that a log-out time equal to Now() can only
    // come from the save made below.
    world.clock().Advance(engine::TimeSpan::FromMinutes(5));
    world.SetFocus(true);  // gaining focus is no save point
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.money, 0);

    world.SetPaused(true);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->user.money, 77);
    EXPECT_EQ(stored->user.sessionPlayed, 1);
    EXPECT_EQ(stored->user.lastTimeLogOut, engine::DateTime::Now());

    // A new amount and a later time tell this save apart from the one made by the pause.
    gm->data.user.money = 78;
    world.clock().Advance(engine::TimeSpan::FromMinutes(1));
    world.SetFocus(false);
    EXPECT_EQ(Stored()->user.money, 78);
    EXPECT_EQ(Stored()->user.lastTimeLogOut, engine::DateTime::Now());
}

TEST_F(GameManagerTest, QuitSavesThenRefusesTheInstance) {
    GameManager* gm = StartUp();
    gm->data.user.money = 5;

    world.Quit();

    // Reading the save still works after the quit, because the preference store belongs to the
    // fixture and not to the world.
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.money, 5);
    EXPECT_FALSE(GameManager::HasInstance());
    // Asking after the quit gives null and makes no replacement, so callers that run during
    // shutdown have to check the pointer.
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, StartHookAppliesTheSettingsAndStartsTheServices) {
    int settingRaises = 0;
    Hub()->OnUpdateSetting.Add(this, [&] { ++settingRaises; });
    StartUp();
    // Creating the manager does not apply the settings yet; the single raise comes with the first
    // frame.
    EXPECT_EQ(settingRaises, 0);

    world.StepFrames(1);

    EXPECT_EQ(settingRaises, 1);
    // Searching for the objects does not create them, so a hit proves that the start hook did.
    EXPECT_NE(engine::Object::FindObjectOfType<GameServices>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<LoadingManager>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<AdManager>(), nullptr);
}

TEST_F(GameManagerTest, AdsFollowTheRemoteSwitchAndNetworkTheDevice) {
    // EnableAds() and NetworkAvailable() are static, so this test asks them without calling
    // StartUp().
    EXPECT_TRUE(GameManager::EnableAds());  // no remote configuration yet
    RemoteConfigManager::Instance()->shouldShowAds = false;
    EXPECT_FALSE(GameManager::EnableAds());

    EXPECT_TRUE(GameManager::NetworkAvailable());
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(GameManager::NetworkAvailable());
}

TEST_F(GameManagerTest, StartLevelRecordsTheGameplayFunnelStepOnce) {
    GameManager* gm = StartUp();
    gm->StartLevel();
    gm->StartLevel();
    // The list in the saved tree remembers which steps were recorded, so the second StartLevel()
    // finds "10" there and adds nothing.
    EXPECT_EQ(gm->data.user.trackedTutFunnelIds, (std::vector<std::string>{"10"}));
}

TEST_F(GameManagerTest, OutlivesTheHubAtShutdown) {
    StartUp();
    // The hub goes first on purpose: the manager's own teardown then runs with no hub left and has
    // to cope with that.
    engine::Object::DestroyImmediate(Hub()->gameObject());
    engine::Object::DestroyImmediate(GameManager::Instance()->gameObject());
    EXPECT_FALSE(GameManager::HasInstance());
}

}  // namespace
}  // namespace game

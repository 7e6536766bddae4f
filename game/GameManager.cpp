/*
 * Runs the game from loading the save to the last save before quitting. Awake loads and repairs
 * the tree, prepares notifications and the interface, then announces that the game is ready; Start
 * launches the services, applies the settings and loads the gameplay scene, whose callback starts
 * the level. Money and stars change the shared `data` tree in memory, raise an event and are
 * reported, but are not saved at that moment. Storage catches up when Logout runs on quit, pause
 * or focus loss.
 */
#include "game/GameManager.h"

#include <climits>
#include <cstdint>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Haptics.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/ConfigManager.h"
#include "game/Database.h"
#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "game/LoadingManager.h"
#include "game/PushNotificationManager.h"
#include "game/RemoteConfigManager.h"
#include "game/TutFunnelParam.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/panels/PlayScreen.h"

namespace game {

namespace {

// Balances saturate instead of wrapping past the int range.
int SaturatedSum(int balance, int value) {
    // Added in 64 bits, so the sum itself cannot overflow. Just the upper end is capped, which is
    // enough because callers pass a `value` of zero or more.
    const int64_t sum = int64_t{balance} + int64_t{value};
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// Returns true when the amount was refused, so callers leave at once. Zero is let through.
bool RefuseNegative(const char* operation, int value, const std::string& position) {
    if (value >= 0) return false;
    engine::Log::Warning(std::string("GameManager.") + operation + " refused a negative amount (" +
                         std::to_string(value) + ", \"" + position + "\")");
    return true;
}

// Without a hub nobody listens; asking for one while the game quits would only warn.
void RaiseMoneyChange(bool changed) {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnMoneyChange.Invoke(changed);
}

}  // namespace

bool GameManager::NetworkAvailable() {
    return engine::Device::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Ads stay on unless an existing remote configuration switches them off; without that manager the
// answer is true.
bool GameManager::EnableAds() {
    return !(RemoteConfigManager::HasInstance() && !RemoteConfigManager::Instance()->shouldShowAds);
}

std::string GameManager::GameVersion() const {
    return engine::Application::version();
}

void GameManager::Reflect(engine::Fields& f) {
    f("gameSetting", gameSetting);
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();

    if (auto loaded = Database::LoadData()) {
        data = std::move(*loaded);
    } else {
        data = GameData{};
        // Stores the new tree at once. An unreadable earlier save has already been backed up by
        // LoadData.
        Database::SaveData(data);
    }
    // Loaded trees arrive unrepaired, so this must come before anything below reads the data.
    data.VerifyData();
    data.user.sessionPlayed = SaturatedSum(data.user.sessionPlayed, 1);

    SetupPushNotification();

    if (GUIManager* gui = GUIManager::Instance()) gui->Init();

    // Set before the event, so listeners that ask GameInited() already get true.
    gameInited = true;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnGameInited.Invoke();

    lastClaimOnlineGiftTime = engine::Time::time();
    engine::Application::SetTargetFrameRate(60);
}

void GameManager::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateSetting.Add(this, &GameManager::UpdateSetting);
    }
}

void GameManager::OnDestroy() {
    // The hub may already be gone during shutdown.
    if (EventGlobalManager::HasInstance()) {
        EventGlobalManager::Instance()->OnUpdateSetting.Remove(this, &GameManager::UpdateSetting);
    }
}

void GameManager::Start() {
    if (GameServices* services = GameServices::Instance()) services->Init();
    // Reaches UpdateSetting through the listener added in OnEnable, which applies the saved
    // settings for the first time.
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Invoke();

    if (LoadingManager* loading = LoadingManager::Instance()) {
        // The load finishes later, when the manager may be gone; the reference can be tested then,
        // where a captured raw pointer could not.
        engine::Ref<GameManager> self(this);
        loading->LoadScene(
            SceneIndex::Gameplay,
            [self] {
                if (!self) return;
                if (AdManager* ads = AdManager::Instance()) ads->InitInterRewardBanner();
                self->StartLevel();
            },
            false);
    }
    if (AdManager* ads = AdManager::Instance()) ads->Init();
}

void GameManager::SetupPushNotification() {
    // Takes the default from a bare GameConfig, so the fallback cannot drift from the value
    // declared there.
    int maxOfflineRemindMinute = GameConfig{}.maxOfflineRemindMinute;
    ConfigManager* cfg = ConfigManager::Instance();
    if (cfg && cfg->gameCfg) {
        maxOfflineRemindMinute = cfg->gameCfg->maxOfflineRemindMinute;
    } else {
        engine::Log::Warning("GameManager: no game configuration; the comeback reminder uses " +
                             std::to_string(maxOfflineRemindMinute) + " minutes");
    }
    // The extra 1800 seconds are the half hour on top: 720 minutes give 43200 + 1800 = 45000
    // seconds. The 64-bit product keeps a huge setting from overflowing before the clamp below.
    const int64_t seconds = int64_t{maxOfflineRemindMinute} * 60 + 1800;
    _secondToRemindComeback = seconds > INT_MAX ? INT_MAX : seconds < 0 ? 0 : int(seconds);

    // The reminder is scheduled here only if permission was requested before; otherwise this run
    // starts the request.
    if (data.setting.requestedPn) {
        if (PushNotificationManager* pn = PushNotificationManager::Instance())
            pn->RegisterChannelIfAllowed();
        SetupRemindOfflinePushNotification();
    } else if (PushNotificationManager* pn = PushNotificationManager::Instance()) {
        pn->StartRequest();
    }
}

void GameManager::SetupRemindOfflinePushNotification() {
    PushNotificationManager* pn = PushNotificationManager::Instance();
    if (!pn) return;
    // Cancelled before scheduling, so the new reminder replaces the pending one and its delay
    // counts from now.
    pn->CancelNotification(PushNotificationType::RemindComeback);
    pn->ScheduleNotification(PushNotificationType::RemindComeback, RemindComebackTitle,
                             RemindComebackContent, _secondToRemindComeback, -1);
    // When called from Awake, this also stores the repairs and the raised session count.
    Database::SaveData(data);
}

void GameManager::StartLevel() {
    PlayScreen::Show();
    if (LevelManager* levels = LevelManager::Instance()) levels->Init();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::LoadToGameplay);
}

void GameManager::AddMoney(int value, const std::string& position, bool claimFx) {
    if (RefuseNegative("AddMoney", value, position)) return;
    if (claimFx) {
        if (PlayScreen* screen = PlayScreen::Instance()) {
            screen->ClaimMoney(value, position);
            // Nothing is credited, announced or reported here on this path; the play screen has
            // taken over the amount.
            return;
        }
    }
    // Subtracting from INT_MAX is safe from overflow because `value` is not negative, while adding
    // to the balance might not be. With a balance of 2147483600 and 100 to add, the limit is
    // 2147483547, so the warning appears and the balance becomes 2147483647.
    if (data.user.money > INT_MAX - value) {
        engine::Log::Warning("GameManager.AddMoney: the balance is full; " + std::to_string(value) +
                             " capped");
    }
    data.user.money = SaturatedSum(data.user.money, value);
    RaiseMoneyChange(true);
    AnalyticManager::LogEarnCurrency(Currency::Money, value, position);
}

bool GameManager::SpendMoney(int value, const std::string& position) {
    if (RefuseNegative("SpendMoney", value, position)) return false;
    // With 50 in the balance, a price of 50 succeeds and leaves 0, while 51 changes nothing and
    // raises OnMoneyChange(false). A refused negative amount raises no event.
    if (data.user.money < value) {
        RaiseMoneyChange(false);
        return false;
    }
    data.user.money -= value;
    RaiseMoneyChange(true);
    AnalyticManager::LogSpendCurrency(Currency::Money, value, position);
    return true;
}

void GameManager::AddStar(int value, const std::string& position) {
    if (RefuseNegative("AddStar", value, position)) return;
    data.user.progressCollectible = SaturatedSum(data.user.progressCollectible, value);
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->onStarCollected.Invoke();
    AnalyticManager::LogEarnCurrency(Currency::Star, value, position);
}

void GameManager::UpdateSetting() {
    // Halve from the native size, so applying the settings again never halves twice. A size
    // other than the one applied last came from outside (a new window size) and is the new
    // native size.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // The applied size starts at -1, so the first call takes the current screen as native. For
    // 1920x1080 halved to 960x540, a second call finds 960x540 equal to the applied size, keeps
    // 1920x1080 as native and again arrives at 960x540.
    if (width != _appliedWidth || height != _appliedHeight) {
        _nativeWidth = width;
        _nativeHeight = height;
    }
    _appliedWidth = _nativeWidth;
    _appliedHeight = _nativeHeight;
    // Only the value 1 keeps the full size; any other halves both sides, rounding down.
    if (data.setting.highPerformance != 1) {
        _appliedWidth /= 2;
        _appliedHeight /= 2;
    }
    engine::Screen::SetResolution(_appliedWidth, _appliedHeight, true);
    engine::Haptics::SetEnabled(data.setting.haptic);
}

void GameManager::Test() {
    AdManager* ads = AdManager::Instance();
    game::BreakAdsController* breakAds = ads ? ads->BreakAdsController() : nullptr;
    if (!breakAds) {
        engine::Log::Warning("GameManager.Test: the ad manager has no break-ads controller");
        return;
    }
    breakAds->ShowBreakAdsPopup();
}

bool GameManager::Logout() {
    // Coins and stars still flying are credited first, so a quit now loses none of them.
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SettleRewards();
    // Stamped before the save, so the stored tree carries the time.
    data.user.lastTimeLogOut = engine::DateTime::Now();
    return Database::SaveData(data);
}

void GameManager::OnApplicationQuit() {
    // Save before the base hook refuses further instance access.
    _lastSavePointSaved = Logout();
    Singleton<GameManager>::OnApplicationQuit();
}

// Only losing focus saves; regaining it leaves the last result untouched.
void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) _lastSavePointSaved = Logout();
}

// A mobile system may end a paused app without a quit call, so pausing has to save as well.
void GameManager::OnApplicationPause(bool pause) {
    if (pause) _lastSavePointSaved = Logout();
}

LUMORA_REGISTER_COMPONENT(GameManager);

}  // namespace game

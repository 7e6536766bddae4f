// Owns the saved tree for the run, drives start-up, applies the settings, holds the only
// operations that change money and stars, and saves at the save points.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "game/LMGameSetting.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"
#include "game/utilities/Singleton.h"

namespace game {

class GameManager : public Singleton<GameManager>, public IGameDataOwner {
public:
    GameData data;
    bool gameInited = false;
    engine::AssetRef<LMGameSetting> gameSetting;
    // Game clock (seconds since start) at which the online-gift timer last began.
    float lastClaimOnlineGiftTime = 0;

    // The title and text of the comeback reminder.
    static constexpr const char* RemindComebackTitle = "Where are you?";
    static constexpr const char* RemindComebackContent =
        "You have received a surprise gift. Claim it now!";

    static bool NetworkAvailable();
    static bool EnableAds();
    std::string GameVersion() const;

    // Credits money. With `claimFx` and a play screen shown, the coin effect credits it later.
    void AddMoney(int value, const std::string& position, bool claimFx) override;
    // Charges money when the balance allows; false (and OnMoneyChange(false)) otherwise.
    bool SpendMoney(int value, const std::string& position) override;
    void AddStar(int value, const std::string& position) override;

    GameData& Data() override { return data; }
    bool GameInited() const override { return gameInited; }

    // Applies the settings; listens to OnUpdateSetting.
    void UpdateSetting();
    // Shows the play screen and starts the saved level.
    void StartLevel();
    // Stamps the log-out time and saves (every save point); false when nothing was saved.
    bool Logout();
    // Whether the last save point (quit, pause, focus loss) reached storage.
    bool LastSavePointSaved() const { return _lastSavePointSaved; }
    void RequestTrackingForiOs() {}
    // Opens the break-ads popup through the ad manager's break-ads controller (a check for
    // developers; the game never calls it).
    void Test();

    void SetupPushNotification();
    void SetupRemindOfflinePushNotification();
    int SecondToRemindComeback() const { return _secondToRemindComeback; }

    void Reflect(engine::Fields& f) override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

private:
    int _secondToRemindComeback = 0;
    bool _lastSavePointSaved = true;
    // The screen size before any halving, and the size the settings applied last.
    int _nativeWidth = 0;
    int _nativeHeight = 0;
    int _appliedWidth = -1;
    int _appliedHeight = -1;
};

}  // namespace game

// The ad manager with its mediation controller and break-ad controller over a scripted ad SDK,
// the panel manager with the ad popups, and a game setting naming the units.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/UIPanel.h"
#include "services/ads/AdMediation.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game::testing {

// An ad SDK whose units are ready when the test says so. Start-up succeeds at once; a show is
// recorded and reported displayed by Display(); a banner reports its load by LoadBanner().
class ScriptedAds final : public services::IAdMediation {
public:
    std::map<std::string, bool> ready;
    std::vector<std::string> shows;  // "unit placement"
    std::vector<std::string> bannerCalls;
    float density = 1;
    float bannerUnits = 50;

    void Initialize(engine::Object*, services::Done done) override {
        initialized_ = true;
        if (done) done(services::ServiceResult{});
    }
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override { return "US"; }
    void SetListener(services::AdFormat format, engine::Object*,
                     services::AdListener listener) override {
        listeners_[format] = std::move(listener);
    }
    void Load(services::AdFormat, const std::string&) override {}
    bool IsReady(const std::string& unitId) const override {
        auto it = ready.find(unitId);
        return it != ready.end() && it->second;
    }
    void Show(const std::string& unitId, const std::string& placement) override {
        shows.push_back(unitId + " " + placement);
        ready[unitId] = false;
        showing_ = services::AdInfo{unitId, "scripted", placement, 0};
        showingFormat_ =
            unitId == "reward" ? services::AdFormat::Rewarded : services::AdFormat::Interstitial;
    }
    void CreateBanner(const std::string& unitId, const services::BannerOptions&) override {
        bannerCalls.push_back("create " + unitId);
        bannerCreated_ = true;
    }
    void ShowBanner(const std::string& unitId) override { bannerCalls.push_back("show " + unitId); }
    void HideBanner(const std::string& unitId) override { bannerCalls.push_back("hide " + unitId); }
    void StartBannerAutoRefresh(const std::string& unitId) override {
        bannerCalls.push_back("start " + unitId);
    }
    void StopBannerAutoRefresh(const std::string& unitId) override {
        bannerCalls.push_back("stop " + unitId);
    }
    float BannerHeightUnits(const std::string&) const override {
        return bannerCreated_ ? bannerUnits : 0;
    }
    float ScreenDensity() const override { return density; }
    std::optional<services::ShowingAd> Showing() const override { return std::nullopt; }
    bool CloseShowing() override { return false; }
    std::vector<services::AdUnitState> Units() const override { return {}; }

    // The ad on show is displayed (its finish), and a rewarded one grants its reward.
    void Display() {
        if (!showing_) return;
        const services::AdInfo info = *showing_;
        showing_.reset();
        const services::AdListener& l = listeners_[showingFormat_];
        if (showingFormat_ == services::AdFormat::Rewarded && l.rewardReceived)
            l.rewardReceived(info);
        if (l.displayed) l.displayed(info);
    }
    void LoadBanner() {
        const services::AdListener& l = listeners_[services::AdFormat::Banner];
        if (l.loaded) l.loaded(services::AdInfo{"banner", "scripted", "", 0});
    }

private:
    bool initialized_ = false;
    bool bannerCreated_ = false;
    std::map<services::AdFormat, services::AdListener> listeners_;
    std::optional<services::AdInfo> showing_;
    services::AdFormat showingFormat_ = services::AdFormat::Interstitial;
};

// Three outfits to offer, A, B and C in that order, and the popups' templates.
class AdsFixture : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto scripted = std::make_unique<ScriptedAds>();
        sdk = scripted.get();
        services::ServiceHub::Of(world).Use(std::move(scripted));

        world.content().AddFile("config/GameSetting.json", R"({"type": "LMGameSetting",
            "interId": "inter", "rewardId": "reward", "bannerId": "banner"})");
        world.content().AddFile("config/Skins.json", R"({"assets": [
            {"id": "a", "type": "SkinConfig", "skinId": "skin_a", "unlockType": "RewardAds"},
            {"id": "b", "type": "SkinConfig", "skinId": "skin_b", "unlockType": "RewardAds"},
            {"id": "c", "type": "SkinConfig", "skinId": "skin_c", "unlockType": "RewardAds"}]})");
        gm = GameManager::Instance();
        gm->gameSetting = engine::Assets::Load<LMGameSetting>("config/GameSetting.json");
        events = EventGlobalManager::Instance();
        ConfigManager::Instance();

        MakeGui(world, PopupTemplates());
        world.content().AddFile("test/Ads.json", R"({"objects": [{"id": "ads", "name": "Ads",
            "components": [
              {"type": "PrimaryMediationController"},
              {"type": "BreakAdsController", "skinOffers": [{"asset": "config/Skins.json#a"},
                {"asset": "config/Skins.json#b"}, {"asset": "config/Skins.json#c"}]},
              {"type": "AdManager", "breakAdsController": {"ref": "ads"},
               "primaryMediation": {"ref": "ads"}}]}]})");
        auto made = world.content().LoadTemplate("test/Ads.json");
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        engine::GameObject* copy = engine::Instantiate(made.value);
        ads = copy->GetComponent<AdManager>();
        ASSERT_NE(ads, nullptr);
        breaks = ads->BreakAdsController();
        ASSERT_NE(breaks, nullptr);
        events->OnCountDownInter.Add(this, [this](AdCountDown type) { raised.push_back(type); });
        // The SDK starts half a second in; the units' listeners are set once it has.
        ads->Init();
        ads->InitInterRewardBanner();
        world.Advance(1, 1.0f / 30);
        raised.clear();
    }

    static std::map<std::string, std::string> PopupTemplates() {
        auto child = [](const std::string& id, const std::string& components) {
            return R"({"id": ")" + id + R"(", "name": ")" + id +
                   R"(", "components": [{"type": "RectTransform"})" +
                   (components.empty() ? "" : ", " + components) + "]}";
        };
        return {{"ui/popup/BreakAds.json",
                 PanelTemplate("PopupBreakAds",
                               R"("skinImg": {"ref": "art"}, "defaultTitle": {"ref": "title"},
                                  "titleMap": {"skin_a": {"ref": "titleA"}},
                                  "previewMap": {"skin_a": {"ref": "previewA"},
                                                 "skin_b": {"ref": "previewB"}})",
                               "[" + child("art", R"({"type": "Image"})") + ", " +
                                   child("title", "") + ", " + child("titleA", "") + ", " +
                                   child("previewA", "") + ", " + child("previewB", "") + "]")},
                {"ui/popup/TeaBreak.json", PanelTemplate("PopupTeaBreak")},
                {"ui/popup/Notification.json", PanelTemplate("PopupNotification")},
                {"ui/popup/NoInternet.json", PanelTemplate("PopupNoInternet")},
                {"ui/popup/InterAdsNotif.json", PanelTemplate("PopupInterAdsNotif")}};
    }

    // The "BreakAds" and "Idle" cooldowns count as passed.
    void CooldownPassed() {
        ads->interCooldownOverrideMap["BreakAds"] = 0;
        ads->interCooldownOverrideMap["Idle"] = 0;
    }
    void InterstitialLoaded(bool loaded) { sdk->ready["inter"] = loaded; }
    void RewardedLoaded(bool loaded) { sdk->ready["reward"] = loaded; }
    void AdsEnabled(bool on) { RemoteConfigManager::Instance()->shouldShowAds = on; }
    SkinConfig* Skin(const char* id) {
        return engine::Assets::Load<SkinConfig>(std::string("config/Skins.json#") + id).get();
    }
    static bool Showing(UiPanelType id) {
        for (UIPanel* p : GUIManager::Instance()->showingPopups())
            if (p->GetId() == id) return true;
        return false;
    }
    void Frame(float dt = 1.0f / 30) { world.Step(dt); }
    void Until(float time, float dt = 1.0f / 30) {
        while (engine::Time::time() < time)
            world.Step(dt);
    }

    ScriptedAds* sdk = nullptr;
    GameManager* gm = nullptr;
    EventGlobalManager* events = nullptr;
    AdManager* ads = nullptr;
    BreakAdsController* breaks = nullptr;
    std::vector<AdCountDown> raised;
    engine::InputInjector in{world};
};

}  // namespace game::testing

// The ad manager with its mediation controller and break-ad controller over the scripted ad SDK,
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
#include "services/ads/testing/ScriptedAdMediation.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game::testing {

// Three outfits to offer, A, B and C in that order, and the popups' templates.
class BreakAdsFixture : public PrefsFixture {
protected:
    // Works in dependency order: the SDK script and content files first, then the managers, then
    // the popups, and last the ads object, which is started and run for a second. A test therefore
    // begins with the units set up and an empty record of countdowns.
    void SetUp() override {
        PrefsFixture::SetUp();
        services::ServiceHub& hub = services::ServiceHub::Of(world);
        sdk = &services::testing::ScriptedAdMediation::In(hub);
        sdk->AutoInitialise(true);
        // The remote configuration stays out of the way: once fetched it would put the defaults
        // it registered back over the cooldowns a test sets.
        services::ServiceSettings settings = hub.settings();
        settings.remoteConfig.succeed = false;
        hub.SetSettings(settings);

        // The unit ids are repeated in the helpers: InterstitialLoaded() and RewardedLoaded() pass
        // the same "inter" and "reward", and Shows() puts them at the front of its strings.
        world.content().AddFile("config/GameSetting.json", R"({"type": "LMGameSetting",
            "interId": "inter", "rewardId": "reward", "bannerId": "banner"})");
        // Each outfit has two names. The id after '#' in an asset path ("a") finds the asset, for
        // Skin() and for skinOffers below, while skinId ("skin_a") is what the inventory and the
        // popup's maps use.
        world.content().AddFile("config/Skins.json", R"({"assets": [
            {"id": "a", "type": "SkinConfig", "skinId": "skin_a", "unlockType": "RewardAds"},
            {"id": "b", "type": "SkinConfig", "skinId": "skin_b", "unlockType": "RewardAds"},
            {"id": "c", "type": "SkinConfig", "skinId": "skin_c", "unlockType": "RewardAds"}]})");
        gm = GameManager::Instance();
        gm->gameSetting = engine::Assets::Load<LMGameSetting>("config/GameSetting.json");
        events = EventGlobalManager::Instance();
        ConfigManager::Instance();

        MakeGui(world, PopupTemplates());
        // All three components sit on one object, so both references of AdManager lead back to
        // "ads" itself. The order of skinOffers is the order in which the rotation test expects
        // the offers.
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
        // Registered with this fixture as the key, so a test can add another listener under a key
        // of its own, as IdleAdsTest does with its list of times.
        events->OnCountDownInter.Add(this, [this](AdCountDown type) { raised.push_back(type); });
        // The SDK starts half a second in; the units' listeners are set once it has.
        ads->Init();
        ads->InitInterRewardBanner();
        // Thirty frames of a thirtieth of a second take the clock past the SDK's start. Countdowns
        // raised in that second are dropped afterwards, so no test counts them.
        world.Advance(1, 1.0f / 30);
        raised.clear();
    }

    // The break popup gets uneven data: skin_a has a title and a preview, skin_b only a preview
    // and skin_c neither, so an offer can lack an entry in either map.
    static std::map<std::string, std::string> PopupTemplates() {
        // Extra components follow RectTransform after a comma. An empty string leaves the comma
        // out, since a trailing one would make the JSON list invalid.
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
        // An override of 0 leaves nothing to wait for; tests write 1000 to the same map to keep a
        // cooldown running.
        ads->interCooldownOverrideMap["BreakAds"] = 0;
        ads->interCooldownOverrideMap["Idle"] = 0;
    }
    void InterstitialLoaded(bool loaded) {
        Loaded(services::AdFormat::Interstitial, "inter", loaded);
    }
    void RewardedLoaded(bool loaded) { Loaded(services::AdFormat::Rewarded, "reward", loaded); }
    // A unit loads its ad, or the ad it holds expires.
    void Loaded(services::AdFormat format, const std::string& unit, bool loaded) {
        // Asking for the state a unit already has does nothing, so repeated calls cause no second
        // load and no expiry of an ad that is not there.
        if (loaded == sdk->IsReady(unit)) return;
        if (!loaded) {
            sdk->Expire(unit);
            return;
        }
        sdk->Load(format, unit);
        // A failed ASSERT leaves only this function: the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(sdk->FinishLoad(unit, true));
    }
    // The shows asked of the SDK: "unit placement".
    std::vector<std::string> Shows() const {
        std::vector<std::string> shows;
        for (const auto& call : sdk->CallsNamed("Show"))
            shows.push_back(call.unitId + " " + call.placement);
        return shows;
    }
    // The ad on show is displayed (its finish), and a rewarded one grants its reward.
    void Display() {
        // The ad's details are taken before Display(), so its unit and format can still be read
        // once the SDK has moved on. The ad is not hidden here; a test that needs it closed must
        // do that itself.
        const auto showing = sdk->Showing();
        ASSERT_TRUE(showing.has_value()) << "no ad is showing";
        const std::string unit = showing->info.adUnitId;
        sdk->Display(unit);
        if (showing->format == services::AdFormat::Rewarded) sdk->GrantReward(unit);
    }
    // Writes the switch directly, which lasts because SetUp() made the remote fetch fail.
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
    // Steps whole frames, so it can end up to one frame late, and a time already past takes no
    // step. Checks around a limit need a margin wider than a frame, such as 1.9 s and 2.1 s around
    // 2 s.
    void Until(float time, float dt = 1.0f / 30) {
        while (engine::Time::time() < time)
            world.Step(dt);
    }

    // These pointers are borrowed: SetUp() fills them and the fixture deletes none.
    services::testing::ScriptedAdMediation* sdk = nullptr;
    GameManager* gm = nullptr;
    EventGlobalManager* events = nullptr;
    AdManager* ads = nullptr;
    BreakAdsController* breaks = nullptr;
    std::vector<AdCountDown> raised;
    // Takes the base class's world, which is constructed before this member.
    engine::InputInjector in{world};
};

}  // namespace game::testing

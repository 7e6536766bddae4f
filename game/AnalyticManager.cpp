#include "game/AnalyticManager.h"

#include <cctype>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/LMGameSetting.h"
#include "game/utils/Utils.h"
#include "services/attribution/Attribution.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* CurrencyName(Currency currency) {
    return currency == Currency::Star ? "Star" : "Money";
}

AnalyticManager* ExistingManager() {
    return AnalyticManager::HasInstance() ? AnalyticManager::Instance() : nullptr;
}

}  // namespace

void AnalyticManager::Init(std::function<void()> onCloudInitialized) {
    AnalyticManager* self = Instance();
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!self || !hub) return;
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const LMGameSetting* setting = gm ? gm->gameSetting.get() : nullptr;
    const std::string appId = setting ? setting->appstoreId : std::string();

    // The package starts the attribution SDK, then its sinks; the cloud sink's readiness is
    // the cloud platform's, and the package opens once its sinks are up.
    engine::Ref<AnalyticManager> ref(self);
    hub->attribution().InitSdk(hub->settings().attribution.devKey, appId, self, {});
    hub->attribution().StartSdk();
    hub->analytics().CheckAndFixDependencies(
        self, [ref, onCloudInitialized =
                        std::move(onCloudInitialized)](const services::ServiceResult& ready) {
            if (!ready.ok) {
                engine::Log::Error("AnalyticService: " + ready.error);
                return;
            }
            if (onCloudInitialized) onCloudInitialized();
            if (ref) ref->_isServiceOpen = true;
        });
    hub->attribution().StartAdRevenue();
    self->_isServiceInitialized = true;
}

bool AnalyticManager::IsServiceInitialized() {
    AnalyticManager* self = ExistingManager();
    return self && self->_isServiceInitialized;
}

bool AnalyticManager::IsServiceOpen() {
    AnalyticManager* self = ExistingManager();
    return self && self->_isServiceOpen;
}

void AnalyticManager::LogEvent(const std::string& name,
                               const std::vector<services::EventParam>& params) {
    if (!GameServices::CloudInited()) return;
    if (services::ServiceHub* hub = services::ServiceHub::Current())
        hub->analytics().LogEvent(name, params);
}

void AnalyticManager::SendPackageEvent(const std::string& name,
                                       std::vector<services::EventParam> params) {
    if (!IsServiceOpen()) return;
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return;
    for (services::EventParam& param : params) {
        param.name = Lower(param.name);
        if (auto* text = std::get_if<std::string>(&param.value)) *text = Lower(*text);
    }
    hub->analytics().LogEvent(Lower(name), params);
}

void AnalyticManager::LogCurrency(const char* flow, const char* eventName, Currency currency,
                                  double volume, const std::string& position) {
    // The running totals grow even while the package is closed.
    const std::string key = std::string("Total_Currency_") + flow + "_" + CurrencyName(currency);
    const float total = engine::Prefs::GetFloat(key, 0) + static_cast<float>(volume);
    engine::Prefs::SetFloat(key, total);
    SendPackageEvent(eventName, {{"position", position},
                                 {"volume", volume},
                                 {"currency", std::string(CurrencyName(currency))},
                                 {"total", double(total)}});
}

void AnalyticManager::LogEarnCurrency(Currency currency, double volume,
                                      const std::string& position) {
    LogCurrency("Earn", "vantor_earn_currency", currency, volume, position);
}

void AnalyticManager::LogSpendCurrency(Currency currency, double volume,
                                       const std::string& position) {
    LogCurrency("Spend", "vantor_spend_currency", currency, volume, position);
}

void AnalyticManager::LogTutorialComplete(const std::string& id, double time) {
    SendPackageEvent("vantor_tutorial_complete", {{"time", time}, {"tut_id", id}});
}

void AnalyticManager::TrackTutFunnel(const std::string& id) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (!Utils::TryAdd(gm->data.user.trackedTutFunnelIds, id)) return;
    LogTutorialComplete(id, engine::Time::timeAsDouble());
}

// The ads rows carry the placement as "location" and the ad kind as "type"; the network is the
// "source" and the mediation the "platform".
void AnalyticManager::LogAdButtonClicked(const std::string& location, AdsType adsType,
                                         AdsStatus status) {
    SendPackageEvent("vantor_ad_button_clicked", {{"status", std::string(engine::NameOf(status))},
                                                  {"location", location},
                                                  {"type", std::string(engine::NameOf(adsType))}});
}

void AnalyticManager::LogAdShowStart(const std::string& location, AdsType adsType,
                                     const std::string& source, const std::string& network) {
    SendPackageEvent("vantor_ad_displayed", {{"source", network},
                                             {"platform", source},
                                             {"location", location},
                                             {"type", std::string(engine::NameOf(adsType))}});
}

void AnalyticManager::LogAdRewardReceived(const std::string& location, AdsType adsType,
                                          const std::string& source, const std::string& network) {
    SendPackageEvent("vantor_ad_reward_received", {{"source", network},
                                                   {"platform", source},
                                                   {"location", location},
                                                   {"type", std::string(engine::NameOf(adsType))}});
}

void AnalyticManager::LogAdShowCompleted(const std::string& location, AdsType adsType,
                                         const std::string& source, const std::string& network,
                                         double valueInUsd, double duration) {
    SendPackageEvent("vantor_ad_hidden", {{"source", network},
                                          {"platform", source},
                                          {"value", valueInUsd},
                                          {"duration", duration},
                                          {"currency", std::string("USD")},
                                          {"location", location},
                                          {"type", std::string(engine::NameOf(adsType))}});
}

LUMORA_REGISTER_COMPONENT(AnalyticManager);

// Break ads ------------------------------------------------------------------------------------

namespace {

void LogBreakAdsEvent(const char* name, const std::string& questId) {
    AnalyticManager::LogEvent(name, {{"quest", questId}});
}

}  // namespace

void AnalyticManager::TrackBreakAdsShow(const std::string& questId) {
    LogBreakAdsEvent("Break_Ads_Show", questId);
}

void AnalyticManager::TrackBreakAdsInter(const std::string& questId) {
    LogBreakAdsEvent("Break_Ads_Inter", questId);
}

void AnalyticManager::TrackBreakAdsReward(const std::string& questId) {
    LogBreakAdsEvent("Break_Ads_Reward_Item", questId);
}

void AnalyticManager::TrackBreakAdsInterComeback(const std::string& questId) {
    LogBreakAdsEvent("Comeback_After_BreakAds_Inter", questId);
}

void AnalyticManager::TrackBreakAdsRewardComeback(const std::string& questId) {
    LogBreakAdsEvent("Comeback_After_BreakAds_Reward", questId);
}

}  // namespace game

/*
 * Sends the game's analytics along two routes. Init builds the analytics package's service once,
 * with attribution and two sinks, and the currency, ad, tutorial and level reports go through it.
 * Direct events, used by most Track methods, bypass that service and go to the hub's analytics
 * once GameServices reports the cloud as ready. Either route silently drops a report when its
 * target is absent, so callers need no checks of their own, but nothing is queued here for later.
 */
#include "game/AnalyticManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticEvent.h"
#include "game/AnalyticParam.h"
#include "game/GameManager.h"
#include "game/GameServices.h"
#include "game/LMGameSetting.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/packages/analytics/AnalyticService.h"
#include "game/packages/analytics/AttributionService.h"
#include "game/packages/analytics/DefaultService.h"
#include "game/packages/analytics/cloud/CloudService.h"
#include "game/packages/analytics/helpers/AdsHelper.h"
#include "game/packages/analytics/helpers/CurrencyHelper.h"
#include "game/packages/analytics/helpers/LevelHelper.h"
#include "game/packages/analytics/helpers/TutorialHelper.h"
#include "game/utils/Utils.h"
#include "services/attribution/Attribution.h"
#include "services/core/ServiceHub.h"

namespace game {

namespace va = vantor::analytics;

namespace {

// Any currency other than Star is reported as Money, so a new currency needs its own branch here.
const char* CurrencyName(Currency currency) {
    return currency == Currency::Star ? "Star" : "Money";
}

// The reported mode is whatever text engine::NameOf gives, so changing that name changes the level
// reports too.
std::string ModeName(GameMode mode) {
    return std::string(engine::NameOf(mode));
}

// Asks HasInstance first, so that a mere query doesn't call Instance() when there is no manager.
AnalyticManager* ExistingManager() {
    return AnalyticManager::HasInstance() ? AnalyticManager::Instance() : nullptr;
}

}  // namespace

// Defined here, where the included header makes AnalyticService a complete type, as deleting the
// service held in _analyticService requires.
AnalyticManager::AnalyticManager() = default;
AnalyticManager::~AnalyticManager() = default;

// Takes effect once per manager. Without a manager or a current hub it returns without calling
// onCloudInitialized and may be tried again; once a service exists, a further call only logs a
// warning and its callback is discarded.
void AnalyticManager::Init(std::function<void()> onCloudInitialized) {
    AnalyticManager* self = Instance();
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!self || !hub) return;
    // The package's start-up holds on to its service until it ends: never replace it.
    if (self->_analyticService) {
        engine::Log::Warning("AnalyticManager.Init: the analytics package has started already");
        return;
    }
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const LMGameSetting* setting = gm ? gm->gameSetting.get() : nullptr;
    // Stays empty when there is no game manager or no setting; start-up goes on regardless.
    const std::string appId = setting ? setting->appstoreId : std::string();

    // The developer key is a setting of the data folder's services.json, never a constant.
    auto attribution = std::make_unique<va::AttributionService>(
        hub->attribution(), hub->settings().attribution.devKey, appId, /*isDebug=*/false);
    // The service takes over ownership of the attribution object, so the local pointer is empty
    // from here on.
    auto service =
        std::make_unique<va::AnalyticService>(std::move(attribution), hub->device(), self);
    auto cloud = std::make_unique<vantor::extensions::cloud::CloudService>(hub->analytics(), self);
    // Subscribed before Initialize runs, so that a start-up finishing at once still reaches the
    // callback. An empty function is accepted.
    cloud->OnInitialized.Add(self, [onCloudInitialized = std::move(onCloudInitialized)] {
        if (onCloudInitialized) onCloudInitialized();
    });
    // The debug sink first, the cloud sink second.
    service->AddService(std::make_unique<va::DefaultService>(hub->device()))
        .AddService(std::move(cloud));
    service->OnInitializedUserProperties.Add(self, [] {});
    // From here the guard at the top turns away a second Init. The local pointer is now empty,
    // which is why the next call goes through the member.
    self->_analyticService = std::move(service);

    // The start-up goes on by itself; its failure is logged by the package and keeps it closed.
    self->_analyticService->Initialize();
    hub->attribution().StartAdRevenue();
    // Set last: until this line Service() returns null, so package reports made while Initialize
    // is running are dropped. The flag means that start-up was launched, not that it succeeded.
    self->_isServiceInitialized = true;
}

// Null when there is no manager or Init has not run through. The manager owns the service, so
// callers should ask again each time and not keep the pointer.
va::AnalyticService* AnalyticManager::Service() {
    AnalyticManager* self = ExistingManager();
    return self && self->_isServiceInitialized ? self->_analyticService.get() : nullptr;
}

// Stricter than Service(): the service must also say that it can execute. The package reports
// below use Service() and so reach the service even while this returns null.
va::AnalyticService* AnalyticManager::OpenService() {
    va::AnalyticService* service = Service();
    return service && service->CanExecute() ? service : nullptr;
}

// True as soon as Init has run through, even if the package's own start-up is unfinished or has
// failed; IsServiceOpen tells whether it can execute.
bool AnalyticManager::IsServiceInitialized() {
    return Service() != nullptr;
}

bool AnalyticManager::IsServiceOpen() {
    return OpenService() != nullptr;
}

void AnalyticManager::UpdateLevelReach(int level) {
    if (va::AnalyticService* service = Service()) service->UpdateLevelReach(level);
}

void AnalyticManager::SetCloudUserProperties(const std::string& name, const std::string& property) {
    if (va::AnalyticService* service = Service()) service->SetUserProperty(name, property);
}

// Direct events ---------------------------------------------------------------------------------

void AnalyticManager::LogEvent(const std::string& name,
                               const std::vector<services::EventParam>& params) {
    // The other LogEvent overloads end up here. This route looks at neither _analyticService nor
    // Init's flag, only at the cloud state and the current hub.
    if (!GameServices::CloudInited()) return;
    if (services::ServiceHub* hub = services::ServiceHub::Current())
        hub->analytics().LogEvent(name, params);
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               const std::string& value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               const char* value) {
    // Null is sent as an empty string, because constructing a std::string from a null pointer is
    // undefined.
    LogEvent(name, {{parameterName, std::string(value ? value : "")}});
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               long long value) {
    LogEvent(name, {{parameterName, value}});
}

// Needed beside the long long and double overloads: an int converts equally well to either, so
// without this one the call would be ambiguous.
void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               int value) {
    LogEvent(name, parameterName, static_cast<long long>(value));
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               float value) {
    // Widening keeps the float's rounding: 0.1f is reported as about 0.100000001.
    LogEvent(name, parameterName, static_cast<double>(value));
}

void AnalyticManager::LogEvent(const std::string& name, const std::string& parameterName,
                               double value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticManager::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<services::EventParam>{});
}

// Package reports -------------------------------------------------------------------------------

void AnalyticManager::LogEarnCurrency(Currency currency, double volume,
                                      const std::string& position) {
    // The helper gets the dereferenced service, so the null test must come first; the package
    // reports below follow the same pattern.
    if (va::AnalyticService* service = Service())
        va::CurrencyHelper::LogEarnCurrency(*service, CurrencyName(currency), volume, position);
}

void AnalyticManager::LogSpendCurrency(Currency currency, double volume,
                                       const std::string& position) {
    if (va::AnalyticService* service = Service())
        va::CurrencyHelper::LogSpendCurrency(*service, CurrencyName(currency), volume, position);
}

// The package's builders take the platform before the network: the mediation source is the
// platform, the ad network the SDK that served the ad.
void AnalyticManager::LogAdButtonClicked(const std::string& location, AdsType adsType,
                                         AdsStatus status) {
    if (va::AnalyticService* service = Service())
        va::AdsHelper::LogAdButtonClicked(*service, location, adsType, status);
}

void AnalyticManager::LogAdShowStart(const std::string& location, AdsType adsType,
                                     const std::string& source, const std::string& network) {
    // Source and network are both strings, so swapping them compiles and merely files the report
    // wrongly.
    if (va::AnalyticService* service = Service())
        va::AdsHelper::LogAdShowStart(*service, location, adsType, source, network);
}

void AnalyticManager::LogAdRewardReceived(const std::string& location, AdsType adsType,
                                          const std::string& source, const std::string& network) {
    if (va::AnalyticService* service = Service())
        va::AdsHelper::LogAdRewardReceived(*service, location, adsType, source, network);
}

// valueInUsd and duration are neighbouring doubles; the compiler will not notice them exchanged.
void AnalyticManager::LogAdShowCompleted(const std::string& location, AdsType adsType,
                                         const std::string& source, const std::string& network,
                                         double valueInUsd, double duration) {
    if (va::AnalyticService* service = Service())
        va::AdsHelper::LogAdShowCompleted(*service, location, adsType, source, network, valueInUsd,
                                          duration);
}

// Does not check for repeats: each call makes a new report. TrackTutFunnel is the way in for
// once-only steps.
void AnalyticManager::LogTutorialComplete(const std::string& id, double time) {
    if (va::AnalyticService* service = Service())
        va::TutorialHelper::LogTutorialComplete(*service, id, time);
}

void AnalyticManager::LogTutorialStart(const std::string& id) {
    if (va::AnalyticService* service = Service())
        va::TutorialHelper::LogTutorialStart(*service, id);
}

// The builder chain must end in LogRequest, as it does in the win and lose reports.
void AnalyticManager::LogLevelStart(int level, GameMode modePlay) {
    if (va::AnalyticService* service = Service())
        va::LevelHelper::CreateLevelLogBuilder(*service)
            .CreateStartLevel(level, ModeName(modePlay))
            .LogRequest();
}

void AnalyticManager::LogLevelWin(int level, GameMode modePlay, double timePlay) {
    if (va::AnalyticService* service = Service())
        va::LevelHelper::CreateLevelLogBuilder(*service)
            .CreateWinLevel(level, ModeName(modePlay), timePlay)
            .LogRequest();
}

void AnalyticManager::LogLevelLose(int level, GameMode modePlay, double timePlay,
                                   const std::string& reason) {
    if (va::AnalyticService* service = Service())
        va::LevelHelper::CreateLevelLogBuilder(*service)
            .CreateLoseLevel(level, ModeName(modePlay), timePlay, reason)
            .LogRequest();
}

// Game-level tracking ---------------------------------------------------------------------------

void AnalyticManager::TrackTutFunnel(const std::string& id) {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!gm) return;
    // Only an id newly added to the player's data is reported, which keeps a repeated funnel step
    // from counting twice. The id is recorded first, whether or not a service is there to take the
    // report.
    if (!Utils::TryAdd(gm->data.user.trackedTutFunnelIds, id)) return;
    // Passes the engine clock at this moment, not the time the step took.
    LogTutorialComplete(id, engine::Time::timeAsDouble());
}

void AnalyticManager::TrackCompleteStep(int stepIndex, int questId) {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!gm) return;
    // Quest and step form one key, so each pair is reported once: quest 12, step 3 gives "12_3".
    // The underscore keeps it apart from quest 1, step 23, which would otherwise also read "123".
    // Changing the format would make steps already recorded count as new.
    if (!Utils::TryAdd(gm->data.user.completeQuestSteps,
                       std::to_string(questId) + "_" + std::to_string(stepIndex)))
        return;
    // The casts give the same value type that the int overload of LogEvent sends.
    LogEvent(AnalyticEvent::CompleteStep,
             {{AnalyticParam::Quest, static_cast<long long>(questId)},
              {AnalyticParam::Step, static_cast<long long>(stepIndex)}});
}

void AnalyticManager::TrackObjectInteract(IGameObject& interactable) {
    engine::GameObject* context = interactable.Context();
    // An interactable without a context object is still reported, under an empty name.
    TrackObjectInteract(context ? context->name() : std::string());
}

// Shares its event with TrackSelectContent; the content type "interact" tells the two apart in
// reports, so that value should stay distinct from the types passed there.
void AnalyticManager::TrackObjectInteract(const std::string& interactName) {
    LogEvent(AnalyticEvent::SelectContent, {{AnalyticParam::ContentId, interactName},
                                            {AnalyticParam::ContentType, std::string("interact")}});
}

void AnalyticManager::TrackSelectContent(const std::string& contentId, const std::string& productId,
                                         const std::string& contentType) {
    LogEvent(AnalyticEvent::SelectContent, {{AnalyticParam::ContentId, contentId},
                                            {AnalyticParam::ProductId, productId},
                                            {AnalyticParam::ContentType, contentType}});
}

// The quest id is sent as text here and in the other break-ads events, whereas TrackCompleteStep
// sends the same parameter as a number.
void AnalyticManager::TrackBreakAdsShow(const std::string& questId) {
    LogEvent(AnalyticEvent::BreakAdsShow, AnalyticParam::Quest, questId);
}

void AnalyticManager::TrackBreakAdsInter(const std::string& questId) {
    LogEvent(AnalyticEvent::BreakAdsInter, AnalyticParam::Quest, questId);
}

void AnalyticManager::TrackBreakAdsReward(const std::string& questId) {
    LogEvent(AnalyticEvent::BreakAdsReward, AnalyticParam::Quest, questId);
}

void AnalyticManager::TrackBreakAdsInterComeback(const std::string& questId) {
    LogEvent(AnalyticEvent::BreakAdsInterComeback, AnalyticParam::Quest, questId);
}

void AnalyticManager::TrackBreakAdsRewardComeback(const std::string& questId) {
    LogEvent(AnalyticEvent::BreakAdsRewardComeback, AnalyticParam::Quest, questId);
}

void AnalyticManager::TrackSwitchRoleShow() {
    LogEvent(AnalyticEvent::switchRoleShow);
}

void AnalyticManager::TrackSwitchRoleNoThanks() {
    LogEvent(AnalyticEvent::switchRoleNoThanks);
}

// The only one of the three switch-role events with a parameter: the chosen character's id.
void AnalyticManager::TrackSwitchRoleSwitched(const std::string& characterId) {
    LogEvent(AnalyticEvent::switchRoleSwitched, AnalyticParam::Id, characterId);
}

void AnalyticManager::TrackCompleteQuest(int /*trackId*/) {}

LUMORA_REGISTER_COMPONENT(AnalyticManager);

}  // namespace game

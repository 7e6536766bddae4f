/*
 * Runs the start-up as a chain of callbacks and fans reports out to the sinks. Initialize starts
 * the attribution SDK, then control passes through StartSinks, OnSinksStarted, PublishUserData,
 * RequestServiceIds and SendServiceIds; an early stop or the last step ends in Finish, which runs
 * the caller's completion. Two of these steps wait for every sink, and their callbacks share one
 * Join. _canExecute is the gate that Deliver tests. Sinks have to be added before Initialize,
 * because one added later gets reports without having been started.
 */
#include "game/packages/analytics/AnalyticService.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "game/packages/analytics/AnalyticsText.h"
#include "game/packages/analytics/EventName.h"
#include "services/device/Device.h"

namespace vantor::analytics {

namespace {

// The answers of one call made to every sink. Each sink counts once, however often it answers;
// the first failure is kept.
struct Join {
    explicit Join(std::size_t sinks) : answered(sinks, false), ids(sinks), missing(sinks) {}

    // True for the answer that completes the set.
    bool Arrive(std::size_t sink, const services::ServiceResult& result) {
        // A repeated answer must not lower the count again: with two sinks, sink 0 answering twice
        // would take missing from 2 to 0 before sink 1 had answered.
        if (answered[sink]) return false;
        answered[sink] = true;
        if (!result.ok && failure.ok) failure = result;
        return --missing == 0;
    }

    std::vector<bool> answered;
    std::vector<ExtraParam> ids;
    std::size_t missing;
    services::ServiceResult failure;
};

void LogError(const std::string& text) {
    engine::Log::Error("AnalyticService: " + text);
}

}  // namespace

AnalyticService::AnalyticService(std::unique_ptr<AttributionService> attribution,
                                 services::IDevice& device, engine::Object* owner)
    : _attributionService(std::move(attribution)), device_(device), owner_(owner) {}

AnalyticService& AnalyticService::AddService(std::unique_ptr<BaseServiceLogger> sink) {
    // A null sink is dropped here, so Deliver and the start-up loops can dereference each entry
    // without a test.
    if (sink) _loggers.push_back(std::move(sink));
    return *this;
}

engine::DateTime AnalyticService::GetCurrentDateUtc() const {
    return engine::DateTime::UtcNow();
}

void AnalyticService::Initialize(services::Done done) {
    if (started_) {
        const std::string why = "the analytics service is already started";
        engine::Log::Warning("AnalyticService: " + why);
        // Only the second caller hears of this failure; the first call's completion stays in done_
        // and still runs.
        if (done) done(services::ServiceResult::Failure(why));
        return;
    }
    if (owner_.Gone()) return;
    // Set before any step that can fail and not cleared afterwards, so a failed start-up cannot be
    // tried again on this object.
    started_ = true;
    done_ = std::move(done);
    if (!_attributionService) {
        LogError("no attribution service");
        return Finish(services::ServiceResult::Failure("no attribution service"));
    }
    _attributionService->Start(_userIdController.UserId(), owner_.get());
    StartSinks();
}

void AnalyticService::StartSinks() {
    // With no sinks no callback would ever arrive, so the step is completed directly.
    if (_loggers.empty()) return OnSinksStarted(services::ServiceResult::Success());
    // Shared ownership keeps the Join alive after this function returns, until the last callback
    // holding it is gone.
    auto join = std::make_shared<Join>(_loggers.size());
    for (std::size_t i = 0; i < _loggers.size(); ++i) {
        _loggers[i]->Initialize(
            [this, guard = owner_, join, i](const services::ServiceResult& result) {
                // The guard is the callback's own copy and is tested first, because the owner may
                // have taken this service with it.
                if (guard.Gone() || !join->Arrive(i, result)) return;
                OnSinksStarted(join->failure);
            });
    }
}

void AnalyticService::OnSinksStarted(const services::ServiceResult& result) {
    if (!result.ok) {
        LogError(result.error);
        return Finish(result);
    }
    // Has to come before PublishUserData, whose calls go through Deliver and would all return
    // false while the gate is closed. A refusal there ends the start-up with a failure but leaves
    // the gate open.
    _canExecute = true;
    if (!PublishUserData()) {
        const std::string why = "a sink refused the user data";
        LogError(why);
        return Finish(services::ServiceResult::Failure(why));
    }
    LogSessionStarted();
    RequestServiceIds();
}

bool AnalyticService::PublishUserData() {
    // The chain stops at the first refusal, so later properties are neither read from their
    // controllers nor sent.
    const bool sent =
        SetUserId(_userIdController.UserId()) &&
        SetUserProperty(LoginDaysController::DaysKey,
                        std::to_string(_loginDaysController.GetDaysPLaying(GetCurrentDateUtc()))) &&
        SetUserProperty(InstallVersionController::Key,
                        _installVersionController.GetVersion(device_.AppVersion())) &&
        SetUserProperty(LevelReachController::Key,
                        std::to_string(_levelReachController.LevelReach())) &&
        SetUserProperty(UserTypeController::Key, _userTypeController.UserType());
    if (!sent) return false;
    // Listeners, then the subclass hook, run with the gate open and before the session start, so
    // properties they set reach the sinks ahead of that event.
    OnInitializedUserProperties.Invoke();
    OnInitializeUserProperties();
    return true;
}

void AnalyticService::RequestServiceIds() {
    if (_loggers.empty()) return SendServiceIds({});
    auto join = std::make_shared<Join>(_loggers.size());
    for (std::size_t i = 0; i < _loggers.size(); ++i) {
        _loggers[i]->GetInstallId([this, guard = owner_, join, i](
                                      const services::ServiceResult& result, const ExtraParam& id) {
            // Tested before the id is stored, since Arrive would reject a second answer only after
            // it had overwritten the first id.
            if (guard.Gone() || join->answered[i]) return;
            // Stored by the sink's index, so the event lists the ids in sink order whatever order
            // the answers come in.
            join->ids[i] = id;
            if (!join->Arrive(i, result)) return;
            if (!join->failure.ok) {
                // Only the service-id event is lost; the service stays open.
                LogError("the service ids are lost: " + join->failure.error);
                return Finish(join->failure);
            }
            SendServiceIds(join->ids);
        });
    }
}

void AnalyticService::SendServiceIds(const std::vector<ExtraParam>& installIds) {
    // An SDK named "Abc" gives the event "abc_info" and the parameter "abc_id".
    const std::string sdk = Lower(_attributionService->SdkName());
    CustomParam custom;
    custom.EventName = sdk + "_info";
    custom.CarriesIds = true;
    custom.Body.emplace_back(sdk + "_id", _attributionService->DeviceId());
    custom.Body.emplace_back(EventName::VantorId, _userIdController.UserId());
    custom.Body.insert(custom.Body.end(), installIds.begin(), installIds.end());
    // The ids keep their case: they are read back as they are.
    if (!SendCustom(custom, false)) {
        const std::string why = "a sink refused the service-id event";
        LogError(why);
        return Finish(services::ServiceResult::Failure(why));
    }
    Finish(services::ServiceResult::Success());
}

void AnalyticService::Finish(const services::ServiceResult& result) {
    // The completion is moved out and the member cleared before the call, so it runs at most once
    // even if it calls back into the service. The explicit null is needed because a moved-from
    // std::function has no specified content.
    services::Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
}

bool AnalyticService::Deliver(const std::function<bool(BaseServiceLogger&)>& report) {
    if (!_canExecute) return false;
    for (std::size_t i = 0; i < _loggers.size(); ++i) {
        // Nothing is undone on a refusal: if the second of three sinks refuses, the first has
        // already taken the report and the third does not see it. With no sinks the result is
        // true.
        if (!report(*_loggers[i])) return false;
    }
    return true;
}

bool AnalyticService::SendCustom(const CustomParam& custom, bool isLower) {
    return Deliver([&](BaseServiceLogger& sink) { return sink.SubscribeCustom(custom, isLower); });
}

bool AnalyticService::SetUserId(const std::string& id) {
    return Deliver([&](BaseServiceLogger& sink) { return sink.SetUserId(id); });
}

bool AnalyticService::SetUserProperty(const std::string& key, const std::string& value) {
    const std::pair<std::string, std::string> property(key, value);
    return Deliver([&](BaseServiceLogger& sink) { return sink.SubscribeUserProperties(property); });
}

bool AnalyticService::LogCustomEvent(const std::string& eventName, std::vector<ExtraParam> body,
                                     bool isLower) {
    // Deliver tests the gate too; testing it here avoids building a record that would be dropped.
    if (!_canExecute) return false;
    CustomParam custom;
    custom.EventName = eventName;
    custom.Body = std::move(body);
    return SendCustom(custom, isLower);
}

bool AnalyticService::LogProgressionEvent(const ProgressParam& progress,
                                          const std::vector<ExtraParam>& extras) {
    return Deliver(
        [&](BaseServiceLogger& sink) { return sink.SubscribeProgress(progress, extras); });
}

bool AnalyticService::LogResourceEvent(const ResourceParam& resource,
                                       const std::vector<ExtraParam>& extras) {
    return Deliver(
        [&](BaseServiceLogger& sink) { return sink.SubscribeResource(resource, extras); });
}

bool AnalyticService::LogAdsEvent(const AdsParam& ads, const std::vector<ExtraParam>& extras) {
    return Deliver([&](BaseServiceLogger& sink) { return sink.SubscribeAds(ads, extras); });
}

bool AnalyticService::LogTutorialEvent(const TutorialParam& tutorial,
                                       const std::vector<ExtraParam>& extras) {
    return Deliver(
        [&](BaseServiceLogger& sink) { return sink.SubscribeTutorial(tutorial, extras); });
}

void AnalyticService::LogSessionStarted() {
    LogCustomEvent(EventName::SessionStart, {}, true);
}

void AnalyticService::UpdateLevelReach(int nextLevel) {
    if (_levelReachController.LevelReach() >= nextLevel) return;
    // Stored even while the gate is closed, when the property below is dropped; PublishUserData
    // later reads the stored value, so the level still reaches the sinks.
    _levelReachController.SetLevelReach(nextLevel);
    SetUserProperty(LevelReachController::Key, std::to_string(nextLevel));
}

}  // namespace vantor::analytics

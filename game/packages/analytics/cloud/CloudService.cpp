/*
 * Turns analytics reports into events of the cloud platform. An event report picks a name from the
 * record's enum, gathers parameters in the shared list, and ends in Send, which appends the extras
 * and logs the event. An enum value without a name ends in Refuse instead, and nothing goes out.
 * Because the list is shared, Begin has to run before the first Add call of a report. User ids and
 * user properties skip the list and go straight to the platform.
 */
#include "game/packages/analytics/cloud/CloudService.h"

#include <optional>

#include "engine/base/Log.h"
#include "game/packages/analytics/AnalyticsText.h"
#include "game/packages/analytics/EventName.h"

namespace vantor::extensions::cloud {

using analytics::AdsActionType;
using analytics::EnumText;
using analytics::EventName;
using analytics::ExtraParam;
using analytics::ExtraParamType;
using analytics::Lower;
using analytics::StatusType;
using analytics::TutorialActionType;

CloudService::CloudService(services::IAnalytics& platform, engine::Object* owner)
    : platform_(platform), owner_(owner) {}

// With the owner gone, `done` is not called at all, neither here nor in the reply, so callers must
// not wait on it for clean-up. Without an owner nothing stops the reply, so this service must then
// outlive it.
void CloudService::Initialize(services::Done done) {
    if (owner_.Gone()) return;
    platform_.CheckAndFixDependencies(owner_.get(), [this, guard = owner_, done = std::move(done)](
                                                        const services::ServiceResult& result) {
        // The callback tests its own copy of the guard, not the member, because `this` may already
        // be destroyed along with the owner. Keep this check ahead of every member access.
        if (guard.Gone()) return;
        if (!result.ok) {
            std::string why = "the dependencies are unresolved";
            // An error text of "timeout" gives "the dependencies are unresolved (timeout)"; an
            // empty one adds no brackets.
            if (!result.error.empty()) why += " (" + result.error + ")";
            if (done) done(services::ServiceResult::Failure(why));
            return;
        }
        // The flag is set first, so OnInitialized handlers already see it as true; `done` runs
        // after them.
        Initialized = true;
        OnInitialized.Invoke();
        if (done) done(services::ServiceResult::Success());
    });
}

// A failed result is passed on together with whatever id came with it, so the receiver must check
// the result before using the id. The callback captures `done` and not `this`, so it needs no
// guard of its own.
void CloudService::GetInstallId(analytics::InstallIdDone done) {
    if (owner_.Gone()) return;
    platform_.GetInstallationId(
        owner_.get(),
        [done = std::move(done)](const services::ServiceResult& result, const std::string& id) {
            if (done) done(result, ExtraParam(InstallIdParam, id));
        });
}

// Send leaves the list filled, so without this the next event would repeat the previous one's
// parameters.
void CloudService::Begin() {
    parameters_.clear();
}

// Lower-casing touches the value alone: "Classic" is stored as "classic". The name is stored as
// given, so callers write it in lower case themselves.
void CloudService::AddText(const char* name, const std::string& value, bool lower) {
    parameters_.push_back({name, lower ? Lower(value) : value});
}

// Keeps counts as whole numbers; passing them to AddNumber would turn them into doubles.
void CloudService::AddWhole(const char* name, long long value) {
    parameters_.push_back({name, value});
}

void CloudService::AddNumber(const char* name, double value) {
    parameters_.push_back({name, value});
}

// Extras are appended without looking for duplicates, so one named "level" on a progress event
// becomes a second entry beside the event's own.
void CloudService::Send(const std::string& name, const std::vector<ExtraParam>& extras,
                        bool isLower) {
    for (const ExtraParam& extra : extras) {
        const std::string paramName = Lower(extra.ParamName);
        switch (extra.ParamType) {
            // `isLower` decides about string values here; parameter names and the event name are
            // lower-cased either way.
            case ExtraParamType::String:
                parameters_.push_back(
                    {paramName, isLower ? Lower(extra.StringValue()) : extra.StringValue()});
                break;
            case ExtraParamType::Number:
                parameters_.push_back({paramName, static_cast<long long>(extra.NumberValue())});
                break;
            case ExtraParamType::Double:
                parameters_.push_back({paramName, extra.DoubleValue()});
                break;
            // An extra without a usable type is left out, and the rest of the event still goes
            // out.
            case ExtraParamType::Unknown:
                break;
        }
    }
    platform_.LogEvent(Lower(name), parameters_);
}

// Returns false so that a caller can log and leave in one statement. A flow type of 9 logs
// "CloudService: flow type 9 is out of range".
bool CloudService::Refuse(const char* what, long long value) {
    engine::Log::Error("CloudService: " + std::string(what) + " " + std::to_string(value) +
                       " is out of range");
    return false;
}

bool CloudService::SubscribeProgress(const analytics::ProgressParam& progress,
                                     const std::vector<ExtraParam>& extras) {
    Begin();
    // Null doubles as the mark for a status no case handled; it is tested after the switch, before
    // the common parameters are added.
    const char* name = nullptr;
    switch (progress.Status) {
        case StatusType::Start:
            name = EventName::LevelStart;
            break;
        case StatusType::Win:
            name = EventName::LevelWin;
            AddWhole("lives_used", progress.LivesUsed);
            AddWhole("hints_used", progress.HintUsed);
            AddWhole("moves_used", progress.MoveUsed);
            AddNumber("time_play", progress.Duration);
            break;
        // A quit level goes out under the lose event. The status itself is not a parameter, so the
        // two look alike unless the reason or the extras differ.
        case StatusType::Lose:
        case StatusType::Quit:
            name = EventName::LevelLose;
            AddWhole("lives_used", progress.LivesUsed);
            AddWhole("hints_used", progress.HintUsed);
            AddWhole("moves_used", progress.MoveUsed);
            AddText("reason", progress.StatusNote);
            AddNumber("time_play", progress.Duration);
            AddNumber("check_point", progress.CheckPoints);
            break;
    }
    if (!name) return Refuse("progression status", static_cast<long long>(progress.Status));
    AddWhole("level", progress.Level);
    AddText("mode_play", progress.GameMode);
    Send(name, extras, true);
    return true;
}

bool CloudService::SubscribeResource(const analytics::ResourceParam& resource,
                                     const std::vector<ExtraParam>& extras) {
    // The name is resolved before Begin, so a refused report leaves the parameter list untouched.
    const std::optional<std::string> name = EventName::GetCurrencyEventName(resource.FlowType);
    if (!name) return Refuse("flow type", static_cast<long long>(resource.FlowType));
    Begin();
    AddText("position", resource.Position);
    AddNumber("volume", resource.Amount);
    AddText("currency", resource.Currency);
    AddNumber("total", resource.Total);
    Send(*name, extras, true);
    return true;
}

bool CloudService::SubscribeAds(const analytics::AdsParam& ads,
                                const std::vector<ExtraParam>& extras) {
    Begin();
    const char* name = nullptr;
    switch (ads.ActionType) {
        case AdsActionType::ButtonClicked:
            name = EventName::AdButtonClicked;
            AddText("status", EnumText(ads.Status));
            break;
        case AdsActionType::Completed:
            name = EventName::AdHidden;
            AddText("source", ads.AdsSDK);
            AddText("platform", ads.Platform);
            AddNumber("value", ads.ValueInUSD);
            AddNumber("duration", ads.Duration);
            // Keeps its capitals as a currency code, and names the unit of "value", which is
            // filled from ValueInUSD.
            AddText("currency", "USD", false);
            break;
        case AdsActionType::ShowStart:
            name = EventName::AdDisplayed;
            AddText("source", ads.AdsSDK);
            AddText("platform", ads.Platform);
            break;
        case AdsActionType::RewardReceived:
            name = EventName::AdRewardReceived;
            AddText("source", ads.AdsSDK);
            AddText("platform", ads.Platform);
            break;
        // An impression has no event in this sink, so it is refused just like an unknown action.
        case AdsActionType::Unknown:
        case AdsActionType::AdImpression:
            break;
    }
    if (!name) return Refuse("ads action", static_cast<long long>(ads.ActionType));
    // Added once the action is known to have an event, after the parameters specific to that
    // action.
    AddText("location", ads.Placement);
    AddText("type", EnumText(ads.AdsType));
    Send(name, extras, true);
    return true;
}

// The body takes the same path as the extras of the other reports. With `isLower` false, string
// values keep their case, but the event name and parameter names are still lower-cased.
bool CloudService::SubscribeCustom(const analytics::CustomParam& custom, bool isLower) {
    Begin();
    Send(custom.EventName, custom.Body, isLower);
    return true;
}

// The property name is lower-cased while its value keeps its case, unlike string values in most
// event reports.
bool CloudService::SubscribeUserProperties(const std::pair<std::string, std::string>& property) {
    platform_.SetUserProperty(Lower(property.first), property.second);
    return true;
}

bool CloudService::SubscribeTutorial(const analytics::TutorialParam& tutorial,
                                     const std::vector<ExtraParam>& extras) {
    Begin();
    const char* name = nullptr;
    switch (tutorial.ActionType) {
        case TutorialActionType::Complete:
            name = EventName::TutorialComplete;
            // Sent in seconds as a double, so a tutorial of a minute and a half gives 90. A start
            // event has no "time".
            AddNumber("time", tutorial.Duration.TotalSeconds());
            break;
        case TutorialActionType::Start:
            name = EventName::TutorialStart;
            break;
        case TutorialActionType::Unknown:
            break;
    }
    if (!name) return Refuse("tutorial action", static_cast<long long>(tutorial.ActionType));
    AddText("tut_id", tutorial.Id);
    Send(name, extras, true);
    return true;
}

bool CloudService::SetUserId(const std::string& id) {
    platform_.SetUserId(id);
    return true;
}

}  // namespace vantor::extensions::cloud

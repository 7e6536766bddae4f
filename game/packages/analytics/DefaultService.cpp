/*
 * Writes each report as one line of the engine log and sends nothing elsewhere. The report methods
 * return true even when they write no line, so this sink does not stop the service's delivery to
 * the sinks after it. With writeIds_ off, user ids, events flagged as carrying ids and GUID-shaped
 * values are left out of the log. Extra parameters and the lower-case flag are ignored, so text
 * appears in the case it was given.
 */
#include "game/packages/analytics/DefaultService.h"

#include <string>

#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "game/packages/analytics/AnalyticsText.h"
#include "services/device/Device.h"

namespace vantor::analytics {

namespace {

std::string ValueText(const ExtraParam& param) {
    switch (param.ParamType) {
        case ExtraParamType::String:
            return param.StringValue();
        case ExtraParamType::Number:
            return std::to_string(param.NumberValue());
        case ExtraParamType::Double:
            return NumberText(param.DoubleValue());
        case ExtraParamType::Unknown:
            break;
    }
    // An Unknown parameter, such as a default-built one, gives empty text, so BodyText still shows
    // its name and colon.
    return {};
}

std::string BodyText(const std::vector<ExtraParam>& body) {
    std::string text = "[";
    // The separator goes before each entry but the first: level 3 and mode "easy" give "[level:3,
    // mode:easy]", and an empty body gives "[]".
    for (size_t i = 0; i < body.size(); ++i)
        text += (i ? ", " : "") + body[i].ParamName + ":" + ValueText(body[i]);
    return text + "]";
}

bool HoldsGuid(const std::vector<ExtraParam>& body) {
    for (const ExtraParam& param : body) {
        // Only a String value that IsGuid accepts counts; parameter names and numbers are not
        // looked at.
        if (param.ParamType == ExtraParamType::String && engine::Guid::IsGuid(param.StringValue()))
            return true;
    }
    return false;
}

}  // namespace

DefaultService::DefaultService(services::IDevice& device, bool writeIds)
    : device_(device), writeIds_(writeIds) {}

void DefaultService::GetInstallId(InstallIdDone done) {
    // Answers within the call and whatever writeIds_ says. The id goes into the service's id
    // event, whose CarriesIds flag keeps it out of this log when ids are off.
    if (done)
        done(services::ServiceResult::Success(),
             ExtraParam(DeviceIdParam, device_.UniqueIdentifier()));
}

bool DefaultService::SubscribeProgress(const ProgressParam& progress,
                                       const std::vector<ExtraParam>&) {
    engine::Log::Info(
        "Vantor Log Progress: Level:" + std::to_string(progress.Level) +
        " - GameMode:" + progress.GameMode + " - Status:" + EnumText(progress.Status) +
        " - StatusNote:" + progress.StatusNote + " - Duration:" + NumberText(progress.Duration) +
        " - MoveUsed:" + std::to_string(progress.MoveUsed) + " - LivesUsed:" +
        std::to_string(progress.LivesUsed) + " - HintUsed:" + std::to_string(progress.HintUsed) +
        " - CheckPoints:" + NumberText(progress.CheckPoints));
    return true;
}

bool DefaultService::SubscribeResource(const ResourceParam& resource,
                                       const std::vector<ExtraParam>&) {
    engine::Log::Info("Vantor Log Resource: FlowType:" + EnumText(resource.FlowType) +
                      " - Currency:" + resource.Currency + " - Position:" + resource.Position +
                      " - Amount:" + NumberText(resource.Amount) +
                      " - Total:" + NumberText(resource.Total));
    return true;
}

bool DefaultService::SubscribeAds(const AdsParam& ads, const std::vector<ExtraParam>&) {
    // The ad's Status is not part of the line.
    engine::Log::Info("Vantor Log Ads: ActionType:" + EnumText(ads.ActionType) +
                      " - AdsType:" + EnumText(ads.AdsType) + " - AdsSDK:" + ads.AdsSDK +
                      " - Platform:" + ads.Platform + " - Value:" + NumberText(ads.ValueInUSD) +
                      " - Placement:" + ads.Placement + " - Duration:" + NumberText(ads.Duration));
    return true;
}

bool DefaultService::SubscribeCustom(const CustomParam& custom, bool) {
    // The flag covers ids that are not GUIDs, such as a device id; the GUID test covers events
    // sent without the flag. Returning true matters, because false would stop the delivery and
    // make the start-up end with a failure.
    if (!writeIds_ && (custom.CarriesIds || HoldsGuid(custom.Body))) return true;
    engine::Log::Info("Vantor Log First: EventName:" + custom.EventName +
                      " - Body:" + BodyText(custom.Body));
    return true;
}

bool DefaultService::SubscribeUserProperties(const std::pair<std::string, std::string>& property) {
    // The whole property is skipped, key included, when its value is a GUID.
    if (!writeIds_ && engine::Guid::IsGuid(property.second)) return true;
    engine::Log::Info("Vantor Set User Properties: " + property.first + " - " + property.second);
    return true;
}

bool DefaultService::SubscribeTutorial(const TutorialParam& tutorial,
                                       const std::vector<ExtraParam>&) {
    // The step's Duration is not written.
    engine::Log::Info("Vantor Log Tutorial: Id:" + tutorial.Id +
                      ", ActionType:" + EnumText(tutorial.ActionType));
    return true;
}

bool DefaultService::SetUserId(const std::string& id) {
    if (writeIds_) engine::Log::Info("Vantor User Id: " + id);
    return true;
}

}  // namespace vantor::analytics

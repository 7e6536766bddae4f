/*
 * Forwards to the attribution SDK, which it holds by reference and which must therefore outlive
 * it. Start makes the SDK calls in a fixed order; the name and device id are asked of the SDK on
 * each call, with no copy kept here.
 */
#include "game/packages/analytics/AttributionService.h"

#include <utility>

#include "engine/base/Log.h"
#include "services/attribution/Attribution.h"

namespace vantor::analytics {

namespace {

// The SDK's answers are only written down: nothing in the game acts on them.
services::AttributionCallbacks LoggingCallbacks() {
    // The lambdas capture nothing, so they stay valid even if an answer comes after the adapter is
    // gone.
    services::AttributionCallbacks callbacks;
    callbacks.onConversionDataSuccess = [](const std::string& data) {
        engine::Log::Info("AttributionService: conversion data: " + data);
    };
    callbacks.onConversionDataFail = [](const std::string& error) {
        engine::Log::Warning("AttributionService: conversion data failed: " + error);
    };
    callbacks.onAppOpenAttribution = [](const std::string& data) {
        engine::Log::Info("AttributionService: app-open attribution: " + data);
    };
    callbacks.onAppOpenAttributionFailure = [](const std::string& error) {
        engine::Log::Warning("AttributionService: app-open attribution failed: " + error);
    };
    return callbacks;
}

}  // namespace

AttributionService::AttributionService(services::IAttribution& sdk, std::string devKey,
                                       std::string appId, bool isDebug)
    : sdk_(sdk), devKey_(std::move(devKey)), appId_(std::move(appId)), isDebug_(isDebug) {}

void AttributionService::Start(const std::string& customerUserId, engine::Object* owner) {
    sdk_.SetIsDebug(isDebug_);
    sdk_.InitSdk(devKey_, appId_, owner, LoggingCallbacks());
    // Set before StartSdk, so the SDK already knows the player's id when it starts; the debug flag
    // likewise precedes InitSdk.
    sdk_.SetCustomerUserId(customerUserId);
    sdk_.StartSdk();
}

void AttributionService::StartAdRevenue() {
    sdk_.StartAdRevenue();
}

std::string AttributionService::SdkName() const {
    return sdk_.sdkName();
}

std::string AttributionService::DeviceId() const {
    return sdk_.GetAttributionId();
}

}  // namespace vantor::analytics

// A world with its own preference file and set service settings, for the facades over the
// services: frames of a quarter second, latencies of one frame.
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game::testing {

class ServicesFacadeFixture : public PrefsFixture {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        PrefsFixture::SetUp();
        services::ServiceSettings quick;
        quick.ads.latency = quick.analytics.latency = quick.remoteConfig.latency =
            quick.messaging.latency = quick.notifications.latency = kFrame;
        settings = quick;
        Apply();
    }

    // Hands `settings` to the hub; the next calls answer by them.
    void Apply() { services::ServiceHub::Of(world).SetSettings(settings); }
    void Frames(int n) { world.StepFrames(n, kFrame); }
    services::CallLog& Log() { return services::ServiceHub::Of(world).log(); }
    bool Called(const char* service, const char* call) { return !Log().Of(service, call).empty(); }
    bool Logged(engine::LogLevel level, const std::string& text) {
        return engine::Log::RecentContains(level, text);
    }

    services::ServiceSettings settings;
};

}  // namespace game::testing

// A test world with its service hub, frames of a quarter second (exact in binary), and helpers
// to read the call log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/testing/TestWorld.h"
#include "services/core/ServiceHub.h"

namespace services::testing {

class ServicesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    void Frames(int n) { world.StepFrames(n, kFrame); }

    // Every call's one-line description, oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const ServiceCall& call : hub.log().calls())
            lines.push_back(CallLog::Describe(call));
        return lines;
    }
    // The answer of the last call of that name ("" while pending, "(none)" when never made).
    std::string AnswerOf(const char* service, const char* call) const {
        auto found = hub.log().Of(service, call);
        return found.empty() ? "(none)" : found.back()->answer;
    }

    // Settings with every latency the same, so tests count frames.
    static ServiceSettings Quick(double latency = 0.5) {
        ServiceSettings s;
        s.ads.latency = s.audioAds.latency = s.analytics.latency = s.remoteConfig.latency =
            s.messaging.latency = s.notifications.latency = latency;
        return s;
    }

    engine::testing::TestWorld world;
    ServiceHub& hub = ServiceHub::Of(world);
};

}  // namespace services::testing

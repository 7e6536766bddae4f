// Test worlds with their service hub, frames of a quarter second (exact in binary), and helpers
// to read the call log. ServicesTest is one world; RunsTest is a data folder with a preference
// store that outlives the worlds made over it, one world a run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/testing/TestWorld.h"
#include "services/core/ServiceHub.h"

namespace services::testing {

// Settings with every latency the same, so tests count frames.
inline ServiceSettings QuickSettings(double latency = 0.5) {
    ServiceSettings s;
    s.ads.latency = s.audioAds.latency = s.analytics.latency = s.attribution.latency =
        s.remoteConfig.latency = s.messaging.latency = s.notifications.latency = s.review.latency =
            latency;
    return s;
}

// Every call's one-line description, oldest first.
inline std::vector<std::string> LinesOf(const ServiceHub& hub) {
    std::vector<std::string> lines;
    for (const ServiceCall& call : hub.log().calls())
        lines.push_back(CallLog::Describe(call));
    return lines;
}

// The answer of the last call of that name ("" while pending, "(none)" when never made).
inline std::string AnswerIn(const ServiceHub& hub, const char* service, const char* call) {
    auto found = hub.log().Of(service, call);
    return found.empty() ? "(none)" : found.back()->answer;
}

// An empty folder of its own for the running test, removed with it.
inline std::filesystem::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumora-services-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class ServicesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    void Frames(int n) { world.StepFrames(n, kFrame); }

    std::vector<std::string> Lines() const { return LinesOf(hub); }
    std::string AnswerOf(const char* service, const char* call) const {
        return AnswerIn(hub, service, call);
    }

    static ServiceSettings Quick(double latency = 0.5) { return QuickSettings(latency); }

    engine::testing::TestWorld world;
    ServiceHub& hub = ServiceHub::Of(world);
};

// Runs of the game over one data folder: each run a new world and hub over the preference
// store opened afresh (prefs.db in the folder); settings of a quarter-second latency.
class RunsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        dir = TestFolder();
        Restart();
    }
    void TearDown() override {
        hub = nullptr;
        world.reset();
        engine::Prefs::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        engine::Log::SetStderrEnabled(true);
    }

    // Ends the run (its world, its hub, the store's file closed) and starts the next.
    void Restart() {
        hub = nullptr;
        world.reset();
        engine::Prefs::SetStore(nullptr);
        store.reset();
        store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());
        world = std::make_unique<engine::testing::TestWorld>();
        hub = &ServiceHub::Of(*world);
        hub->SetSettings(QuickSettings(0.25));
    }

    void Frames(int n) { world->StepFrames(n, kFrame); }
    std::string AnswerOf(const char* service, const char* call) const {
        return AnswerIn(*hub, service, call);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    std::unique_ptr<engine::testing::TestWorld> world;
    ServiceHub* hub = nullptr;
};

}  // namespace services::testing

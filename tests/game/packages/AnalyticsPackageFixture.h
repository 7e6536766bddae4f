// The analytics package in a test world with its own preference file: the game's two sinks
// (debug, then cloud) over recording doubles of the cloud platform and the attribution SDK,
// which answer at once; a recording sink of the test's own where a test needs to hold an answer
// back or see what reached a later sink.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/packages/analytics/AnalyticService.h"
#include "game/packages/analytics/AttributionService.h"
#include "game/packages/analytics/DefaultService.h"
#include "game/packages/analytics/cloud/CloudService.h"
#include "services/analytics/testing/RecordingAnalytics.h"

namespace vantor::analytics::testing {

// Remembers every report; its start-up and install id answer when the test says (or at once).
class RecordingSink final : public BaseServiceLogger {
public:
    bool answerAtOnce = true;
    services::ServiceResult startResult;
    std::string installIdName = "recording_id";
    std::string installId = "Recording-Id";
    // Runs when the service starts this sink, before it answers.
    std::function<void()> onInitialize;

    std::vector<std::string> reports;
    services::Done pendingStart;
    InstallIdDone pendingId;

    void Initialize(services::Done done) override {
        if (onInitialize) onInitialize();
        if (!answerAtOnce) {
            pendingStart = std::move(done);
            return;
        }
        Initialized = startResult.ok;
        done(startResult);
    }
    // The held start-up answer.
    void AnswerStart() {
        Initialized = startResult.ok;
        services::Done done = std::move(pendingStart);
        done(startResult);
    }
    void GetInstallId(InstallIdDone done) override {
        if (!answerAtOnce) {
            pendingId = std::move(done);
            return;
        }
        done(services::ServiceResult::Success(), ExtraParam(installIdName, installId));
    }
    bool SubscribeProgress(const ProgressParam& p, const std::vector<ExtraParam>&) override {
        return Report("progress " + std::to_string(p.Level));
    }
    bool SubscribeResource(const ResourceParam& r, const std::vector<ExtraParam>&) override {
        return Report("resource " + r.Currency);
    }
    bool SubscribeAds(const AdsParam& a, const std::vector<ExtraParam>&) override {
        return Report("ads " + a.Placement);
    }
    bool SubscribeCustom(const CustomParam& c, bool) override {
        return Report("custom " + c.EventName);
    }
    bool SubscribeUserProperties(const std::pair<std::string, std::string>& p) override {
        return Report("property " + p.first);
    }
    bool SubscribeTutorial(const TutorialParam& t, const std::vector<ExtraParam>&) override {
        return Report("tutorial " + t.Id);
    }
    bool SetUserId(const std::string& id) override { return Report("user id " + id); }

private:
    bool Report(std::string text) {
        reports.push_back(std::move(text));
        return true;
    }
};

// One event as `name {param: value, ...}`: texts quoted, doubles with a decimal point.
inline std::string EventText(const services::testing::RecordingAnalytics::Event& event) {
    std::ostringstream out;
    out << event.name;
    if (event.params.empty()) return out.str();
    out << " {";
    for (size_t i = 0; i < event.params.size(); ++i) {
        const services::EventParam& p = event.params[i];
        out << (i ? ", " : "") << p.name << ": ";
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            out << '"' << *text << '"';
        } else if (const auto* whole = std::get_if<long long>(&p.value)) {
            out << *whole;
        } else {
            std::ostringstream number;
            number << std::get<double>(p.value);
            std::string digits = number.str();
            if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
            out << digits;
        }
    }
    out << "}";
    return out.str();
}

class AnalyticsPackageTest : public ::testing::Test {
protected:
    static constexpr const char* kDevKey = "DevKey0123456789abcdef";
    static constexpr const char* kAppId = "app-id";

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        // 10:00 local time, two hours east of UTC.
        world.clock().SetUtcNow(engine::DateTime(2026, 3, 1, 8, 0, 0, engine::DateTimeKind::Utc));
        world.clock().SetLocalOffset(engine::TimeSpan::FromHours(2));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = std::filesystem::temp_directory_path() /
              ("lumora-analytics-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = engine::PrefsStore::Open(dir / "prefs.db");
        ASSERT_NE(store, nullptr);
        engine::Prefs::SetStore(store.get());
        owner = world.CreateGameObject("Analytics");
    }
    void TearDown() override {
        service.reset();
        engine::Prefs::SetStore(nullptr);
        store.reset();
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir);
    }

    // A service without sinks, as the game's facade creates it.
    AnalyticService& Bare() {
        service = std::make_unique<AnalyticService>(
            std::make_unique<AttributionService>(attribution, kDevKey, kAppId, false), device,
            owner);
        return *service;
    }
    // The game's service: the debug sink, then the cloud sink.
    AnalyticService& Game(bool writeIds = true) {
        Bare();
        auto sink = std::make_unique<extensions::cloud::CloudService>(cloud, owner);
        cloudSink = sink.get();
        service->AddService(std::make_unique<DefaultService>(device, writeIds))
            .AddService(std::move(sink));
        return *service;
    }
    // Starts the service; its end lands in `started`.
    void Start() {
        service->Initialize([this](const services::ServiceResult& r) { started = r; });
    }
    // A new run over the same preference store: the doubles forget what they were told.
    void Relaunch() {
        service.reset();
        cloud = services::testing::RecordingAnalytics();
        attribution = services::testing::RecordingAttribution();
        started.reset();
        engine::Log::ClearRecent();
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> texts;
        for (const auto& event : cloud.events)
            texts.push_back(EventText(event));
        return texts;
    }
    bool Logged(engine::LogLevel level, const std::string& text) const {
        return engine::Log::RecentContains(level, text);
    }
    // Any recent log line holds the text.
    bool AnyLineHolds(const std::string& text) const {
        for (const engine::LogEntry& entry : engine::Log::Recent()) {
            if (entry.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    engine::testing::TestWorld world;
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    engine::GameObject* owner = nullptr;
    services::testing::RecordingAnalytics cloud;
    services::testing::RecordingAttribution attribution;
    services::testing::FixedDevice device;
    std::unique_ptr<AnalyticService> service;
    extensions::cloud::CloudService* cloudSink = nullptr;
    std::optional<services::ServiceResult> started;
};

}  // namespace vantor::analytics::testing

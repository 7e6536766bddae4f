/*
 * Checks the process-wide log through its static calls: what the buffer of recent lines keeps,
 * when listeners run and what reaches stderr. Buffer and stderr switch are shared by the whole
 * process, so the fixture clears the one and turns off the other before each test. That lets a
 * test assert exact contents and counts.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the switch is turned off, since TearDown puts this value back.
        wasEnabled_ = Log::stderrEnabled();
        Log::SetStderrEnabled(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        Log::ClearRecent();
        Log::SetStderrEnabled(wasEnabled_);
    }

private:
    bool wasEnabled_ = true;
};

TEST_F(LogTest, RecentKeepsLevelAndTextInOrder) {
    Log::Info("first");
    Log::Warning("second");
    Log::Error("third");
    const std::vector<LogEntry> expected = {
        {LogLevel::Info, "first"}, {LogLevel::Warning, "second"}, {LogLevel::Error, "third"}};
    EXPECT_EQ(Log::Recent(), expected);
    // Text matches by substring ("eco" in "second"), but the level must match as well.
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "eco"));
    EXPECT_FALSE(Log::RecentContains(LogLevel::Error, "second"));
    Log::ClearRecent();
    EXPECT_TRUE(Log::Recent().empty());
}

TEST_F(LogTest, RingBufferDropsTheOldest) {
    // Five lines more than fit push out 0 to 4, so the oldest one left is "5".
    for (size_t i = 0; i < Log::kRecentCapacity + 5; ++i)
        Log::Info(std::to_string(i));
    const auto recent = Log::Recent();
    ASSERT_EQ(recent.size(), Log::kRecentCapacity);
    EXPECT_EQ(recent.front().text, "5");
    EXPECT_EQ(recent.back().text, std::to_string(Log::kRecentCapacity + 4));
}

TEST_F(LogTest, ListenersHearLinesUntilRemoved) {
    std::vector<LogEntry> heard;
    const auto id = Log::AddListener([&](const LogEntry& e) { heard.push_back(e); });
    Log::Error("boom");
    Log::RemoveListener(id);
    Log::Info("unheard");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (LogEntry{LogLevel::Error, "boom"}));
}

TEST_F(LogTest, ListenerMayLogAndRemoveItself) {
    int calls = 0;
    Log::ListenerId id = 0;
    // The lambda captures id by reference, so it sees the value assigned after AddListener
    // returns. It is removed before it logs "inner", so the nested line does not call it again.
    id = Log::AddListener([&](const LogEntry& e) {
        ++calls;
        Log::RemoveListener(id);
        if (e.text == "outer") Log::Info("inner");
    });
    Log::Info("outer");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Log::Recent().size(), 2u);
}

TEST_F(LogTest, SilencedStderrStillRecords) {
    testing::internal::CaptureStderr();
    Log::Warning("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "quiet"));

    Log::SetStderrEnabled(true);
    testing::internal::CaptureStderr();
    Log::Warning("loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] loud\n");
}

}  // namespace
}  // namespace engine

/*
 * Checks the log kept of service calls: what an entry holds, how it reads as a line, and which
 * entries are forgotten. Most tests make calls through the hub and step frames, so that an entry
 * is first seen pending and then answered. The others fill a log of their own or call the text
 * helpers directly. Times are game time, moved on by a quarter of a second with each frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ads/AdMediation.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/core/CallLog.h"
#include "services/core/CallText.h"
#include "services/messaging/Messaging.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

class CallLogTest : public testing::ServicesTest {};

TEST_F(CallLogTest, RecordsServiceCallArgumentsTimeAndTheAnswerOnceDelivered) {
    hub.SetSettings(Quick(0.5));
    // Moves the clock off zero, so the time of the call (0.5 s) and the time of its answer (1.0 s,
    // after two more frames) can be told apart.
    Frames(2);  // the call is made at 0.5 s
    hub.ads().Initialize(nullptr, nullptr);

    ASSERT_EQ(hub.log().calls().size(), 1u);
    // Held by reference across the frames below: the answer is written into this same entry, not
    // into a new one.
    const ServiceCall& call = hub.log().calls().front();
    EXPECT_EQ(call.id, 1);
    EXPECT_EQ(call.service, "ads");
    EXPECT_EQ(call.call, "Initialize");
    EXPECT_EQ(call.arguments, "sdkKey not set");
    EXPECT_DOUBLE_EQ(call.time, 0.5);
    EXPECT_FALSE(call.answered());
    EXPECT_EQ(CallLog::Describe(call), "#1 0.500 s ads.Initialize(sdkKey not set) -> pending");

    Frames(2);
    EXPECT_EQ(call.answer, "initialised");
    EXPECT_DOUBLE_EQ(*call.answeredAt, 1.0);
    EXPECT_EQ(CallLog::Describe(call),
              "#1 0.500 s ads.Initialize(sdkKey not set) -> initialised (1.000 s)");
}

TEST_F(CallLogTest, CallsAnsweredAtOnceShowOneTime) {
    // No frame is stepped: the answer is there when the call returns, and the line leaves out the
    // second time.
    hub.analytics().SetSessionTimeout(1800);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"#1 0.000 s analytics.SetSessionTimeout(1800 s) -> set"});
}

TEST_F(CallLogTest, KeysNeverAppearInClear) {
    ServiceSettings settings;
    // All three keys contain the word SECRET, so one search over the lines finds any leak. Only
    // lengths are logged: 16, 12 and 12 characters.
    settings.ads.sdkKey = "sdk-SECRET-value";
    settings.attribution.devKey = "devSECRETkey";
    settings.messaging.token = "token-SECRET";
    hub.SetSettings(settings);
    hub.ads().Initialize(nullptr, nullptr);
    hub.attribution().InitSdk(settings.attribution.devKey, "app", nullptr, {});
    hub.messaging().SetTokenRegistrationOnInitEnabled(true);
    hub.messaging().ListenForToken(nullptr, nullptr);
    // Gives the pending replies time to arrive, since an answer could leak a key as well as an
    // argument.
    Frames(4);

    EXPECT_EQ(hub.log().Of("ads", "Initialize").front()->arguments, "sdkKey set (16 characters)");
    EXPECT_EQ(hub.log().Of("attribution", "InitSdk").front()->arguments,
              "devKey set (12 characters), appId \"app\"");
    EXPECT_EQ(AnswerOf("messaging", "ListenForToken"), "a token of 12 characters");
    for (const std::string& line : Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(CallLogTest, ForgetsTheOldestPastItsCapacity) {
    CallLog log;
    // Ids count from 1, so five entries too many push out ids 1 to 5 and leave 6 as the oldest one
    // held.
    for (size_t i = 0; i < CallLog::kCapacity + 5; ++i)
        log.Add("test", "Call", "", 0);
    EXPECT_EQ(log.calls().size(), CallLog::kCapacity);
    EXPECT_EQ(log.forgotten(), 5u);
    EXPECT_EQ(log.Find(5), nullptr);
    // Answering a forgotten call is harmless and reports false; a reply may well come after its
    // entry has gone.
    EXPECT_FALSE(log.Answer(5, "late", 1));
    ASSERT_NE(log.Find(6), nullptr);
    EXPECT_TRUE(log.Answer(6, "ok", 1));
    EXPECT_FALSE(log.Answer(6, "twice", 2)) << "an answer is given once";
    EXPECT_EQ(log.Find(6)->answer, "ok");
}

TEST_F(CallLogTest, QuotesArgumentsSafely) {
    // Quotes and backslashes get a backslash and the line break becomes \x0a, so an argument
    // cannot split a log line in two.
    EXPECT_EQ(CallText::Quoted("say \"hi\"\n\\"), R"("say \"hi\"\x0a\\")");
    EXPECT_EQ(CallText::Secret(""), "not set");
    EXPECT_EQ(CallText::Seconds(0.5), "0.5 s");
    EXPECT_EQ(CallText::Seconds(30), "30 s");
}

TEST_F(CallLogTest, EventsShowTheirParameters) {
    // Events are refused until the cloud is ready, so the check and its frames come first.
    hub.analytics().CheckAndFixDependencies(nullptr, nullptr);
    Frames(2);
    // The LL suffix makes these integers, shown without a fraction; 1.5 below is a double.
    hub.analytics().LogEvent("complete_step", {{"quest", 12LL}, {"step", 3LL}});
    hub.analytics().LogEvent("select_content",
                             {{"content_id", std::string("Fridge")}, {"time", 1.5}});
    hub.analytics().LogEvent("Switch_Role_Show", {});
    auto events = hub.log().Of("analytics", "LogEvent");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->arguments, "\"complete_step\" {quest: 12, step: 3}");
    EXPECT_EQ(events[1]->arguments, "\"select_content\" {content_id: \"Fridge\", time: 1.5}");
    EXPECT_EQ(events[2]->arguments, "\"Switch_Role_Show\"");
    EXPECT_EQ(events[2]->answer, "sent");
}

}  // namespace
}  // namespace services

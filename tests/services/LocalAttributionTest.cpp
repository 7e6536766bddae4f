/*
 * Drives the local attribution service through the hub and checks two things: what the callbacks
 * receive and what the call log keeps. The usual path is InitSdk with callbacks, then StartSdk,
 * then enough frames for the latency to pass, after which the conversion answer lands in `events`.
 * InitSdk has to come first, since a start without it fails and leads to no conversion answer. An
 * owner handed to InitSdk ties the callbacks to its life: once it is destroyed they are dropped,
 * and the log says so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "services/attribution/Attribution.h"
#include "services/attribution/LocalAttribution.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

using Events = std::vector<std::string>;

class LocalAttributionTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A frame lasts 0.25 s, so a latency of 0.5 s puts the answer on the second frame after
        // the start.
        hub.SetSettings(Quick(0.5));
    }

    IAttribution& sdk() { return hub.attribution(); }

    // Callbacks that write what they got into `events`.
    AttributionCallbacks Callbacks() {
        // The lambdas hold `this`, so they must not outlive the fixture. The prefixes tell the
        // four callbacks apart in a single list, which also keeps their order.
        AttributionCallbacks c;
        c.onConversionDataSuccess = [this](const std::string& d) { events.push_back("data " + d); };
        c.onConversionDataFail = [this](const std::string& e) { events.push_back("fail " + e); };
        c.onAppOpenAttribution = [this](const std::string& d) { events.push_back("open " + d); };
        c.onAppOpenAttributionFailure = [this](const std::string& e) {
            events.push_back("open fail " + e);
        };
        return c;
    }

    Events events;
};

TEST_F(LocalAttributionTest, AStartAnswersWithAnOrganicInstallAfterItsLatency) {
    sdk().InitSdk("", "lumora-home-local", nullptr, Callbacks());
    EXPECT_EQ(hub.log().Of("attribution", "InitSdk").back()->arguments,
              "devKey not set, appId \"lumora-home-local\"");
    // Four frames make 1 s, twice the latency, so an answer set off by InitSdk alone would have
    // arrived by now.
    Frames(4);
    EXPECT_TRUE(events.empty()) << "nothing before the start";

    sdk().StartSdk();
    EXPECT_TRUE(sdk().started());
    Frames(1);
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    // With position 0, rfind can match only at the very start, so this is a prefix test. The
    // prefix has five characters, which is why substr(5) below leaves just the JSON.
    ASSERT_EQ(events[0].rfind("data ", 0), 0u) << events[0];
    const auto data = engine::ParseJson(events[0].substr(5));
    ASSERT_TRUE(data && data->is_object()) << events[0];
    EXPECT_EQ((*data)["origin"], "organic");
    EXPECT_EQ(AnswerOf("attribution", "ConversionData"), "organic install");
}

TEST_F(LocalAttributionTest, AKeyIsNeverShown) {
    const std::string key = "Kx7Qm2Lp9Vw3Rt5Ny8Bz1C";
    sdk().InitSdk(key, "app", nullptr, {});
    for (const std::string& line : Lines())
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    // Only the length of the key reaches the log, here 22.
    EXPECT_EQ(hub.log().Of("attribution", "InitSdk").back()->arguments,
              "devKey set (22 characters), appId \"app\"");
}

TEST_F(LocalAttributionTest, AFailingSettingAnswersTheFailure) {
    ServiceSettings settings = Quick(0.5);
    // The entry is keyed by the delayed answer, ConversionData, and not by StartSdk, the call that
    // sets it off.
    settings.attribution.calls["ConversionData"].succeed = false;
    settings.attribution.calls["ConversionData"].error = "no network";
    hub.SetSettings(settings);
    sdk().InitSdk("", "app", nullptr, Callbacks());
    sdk().StartSdk();
    Frames(2);
    // Comparing the whole list also proves that no success callback came along with the failure.
    EXPECT_EQ(events, Events{"fail no network"});
    EXPECT_EQ(AnswerOf("attribution", "ConversionData"), "failed: no network");
}

TEST_F(LocalAttributionTest, AStartWithoutInitStartsNothing) {
    sdk().StartSdk();
    EXPECT_FALSE(sdk().started());
    EXPECT_EQ(AnswerOf("attribution", "StartSdk"), "failed: not initialised");
    EXPECT_EQ(AnswerOf("attribution", "ConversionData"), "(none)");
}

struct GoneCase {
    const char* name;
    bool goneBeforeTheStart;
    const char* answer;
};

class GoneOwnerTest : public LocalAttributionTest,
                      public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneOwnerTest, DropsTheCallbacks) {
    engine::GameObject* owner = engine::GameObject::Create("Analytics");
    sdk().InitSdk("", "app", owner, Callbacks());
    // DestroyImmediate removes the owner before the next statement runs, so the two cases differ
    // only in which side of StartSdk the owner goes away.
    if (GetParam().goneBeforeTheStart) engine::Object::DestroyImmediate(owner);
    sdk().StartSdk();
    if (!GetParam().goneBeforeTheStart) engine::Object::DestroyImmediate(owner);
    Frames(4);
    EXPECT_TRUE(events.empty());
    // With the owner gone before the start, the answer holds only the drop. Gone later, it reads
    // "organic install; dropped: ...", since the result was settled and only its delivery failed.
    EXPECT_EQ(AnswerOf("attribution", "ConversionData"), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Attribution, GoneOwnerTest,
    ::testing::Values(GoneCase{"BeforeTheStart", true, "dropped: the caller is gone"},
                      GoneCase{"BeforeTheAnswer", false,
                               "organic install; dropped: the caller is gone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAttributionTest, AdRevenueIsRecordedWithItsAmount) {
    AdRevenueRecord record;
    record.monetizationNetwork = "LocalHouseAds";
    record.mediationNetwork = "local";
    record.revenue = 0.0005;
    record.currency = "USD";
    record.extraParameters = {{"country", "US"}, {"placement", "Banner"}};
    sdk().LogAdRevenue(record);
    // The amount must come out as 0.0005, neither rounded to zero nor padded to 0.000500. No frame
    // is run, so the record is logged within the call.
    EXPECT_EQ(hub.log().Of("attribution", "LogAdRevenue").back()->arguments,
              "\"LocalHouseAds\" via \"local\" 0.0005 USD, country: \"US\", placement: \"Banner\"");
    EXPECT_EQ(AnswerOf("attribution", "LogAdRevenue"), "recorded");
}

}  // namespace
}  // namespace services

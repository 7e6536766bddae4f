// The ad-revenue reporter: two realtime events per impression, the threshold events of 3, 5 and
// 10 impressions with their sums (kept across runs), and the attribution record.
#include "game/AnalyticsRevenueAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Prefs.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/testing/RecordingAnalytics.h"
#include "services/core/ServiceHub.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

using services::testing::RecordingAnalytics;
using services::testing::RecordingAttribution;

// Impressions go through the static reporter, and two recording services placed in the world's hub
// keep what it sends, so the tests read events and attribution records back from memory. The
// threshold counts and sums live in the preference store that the base fixture opens, which is why
// SetUp runs the base first and why one test can close and reopen the store to imitate a restart.
class RevenueTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto owned = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move, as the hub owns the recorder afterwards; it is
        // good only while the hub keeps that service.
        analytics = owned.get();
        services::ServiceHub::Of(world).Use(std::move(owned));
        auto sdk = std::make_unique<RecordingAttribution>();
        attribution = sdk.get();
        services::ServiceHub::Of(world).Use(std::move(sdk));
    }
    // Only the revenue and the format text vary. The ad type passed on stays Interstitial even
    // when the format says "banner".
    void Impression(double revenue, const char* format = "interstitial") {
        ImpressionData data;
        data.AdFormat = format;
        data.AdUnitIdentifier = "unit-inter";
        data.CountryCode = "US";
        data.NetworkName = "Net";
        data.Placement = "Inter_QuestDone";
        data.Revenue = revenue;
        AnalyticsRevenueAds::SendEvent(data, AdsType::Interstitial);
    }
    // The pointers lead into the recorder's own list, so call this after the last impression of
    // interest; later events may move the entries.
    std::vector<const RecordingAnalytics::Event*> Named(const std::string& name) const {
        std::vector<const RecordingAnalytics::Event*> found;
        for (const auto& e : analytics->events)
            if (e.name == name) found.push_back(&e);
        return found;
    }

    RecordingAnalytics* analytics = nullptr;
    RecordingAttribution* attribution = nullptr;
};

TEST_F(RevenueTest, EachImpressionSendsTwoRealtimeEventsWithTheEightParametersAndARecord) {
    Impression(0.25);
    // Exactly two events also shows that a first impression reaches no threshold.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "ad_impression_vantor");
    EXPECT_EQ(analytics->events[1].name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : analytics->events[0].params)
        names.push_back(p.name);
    // Comparing whole vectors fixes the order of the parameters as well as their names.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency",
                                        "value", "placement", "country_code", "ad_format"}));
    // 0.25 has an exact binary form, so plain equality works here, while the decimal sums in the
    // other tests need a tolerance.
    EXPECT_EQ(analytics->events[0].Number("value"), 0.25);
    ASSERT_EQ(attribution->revenues.size(), 1u);
    const services::AdRevenueRecord& record = attribution->revenues[0];
    EXPECT_EQ(record.monetizationNetwork, "Net");
    EXPECT_EQ(record.revenue, 0.25);
    EXPECT_EQ(record.currency, "USD");
    EXPECT_EQ(record.extraParameters,
              (std::vector<std::pair<std::string, std::string>>{{"country", "US"},
                                                                {"ad_unit", "unit-inter"},
                                                                {"ad_type", "interstitial"},
                                                                {"placement", "Inter_QuestDone"}}));
}

TEST_F(RevenueTest, TheThirdImpressionSendsTheSumOfThreeAndResetsOnlyThatPair) {
    Impression(0.01);
    Impression(0.02, "banner");  // banners count like every format
    EXPECT_TRUE(Named("ad_impression_threshold_3").empty());
    Impression(0.03);
    const auto three = Named("ad_impression_threshold_3");
    ASSERT_EQ(three.size(), 1u);
    // 0.01 + 0.02 + 0.03 = 0.06, with the banner's share included.
    EXPECT_NEAR(three[0]->Number("value"), 0.06, 1e-6);
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(3), 0);
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueThresholdCache(3), 0);
    // Each threshold keeps its own count: sending the event for 3 clears that pair, while those
    // for 5 and 10 stay at 3 and go on.
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(5), 3);
    EXPECT_EQ(AnalyticsRevenueAds::GetNumberShowAds(10), 3);
}

TEST_F(RevenueTest, TheTenthImpressionSendsTheSecondOfFiveAndTheFirstOfTenAcrossARestart) {
    // Six impressions send the threshold of 3 twice and that of 5 once, leaving counts of 0, 1 and
    // 6 for 3, 5 and 10 to be carried over the restart.
    for (int i = 0; i < 6; ++i)
        Impression(0.1);
    // A restart: the counts and sums are read back from the preference file.
    engine::Prefs::SetStore(nullptr);
    // The store is destroyed only after Prefs has let go of it, so Prefs never points at a dead
    // store. The recorders stay in the hub, so the events of both runs are counted together below.
    store.reset();
    OpenStore();
    for (int i = 0; i < 4; ++i)
        Impression(0.1);
    const auto five = Named("ad_impression_threshold_5");
    const auto ten = Named("ad_impression_threshold_10");
    ASSERT_EQ(five.size(), 2u);
    ASSERT_EQ(ten.size(), 1u);
    // The second five are impressions 6 to 10, one from before the restart and four after it: 5 x
    // 0.1 = 0.5. A lost count would leave only four, and no second event.
    EXPECT_NEAR(five[1]->Number("value"), 0.5, 1e-5);
    EXPECT_NEAR(ten[0]->Number("value"), 1.0, 1e-5);
    // Sent at impressions 3, 6 and 9; the tenth starts a new group.
    EXPECT_EQ(Named("ad_impression_threshold_3").size(), 3u);
}

}  // namespace
}  // namespace game

/*
 * Checks the local ad service from loading to the end of an ad, along with the card and the banner
 * strip it draws. Tests change the settings first, since starting the service applies them, and
 * then load a unit, show it and step frames. What happens is read from two places: the events the
 * listeners record and the answers in the call log. Ads run on game time at a quarter of a second
 * per frame, so lengths and latencies turn into exact frame counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "services/ads/AdCardView.h"
#include "services/ads/AdViewParts.h"
#include "services/ads/BannerView.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/services/AdTestSupport.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

using Events = std::vector<std::string>;

// Frames of 0.25 s; every latency 0.5 s (two frames) unless a test says otherwise.
class LocalAdMediationTest : public testing::ServicesTest {
protected:
    // Only prepares the settings. They reach the hub in Start(), so a test can still change them
    // before that.
    void SetUp() override {
        ServicesTest::SetUp();
        settings = Quick(0.5);
        settings.ads.adSeconds = {4, 3, 2};  // interstitial, rewarded, app-open
    }

    LocalAdMediation& ads() { return static_cast<LocalAdMediation&>(hub.ads()); }

    // Applies the settings, listens to every format and starts the SDK.
    void Start() {
        // Settings go in before the SDK is started, because its latency and the outcome of its
        // calls come from them.
        hub.SetSettings(settings);
        for (AdFormat f :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner})
            ads().SetListener(f, nullptr, testing::RecordInto(events, f));
        ads().Initialize(nullptr, nullptr);
        // Turns the latency into whole frames, rounded up: 0.5 / 0.25 gives 2. A latency of 0
        // still needs one frame, as no reply comes inside the call.
        Frames(std::max(1, int(std::ceil(settings.ads.latency / kFrame))));
        ASSERT_TRUE(ads().initialized());
    }
    // Loads a unit and steps the two frames of the usual 0.5 s latency, so a test with a longer
    // latency cannot use it. Clearing the events at the end leaves the test only those that
    // follow.
    void Ready(AdFormat format, const std::string& unit) {
        ads().Load(format, unit);
        Frames(2);
        ASSERT_TRUE(ads().IsReady(unit)) << unit;
        events.clear();
    }

    ServiceSettings settings;
    Events events;
};

// One load with the settings it runs under. The outcome is checked twice because the listener's
// report and the log's answer are worded differently.
struct LoadCase {
    const char* name;
    void (*configure)(ServiceSettings&);
    bool start;
    AdFormat format;
    const char* unit;
    const char* event;   // the listener's report
    const char* answer;  // the log's answer
};

// The first row fills. The others fail for one reason each: no fill, a call set to fail, an SDK
// not started, a missing unit id and a format that loads another way.
const LoadCase kLoads[] = {
    {"Fills", [](ServiceSettings&) {}, true, AdFormat::Interstitial, "inter",
     "interstitial loaded inter", "loaded"},
    {"NoFill", [](ServiceSettings& s) { s.ads.fillRate = 0; }, true, AdFormat::Rewarded, "reward",
     "rewarded loadFailed no fill", "failed: no fill"},
    {"SetToFail",
     [](ServiceSettings& s) {
         s.ads.calls["Load"].succeed = false;
         s.ads.calls["Load"].error = "offline";
     },
     true, AdFormat::AppOpen, "aoa", "appOpen loadFailed offline", "failed: offline"},
    {"BeforeStartUp", [](ServiceSettings&) {}, false, AdFormat::Interstitial, "inter",
     "interstitial loadFailed the SDK is not initialised", "failed: the SDK is not initialised"},
    {"WithoutUnit", [](ServiceSettings&) {}, true, AdFormat::Rewarded, "",
     "rewarded loadFailed no ad unit id", "failed: no ad unit id"},
    {"ABannerFormat", [](ServiceSettings&) {}, true, AdFormat::Banner, "banner",
     "banner loadFailed a banner loads through CreateBanner",
     "failed: a banner loads through CreateBanner"},
};

class LoadTest : public LocalAdMediationTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, AnswersWithItsReportAndItsLogLine) {
    GetParam().configure(settings);
    if (GetParam().start) {
        Start();
    } else {
        hub.SetSettings(settings);
        // Start() is skipped in this case, so the listener has to be set here for the failure
        // report to be heard.
        ads().SetListener(GetParam().format, nullptr,
                          testing::RecordInto(events, GetParam().format));
    }
    ads().Load(GetParam().format, GetParam().unit);
    EXPECT_TRUE(events.empty()) << "never inside the call";
    Frames(2);
    EXPECT_EQ(events, Events{GetParam().event});
    EXPECT_EQ(AnswerOf("ads", "Load"), GetParam().answer);
    // A unit may be ready only when its load was answered with "loaded"; each failure has to leave
    // it without an ad.
    const std::string expected = std::string("loaded") == GetParam().answer ? "1" : "0";
    EXPECT_EQ(ads().IsReady(GetParam().unit) ? "1" : "0", expected);
}

INSTANTIATE_TEST_SUITE_P(Ads, LoadTest, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdMediationTest, ALoadTakesTheLatencyAndALoadedOrLoadingUnitIgnoresAnother) {
    // 1 s is four frames: after three there is no report yet, and the fourth brings it.
    settings.ads.latency = 1;
    Start();
    ads().Load(AdFormat::Interstitial, "inter");
    // Asked while the first load is still under way. It is ignored, so only one report comes. The
    // load made after the fill is ignored for a different reason, which the log tells apart.
    ads().Load(AdFormat::Interstitial, "inter");
    Frames(3);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, Events{"interstitial loaded inter"});
    ads().Load(AdFormat::Interstitial, "inter");
    Frames(4);
    EXPECT_EQ(events.size(), 1u);
    const auto loads = hub.log().Of("ads", "Load");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0]->arguments, "interstitial \"inter\"");
    EXPECT_EQ(loads[1]->answer, "ignored: already loading");
    EXPECT_EQ(loads[2]->answer, "ignored: holds an ad");
}

TEST_F(LocalAdMediationTest, TheFillRateDrawsFromItsOwnSeededSequence) {
    settings.ads.fillRate = 0.5;
    settings.ads.latency = 0;
    Start();
    // A second generator with the same seed runs alongside the service's. The two stay in step
    // only if each load draws exactly one number, so an extra draw anywhere would shift all later
    // results.
    engine::RandomGenerator expected(LocalAdMediation::kFillSeed);
    int fills = 0;
    for (int i = 0; i < 40; ++i) {
        // A new unit each time, since one that already holds an ad would ignore the load and draw
        // nothing.
        const std::string unit = "inter" + std::to_string(i);
        ads().Load(AdFormat::Interstitial, unit);
        Frames(1);
        EXPECT_EQ(ads().IsReady(unit), expected.value() < 0.5f) << unit;
        fills += ads().IsReady(unit) ? 1 : 0;
    }
    // A wide range on purpose: it only rules out a sequence that always or never fills, which
    // would make the comparison above worth little.
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 35);
}

TEST_F(LocalAdMediationTest, ARewardedAdRunsItsLengthThenRewardsThenHides) {
    Start();
    Ready(AdFormat::Rewarded, "reward");
    // Taken just before Show, so that the time left can be worked out from the clock below.
    const double shownAt = world.time().time;
    ads().Show("reward", "Reward_Pose");
    EXPECT_TRUE(events.empty());
    // The ad counts as showing as soon as Show returns, and its unit is used up, although the
    // reports come a frame later.
    ASSERT_TRUE(ads().Showing());
    EXPECT_EQ(ads().Showing()->secondsLeft, 3);
    EXPECT_FALSE(ads().IsReady("reward"));

    Frames(1);
    EXPECT_EQ(events, (Events{"rewarded displayed \"Reward_Pose\"", "rewarded revenuePaid 0.02"}));
    ASSERT_NE(ads().card(), nullptr);
    EXPECT_EQ(ads().card()->countdown()->text(), "Reward in 3 s");
    // Five frames are 1.25 s, which leaves 1.75 s. The text rounds up, so it reads 2 s.
    Frames(4);  // 1.25 s shown
    EXPECT_DOUBLE_EQ(ads().Showing()->secondsLeft, 3 - (world.time().time - shownAt));
    EXPECT_EQ(ads().card()->countdown()->text(), "Reward in 2 s");

    // Eleven frames in all, or 2.75 s of the 3. The twelfth ends the ad, and the reward has to be
    // reported before the ad is hidden.
    Frames(6);  // 0.25 s before its end
    EXPECT_EQ(events.size(), 2u);
    EXPECT_DOUBLE_EQ(ads().Showing()->secondsLeft, 0.25);
    Frames(1);
    EXPECT_EQ(events, (Events{"rewarded displayed \"Reward_Pose\"", "rewarded revenuePaid 0.02",
                              "rewarded rewardReceived \"Reward_Pose\"",
                              "rewarded hidden \"Reward_Pose\""}));
    EXPECT_FALSE(ads().Showing());
    EXPECT_EQ(ads().card(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(AdCardView::kName), nullptr) << "gone with its ad";
    EXPECT_EQ(AnswerOf("ads", "AdEnd"), "ran to its end, rewarded");
}

// A format that can be closed early, with the report expected when it is.
struct CloseCase {
    const char* name;
    AdFormat format;
    const char* hidden;
};

class CloseTest : public LocalAdMediationTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TheCloseButtonEndsTheAdAtOnceWithoutAReward) {
    Start();
    Ready(GetParam().format, "unit");
    ads().Show("unit", "Place");
    Frames(1);
    ASSERT_NE(ads().card(), nullptr);
    // Kept before the button is pressed, so that the object can still be looked at after the ad
    // has ended.
    engine::GameObject* card = ads().card()->gameObject();
    ads().card()->closeButton()->Press();
    EXPECT_FALSE(ads().Showing());
    // Tested before another frame is stepped: the card has to be switched off at once and not only
    // at the end of the frame.
    EXPECT_FALSE(card->activeSelf()) << "not drawn again";
    Frames(1);
    EXPECT_EQ(events.back(), GetParam().hidden);
    const size_t after = events.size();
    // 5 s, longer than any of the lengths set. The end planned for the full length must not fire
    // for an ad that was closed.
    Frames(20);  // well past its length
    EXPECT_EQ(events.size(), after) << "no reward, no second hidden";
    EXPECT_EQ(AnswerOf("ads", "AdEnd"), "closed before its end");
    EXPECT_FALSE(ads().CloseShowing());
    EXPECT_EQ(AnswerOf("ads", "CloseShowing"), "nothing is showing");
}

INSTANTIATE_TEST_SUITE_P(Ads, CloseTest,
                         ::testing::Values(CloseCase{"Rewarded", AdFormat::Rewarded,
                                                     "rewarded hidden \"Place\""},
                                           CloseCase{"Interstitial", AdFormat::Interstitial,
                                                     "interstitial hidden \"Place\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdMediationTest, ARewardedAdClosedEarlySaysSoInTheLog) {
    Start();
    Ready(AdFormat::Rewarded, "reward");
    ads().Show("reward", "P");
    // Two frames are 0.5 s of the 3, hence the 2.5 s left in the answer.
    Frames(2);
    EXPECT_TRUE(ads().CloseShowing());
    Frames(1);
    EXPECT_EQ(AnswerOf("ads", "CloseShowing"), "closed with 2.5 s left, no reward");
    EXPECT_EQ(hub.log().Of("ads", "CloseShowing").back()->arguments,
              "rewarded \"reward\" at \"P\"");
}

TEST_F(LocalAdMediationTest, AShowWithoutAReadyAdOrWhileOneShowsFails) {
    Start();
    Ready(AdFormat::Interstitial, "inter");
    // The second call clears the events of the first, so both units are ready and the list starts
    // empty.
    Ready(AdFormat::Rewarded, "reward");
    ads().Show("inter", "A");
    ads().Show("reward", "B");
    Frames(1);
    EXPECT_EQ(events, (Events{"interstitial displayed \"A\"", "interstitial revenuePaid 0.01",
                              "rewarded displayFailed another ad is showing"}));
    EXPECT_TRUE(ads().IsReady("reward")) << "the refused show keeps its ad";
    events.clear();
    // This unit's ad is the one on the screen, so it is also no longer ready. The answer shows
    // that a running ad is tested for before readiness.
    ads().Show("inter", "A");
    // A unit the service has never seen reports to no listener; only the log tells that it failed.
    ads().Show("nobody", "C");
    Frames(1);
    EXPECT_EQ(events, Events{"interstitial displayFailed another ad is showing"});
    EXPECT_EQ(AnswerOf("ads", "Show"), "failed: unknown ad unit");
    // Together with the two frames before, this is 4.5 s, past the interstitial's 4. Now the
    // missing ad is the reason for refusal.
    Frames(16);
    events.clear();
    ads().Show("inter", "A");
    Frames(1);
    EXPECT_EQ(events, Events{"interstitial displayFailed no ad is ready"});
}

// The length and revenue that one full-screen format has to take from the settings.
struct FormatCase {
    AdFormat format;
    double seconds;
    double revenue;
};

class FormatTest : public LocalAdMediationTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, RunsItsLengthAndPaysItsRevenueFromTheSettings) {
    // Different for each format, so a mix-up shows, and all exact in binary, so the checks can
    // compare without a tolerance.
    settings.ads.adSeconds = {1.5, 2.5, 0.75};
    settings.ads.revenue = {0.125, 0.25, 0.5, 0.0625};
    settings.ads.networkName = "HouseNet";
    Start();
    std::optional<AdInfo> paid;
    AdListener listener;
    listener.revenuePaid = [&paid](const AdInfo& i) { paid = i; };
    // Set after Start(), which gives each format a listener of its own.
    ads().SetListener(GetParam().format, nullptr, listener);
    Ready(GetParam().format, "unit");
    ads().Show("unit", "P");
    EXPECT_EQ(ads().Showing()->secondsLeft, GetParam().seconds);
    Frames(1);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->revenue, GetParam().revenue);
    EXPECT_EQ(paid->networkName, "HouseNet");
    EXPECT_EQ(paid->placement, "P");
    EXPECT_EQ(paid->adUnitId, "unit");
    // One frame has passed, so this stops one frame short of the end. For 0.75 s it is 3 - 2 = 1
    // frame, which makes 0.5 s shown; the next frame ends the ad.
    Frames(int(GetParam().seconds / kFrame) - 2);
    EXPECT_TRUE(ads().Showing());
    Frames(1);
    EXPECT_FALSE(ads().Showing());
}

INSTANTIATE_TEST_SUITE_P(Ads, FormatTest,
                         ::testing::Values(FormatCase{AdFormat::Interstitial, 1.5, 0.125},
                                           FormatCase{AdFormat::Rewarded, 2.5, 0.25},
                                           FormatCase{AdFormat::AppOpen, 0.75, 0.0625}),
                         [](const auto& info) { return AdFormatName(info.param.format); });

TEST_F(LocalAdMediationTest, TheBannerLoadsAndRefreshesOnlyWhileAutoRefreshIsOn) {
    // A refresh every 2 s is eight frames, and the latency of one frame puts each report a frame
    // after its refresh.
    settings.ads.bannerRefreshSeconds = 2;
    settings.ads.latency = 0.25;
    settings.ads.revenue.banner = 0.5;
    Start();
    BannerOptions options;
    options.widthUnits = 200;
    ads().CreateBanner("banner", options);
    ads().ShowBanner("banner");
    Frames(1);
    EXPECT_EQ(events, (Events{"banner loaded banner", "banner revenuePaid 0.5"}));
    events.clear();

    Frames(7);  // 2 s after the creation: a refresh, loaded a frame later
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (Events{"banner loaded banner", "banner revenuePaid 0.5"}));
    // The events are not cleared from here on, so each refresh adds two to the count: loaded and
    // revenue paid.
    Frames(8);
    EXPECT_EQ(events.size(), 4u) << "every 2 s";

    ads().StopBannerAutoRefresh("banner");
    EXPECT_FALSE(ads().Units()[0].autoRefresh);
    Frames(20);
    EXPECT_EQ(events.size(), 4u) << "stopped";

    ads().StartBannerAutoRefresh("banner");
    // If this set up a second refresh beside the first, the count below would come to 8 and not 6.
    ads().StartBannerAutoRefresh("banner");  // a second start changes nothing
    Frames(8);
    EXPECT_EQ(events.size(), 4u);
    Frames(1);
    EXPECT_EQ(events.size(), 6u) << "2 s after the start";
    EXPECT_EQ(AnswerOf("ads", "StartBannerAutoRefresh"), "already refreshing");

    ads().HideBanner("banner");
    // 4 s, long enough for two refreshes to come due and be skipped. They keep being scheduled
    // while the banner is hidden, so the newest entry is still waiting and the one before it holds
    // the answer.
    Frames(16);
    EXPECT_EQ(events.size(), 6u) << "a hidden banner is not refreshed";
    EXPECT_EQ(AnswerOf("ads", "BannerRefresh"), "");  // the next one waits
    EXPECT_EQ(hub.log().Of("ads", "BannerRefresh").end()[-2]->answer, "skipped: hidden");
}

TEST_F(LocalAdMediationTest, TheBannerStripIsSizedByDensityAndShownInItsCorner) {
    settings.ads.bannerHeight = 60;
    settings.ads.screenDensity = 2;
    Start();
    // A banner that has not been created has no height; callers get 0 and no failure.
    EXPECT_EQ(ads().BannerHeightUnits("banner"), 0);
    EXPECT_EQ(ads().ScreenDensity(), 2);
    BannerOptions options;
    options.widthUnits = 256;
    options.backgroundRgba[3] = 0.01f;
    ads().CreateBanner("banner", options);
    EXPECT_EQ(ads().BannerHeightUnits("banner"), 60);
    BannerView* view = ads().bannerView("banner");
    ASSERT_NE(view, nullptr);
    // Creating a banner does not show it.
    EXPECT_FALSE(view->visible());

    ads().ShowBanner("banner");
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(ads().Units()[0].bannerVisible);
    // The size of the screen is fixed and the canvases laid out by hand, since the corners are
    // read without stepping a frame.
    engine::Screen::SetResolution(1280, 720);
    engine::Canvas::ForceUpdateCanvases();
    auto* strip =
        view->transform()->Find("Strip")->gameObject()->GetComponent<engine::RectTransform>();
    const auto corners = strip->GetWorldCorners();
    // 256 by 60 units at a density of 2 are 512 by 120 pixels, so on a screen of 1280 by 720 the
    // strip runs from (768, 600) to (1280, 720).
    EXPECT_EQ(engine::Vector2(corners[0]), engine::Vector2(1280 - 512, 720 - 120));
    EXPECT_EQ(engine::Vector2(corners[2]), engine::Vector2(1280, 720));
    // The colour given in the options has to reach the strip's image, even when it is nearly
    // transparent.
    EXPECT_EQ(strip->gameObject()->GetComponent<engine::Image>()->color().a, 0.01f);

    ads().HideBanner("banner");
    EXPECT_FALSE(view->visible());
    ads().CreateBanner("banner", options);
    EXPECT_EQ(AnswerOf("ads", "CreateBanner"), "ignored: already created");
    ads().ShowBanner("other");
    EXPECT_EQ(AnswerOf("ads", "ShowBanner"), "failed: no banner was created");
}

TEST_F(LocalAdMediationTest, TheCardCoversTheScreenAndItsPartsSitOnTheCard) {
    Start();
    Ready(AdFormat::Interstitial, "inter");
    ads().Show("inter", "Inter_TvUI");
    Frames(1);
    ASSERT_NE(ads().card(), nullptr);
    // The expected boxes are in pixels of this screen, so the layout has to be brought up to date
    // before any of them is read.
    engine::Screen::SetResolution(1280, 720);
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* root = ads().card()->gameObject();
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder(),
              adview::kFullScreenSortingOrder);

    // Corners 0 and 2 are opposite ones, which is enough to build the rectangle. The lambda
    // follows the path without checks, so a renamed part breaks the test here.
    const auto box = [root](const char* path) {
        const auto c = root->transform()
                           ->Find(path)
                           ->gameObject()
                           ->GetComponent<engine::RectTransform>()
                           ->GetWorldCorners();
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    const engine::Rect screen = engine::Rect::MinMaxRect(0, 0, 1280, 720);
    EXPECT_EQ(box("Backdrop"), screen);
    const engine::Rect card = box("Card");
    // 560 by 400, centred on the screen: its middle is (640, 360).
    EXPECT_EQ(card, engine::Rect::MinMaxRect(360, 160, 920, 560));
    for (const char* part :
         {"Card/Title", "Card/Kind", "Card/House", "Card/Countdown", "Card/Close"}) {
        const engine::Rect r = box(part);
        EXPECT_TRUE(card.Contains(r.min()) && card.Contains(r.max())) << part;
    }
    // Title, kind, house and the bottom row do not overlap.
    EXPECT_GE(box("Card/Kind").yMin(), box("Card/House").yMax());
    // y grows upwards, so the lower part has the smaller values: the house text must start where
    // the close button ends, or above it.
    EXPECT_GE(box("Card/House").yMin(), box("Card/Close").yMax());
    EXPECT_GE(box("Card/Close").xMin(), box("Card/Countdown").xMax());

    const auto text = [root](const char* path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("Card/Title"), "Lumora Home");
    EXPECT_EQ(text("Card/Kind"), "Advertisement \u00b7 Inter_TvUI");
    // One frame has passed and 3.75 s are left, which rounds up to 4.
    EXPECT_EQ(text("Card/Countdown"), "Ad ends in 4 s");
    EXPECT_EQ(text("Card/Close/Label"), "Close");

    // The backdrop takes pointers meant for the game; the close button is hit on the card.
    std::vector<engine::RaycastResult> hits;
    // (100, 100) lies outside the card, which begins at x 360, so only the backdrop can catch it
    // there.
    engine::UIRaycast::RaycastAll({100, 100}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Backdrop");
    const engine::Rect close = box("Card/Close");
    // The front hit has to be the button itself, not the card under it or the label on it.
    engine::UIRaycast::RaycastAll(close.center(), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Close");
}

TEST_F(LocalAdMediationTest, TheCardsTextsReadAsTheAdIs) {
    // Seconds are rounded up, so 11.2 reads 12 and 0 is not shown while time remains. A negative
    // rest counts as 0.
    EXPECT_EQ(AdCardView::CountdownText(AdFormat::Rewarded, 11.2), "Reward in 12 s");
    EXPECT_EQ(AdCardView::CountdownText(AdFormat::Interstitial, 5), "Ad ends in 5 s");
    EXPECT_EQ(AdCardView::CountdownText(AdFormat::AppOpen, -1), "Ad ends in 0 s");
    EXPECT_EQ(AdCardView::KindText(AdFormat::Rewarded, "Reward_Pose"),
              "Rewarded ad \u00b7 Reward_Pose");
    EXPECT_EQ(AdCardView::KindText(AdFormat::AppOpen, ""), "Advertisement");
}

TEST_F(LocalAdMediationTest, ReportsToAGoneOwnerAreDropped) {
    Start();
    engine::GameObject* owner = engine::GameObject::Create("AdOwner");
    Events mine;
    // Set after Start(), so the rewarded reports go to a listener with an owner, recorded in a
    // list of their own.
    ads().SetListener(AdFormat::Rewarded, owner, testing::RecordInto(mine, AdFormat::Rewarded));
    ads().Load(AdFormat::Rewarded, "reward");
    Frames(2);
    ASSERT_EQ(mine, Events{"rewarded loaded reward"});
    ads().Show("reward", "P");
    // Destroyed after Show but before the next frame, so even the report that the ad is displayed
    // finds no owner. The list stays at the one load, while the ad runs its 3 s within the 20
    // frames.
    engine::Object::DestroyImmediate(owner);
    Frames(20);
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_FALSE(ads().Showing()) << "the ad still ran to its end";
    EXPECT_NE(AnswerOf("ads", "AdEnd").find("dropped: the caller is gone"), std::string::npos)
        << AnswerOf("ads", "AdEnd");
}

TEST_F(LocalAdMediationTest, TheSdkKeyNeverReachesTheLog) {
    settings.ads.sdkKey = "sdk-SECRET-key-0123456789";
    Start();
    // The ad is run to its end and a banner is made as well, so that many kinds of call have left
    // lines to search.
    Ready(AdFormat::Rewarded, "reward");
    ads().Show("reward", "P");
    ads().CreateBanner("banner", {});
    Frames(20);
    // Makes sure the loop below has enough lines to look through; over an empty log it would pass
    // without testing anything.
    ASSERT_GT(hub.log().calls().size(), 4u);
    for (const std::string& line : Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_EQ(hub.log().Of("ads", "Initialize").front()->arguments, "sdkKey set (25 characters)");
}

TEST_F(LocalAdMediationTest, UnitsListsEveryUnitInTheOrderFirstSeen) {
    // No load can fill, so the units show that one stays listed after its load has failed.
    settings.ads.fillRate = 0;
    Start();
    ads().Load(AdFormat::Rewarded, "reward");
    ads().CreateBanner("banner", {});
    ads().Load(AdFormat::Interstitial, "inter");
    // Read before any frame is stepped, while the loads are still under way. The list is asked for
    // anew once they have been answered.
    const auto units = ads().Units();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].unitId, "reward");
    EXPECT_TRUE(units[0].loading);
    EXPECT_EQ(units[1].format, AdFormat::Banner);
    // Refreshing is on from the creation of a banner, without a call to start it.
    EXPECT_TRUE(units[1].autoRefresh);
    EXPECT_EQ(units[2].format, AdFormat::Interstitial);
    Frames(2);
    EXPECT_FALSE(ads().Units()[0].loading);
    EXPECT_FALSE(ads().Units()[0].ready) << "no fill";
    EXPECT_EQ(ads().countryCode(), "US");
}

}  // namespace
}  // namespace services

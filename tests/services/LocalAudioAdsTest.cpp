/*
 * Exercises the local audio ads through a full ad life, from start-up and fill to show, close and
 * refill, and then the simpler billboard ads. Start() brings the service to the point where a
 * placement exists, has a listener and has had one fill attempt, and the tests go on from there.
 * Icons appear and vanish within the call, while listeners hear of it on later frames, so tests
 * check `icon()` at once and `events` after running frames. Settings are changed in the fixture's
 * own copy and take effect when handed to the hub.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AudioAdIcon.h"
#include "services/ads/LocalAudioAds.h"
#include "services/ads/LocalBillboardAds.h"
#include "tests/services/AdTestSupport.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

using Events = std::vector<std::string>;

// Frames of 0.25 s, latency 0.25 s: start-up and fills take one frame.
class LocalAudioAdsTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Only the fixture's copy is filled here. Start() passes it to the hub, so a test can
        // still alter it before calling Start().
        settings = Quick(0.25);
        settings.audioAds.adSeconds = 2;
        settings.audioAds.revenue = 0.004;
        canvas = engine::RectTransform::Create("Hud")->gameObject()->AddComponent<engine::Canvas>();
        rect = engine::RectTransform::Create("IconSpot", canvas->rectTransform());
        rect->SetSizeDelta({120, 80});
    }

    LocalAudioAds& audio() { return static_cast<LocalAudioAds&>(hub.audioAds()); }

    // The order matters: an ad unit is refused until start-up has finished, and the listener has
    // to be in place before the second frame, when the fill reports its availability. The ASSERT
    // leaves only this helper on failure, not the test that called it.
    void Start() {
        hub.SetSettings(settings);
        audio().Initialize(nullptr, "app-SECRET-key", nullptr);
        Frames(1);
        ASSERT_TRUE(audio().initialized());
        audio().CreateAdUnit("icon", AudioAdKind::AudioIcon);
        audio().Subscribe("icon", nullptr, testing::RecordInto(events));
        Frames(1);
    }

    ServiceSettings settings;
    Events events;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(LocalAudioAdsTest, AFailedStartUpAnswersWithItsCode) {
    settings.audioAds.succeed = false;
    settings.audioAds.error = "the audio network is down";
    hub.SetSettings(settings);
    std::optional<ServiceResult> result;
    // The start value -1 differs from the success code 0, so a callback that never ran can't pass
    // for a success.
    int code = -1;
    audio().Initialize(nullptr, "key", [&](const ServiceResult& r, int c) {
        result = r;
        code = c;
    });
    Frames(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, "the audio network is down");
    EXPECT_EQ(code, LocalAudioAds::kInitFailedCode);
    EXPECT_FALSE(audio().initialized());
    // A failed start-up leaves the service uninitialised, so the ad unit is refused and no
    // placement is kept.
    audio().CreateAdUnit("icon", AudioAdKind::AudioIcon);
    EXPECT_FALSE(audio().HasPlacement("icon"));
    EXPECT_EQ(AnswerOf("audioAds", "CreateAdUnit"), "failed: the SDK is not initialised");

    settings.audioAds.succeed = true;
    hub.SetSettings(settings);
    // A failed start-up may be tried again on the same service. `result` still holds the earlier
    // failure at this point, so `ok` turning true proves that the second callback ran.
    audio().Initialize(nullptr, "", [&](const ServiceResult& r, int c) {
        result = r;
        code = c;
    });
    Frames(1);
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(code, 0);
}

TEST_F(LocalAudioAdsTest, AnAvailableAdShowsItsIconForItsLengthThenCloses) {
    Start();
    EXPECT_EQ(events, Events{"availability icon yes"});
    ASSERT_TRUE(audio().IsAdAvailable("icon"));
    events.clear();

    // The icon is made inside ShowAd, as a child of the given rectangle, and the ad is used up at
    // once. IsAdAvailable is therefore false before the listener hears "availability icon no" on
    // the next frame.
    audio().ShowAd("icon", canvas, rect);
    engine::GameObject* icon = audio().icon("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform()->parent(), rect->transform());
    auto* iconRect = icon->GetComponent<engine::RectTransform>();
    // An anchor of (0.5, 1) is the middle of the parent's top edge. The icon keeps its own square
    // size and doesn't take the 120 by 80 of the rectangle.
    EXPECT_EQ(iconRect->anchorMin(), engine::Vector2(0.5f, 1));
    EXPECT_EQ(iconRect->sizeDelta(), engine::Vector2(AudioAdIcon::kSize, AudioAdIcon::kSize));
    EXPECT_FALSE(audio().IsAdAvailable("icon"));

    Frames(1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "availability icon no");
    EXPECT_EQ(events[1], "shown icon");
    // The amount 0.004 is the revenue set in SetUp.
    EXPECT_EQ(events[2],
              "impression sessionId local-audio-session-1, placementType AudioIcon, placementId "
              "\"icon\", country US, payableAmount 0.004, transactionId local-audio-1, "
              "customTag \"\"");
    // One frame has run since the show, so six more make 7 x 0.25 = 1.75 s, just short of the 2 s
    // length. The eighth frame closes the ad, and the ninth brings the next fill.
    Frames(6);
    EXPECT_NE(audio().icon("icon"), nullptr);
    Frames(1);  // 2 s after the show
    EXPECT_EQ(audio().icon("icon"), nullptr);
    EXPECT_EQ(events.back(), "closed icon");
    Frames(1);
    EXPECT_EQ(events.back(), "availability icon yes") << "filled again";
}

TEST_F(LocalAudioAdsTest, WithoutAnAdTheShowFailsAndTheNextFillMayFindOne) {
    // A fill rate of 0 makes the fill in Start() find nothing. The placement was unavailable
    // before as well, and only changes are reported, so the listener stays silent.
    settings.audioAds.fillRate = 0;
    Start();
    EXPECT_TRUE(events.empty()) << "still unavailable: no change to report";
    audio().ShowAd("icon", canvas, rect);
    Frames(1);
    EXPECT_EQ(events, Events{"showFailed icon: no audio ad available"});
    EXPECT_EQ(audio().icon("icon"), nullptr);

    // The raised rate needs SetSettings to reach the service. After another ShowAd, two frames are
    // enough for a fill to succeed and be reported.
    settings.audioAds.fillRate = 1;
    hub.SetSettings(settings);
    audio().ShowAd("icon", canvas, rect);
    Frames(2);
    EXPECT_EQ(events.back(), "availability icon yes");
    EXPECT_TRUE(audio().IsAdAvailable("icon"));
}

// `event` is the bare reason. The listener gets it after "showFailed icon: " and the log after
// "failed: ". `withRect` decides on canvas and rectangle together.
struct RefusalCase {
    const char* name;
    const char* placement;
    bool withRect;
    const char* event;
};

class AudioRefusalTest : public LocalAudioAdsTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AudioRefusalTest, IsReportedAsAFailedShow) {
    Start();
    events.clear();
    // Start() has already subscribed a recorder into the same list. One event is still expected
    // below, not two, so a new listener takes the place of the earlier one.
    audio().Subscribe("icon", nullptr, testing::RecordInto(events));
    audio().ShowAd(GetParam().placement, GetParam().withRect ? canvas : nullptr,
                   GetParam().withRect ? rect : nullptr);
    Frames(1);
    // Wrapping in std::string compares the characters; two plain `const char*` would compare
    // addresses.
    if (std::string(GetParam().placement) == "icon") {
        EXPECT_EQ(events, Events{std::string("showFailed icon: ") + GetParam().event});
    } else {
        EXPECT_TRUE(events.empty()) << "an unknown placement has no listener";
    }
    EXPECT_EQ(AnswerOf("audioAds", "ShowAd"), std::string("failed: ") + GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioRefusalTest,
    ::testing::Values(RefusalCase{"UnknownPlacement", "other", true, "unknown placement"},
                      RefusalCase{"Nowhere", "icon", false, "no rectangle to show the ad on"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAudioAdsTest, ASecondShowWhileOneShowsFails) {
    Start();
    audio().ShowAd("icon", canvas, rect);
    audio().ShowAd("icon", canvas, rect);
    Frames(1);
    // Searches the list because it also holds the availability, shown and impression events of the
    // first ad.
    EXPECT_NE(std::find(events.begin(), events.end(), "showFailed icon: an ad is showing"),
              events.end());
}

TEST_F(LocalAudioAdsTest, RemovingTheAdTakesTheIconAwayWithoutAClose) {
    Start();
    audio().ShowAd("icon", canvas, rect);
    Frames(1);
    events.clear();
    audio().RemoveAd("icon");
    EXPECT_EQ(audio().icon("icon"), nullptr);
    EXPECT_EQ(AnswerOf("audioAds", "RemoveAd"), "removed");
    // Twelve frames are 3 s, past the 2 s at which the ad would have ended. That planned end still
    // runs but finds the ad gone and logs "removed before", so no "closed icon" follows, only the
    // refill.
    Frames(12);
    EXPECT_EQ(events, Events{"availability icon yes"});
    EXPECT_EQ(AnswerOf("audioAds", "AdEnd"), "removed before");
    audio().RemoveAd("icon");
    EXPECT_EQ(AnswerOf("audioAds", "RemoveAd"), "no ad on screen");
}

TEST_F(LocalAudioAdsTest, AGoneRectangleOrOwnerEndsNothingBadly) {
    Start();
    engine::GameObject* owner = engine::GameObject::Create("AudioOwner");
    Events mine;
    // This listener replaces the one from Start() and is tied to `owner`. With the owner destroyed
    // before any frame runs, even the "shown" event for this ad must not reach `mine`.
    audio().Subscribe("icon", owner, testing::RecordInto(mine));
    audio().ShowAd("icon", canvas, rect);
    engine::Object::DestroyImmediate(owner);
    // The icon is a child of this rectangle and goes with it, so the planned end of the ad has to
    // cope with an icon that no longer exists.
    engine::Object::Destroy(rect->gameObject());
    Frames(12);
    EXPECT_TRUE(mine.empty());
    EXPECT_EQ(audio().icon("icon"), nullptr);
    EXPECT_NE(AnswerOf("audioAds", "AdEnd").find("dropped"), std::string::npos);
}

TEST_F(LocalAudioAdsTest, PausingIsRecordedAndTheKeyNeverShows) {
    Start();
    audio().SetPaused(true);
    EXPECT_TRUE(audio().paused());
    audio().SetPaused(false);
    // front() is the first of the two calls, the one that paused.
    EXPECT_EQ(hub.log().Of("audioAds", "SetPaused").front()->arguments, "paused");
    EXPECT_EQ(AnswerOf("audioAds", "SetPaused"), "set");
    EXPECT_EQ(hub.log().Of("audioAds", "Initialize").front()->arguments,
              "appKey set (14 characters)");
    // The key given in Start() contains this word, so finding it in a line would mean that the key
    // had leaked into the log.
    for (const std::string& line : Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

class LocalBillboardAdsTest : public testing::ServicesTest {};

TEST_F(LocalBillboardAdsTest, StartsAndFollowsTheCameraItIsGiven) {
    // The hub hands out the interface. The cast is valid only while the hub is built with the
    // local implementation.
    auto& billboard = static_cast<LocalBillboardAds&>(hub.billboardAds());
    EXPECT_FALSE(billboard.initialized());
    billboard.Initialize();
    EXPECT_TRUE(billboard.initialized());

    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    billboard.SetCamera(camera);
    EXPECT_EQ(billboard.camera(), camera);
    EXPECT_EQ(hub.log().Of("billboardAds", "SetCamera").back()->arguments, "\"Main Camera\"");

    // The service isn't told that the camera goes away, yet it must read as null one frame later
    // and not as a stale pointer.
    engine::Object::Destroy(camera->gameObject());
    Frames(1);
    EXPECT_EQ(billboard.camera(), nullptr) << "a gone camera reads as none";
    billboard.SetCamera(nullptr);
    EXPECT_EQ(hub.log().Of("billboardAds", "SetCamera").back()->arguments, "none");
}

}  // namespace
}  // namespace services

// The audio-ad and billboard-ad hosts: started 20 s after the unit set-up, the icon offered every
// 120 s of real time, the billboard camera following the scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "game/ads/AudioAdController.h"
#include "game/ads/BillboardAdInit.h"
#include "game/events/core/EventGlobalManager.h"
#include "services/ads/AudioAds.h"
#include "services/ads/LocalBillboardAds.h"
#include "tests/game/ads/AdsFixture.h"

namespace game {
namespace {

// An audio-ad SDK that records the calls and answers start-up when the test says.
class RecordingAudioAds final : public services::IAudioAds {
public:
    void SetDebugLogging(bool debug) override { Note(debug ? "debug on" : "debug off"); }
    // Keeps the callback instead of calling it, so start-up stays pending until the test calls
    // Answer.
    void Initialize(engine::Object*, const std::string& appKey,
                    std::function<void(const services::ServiceResult&, int)> done) override {
        Note("Initialize " + appKey);
        pendingInit = std::move(done);
    }
    bool initialized() const override { return started; }
    void CreateAdUnit(const std::string& id, services::AudioAdKind kind) override {
        // Any kind other than the icon is noted as " ?", so a wrong kind breaks the comparison
        // with "CreateAdUnit icon icon", where the first "icon" is the id.
        Note("CreateAdUnit " + id + (kind == services::AudioAdKind::AudioIcon ? " icon" : " ?"));
        placements.insert(id);
    }
    bool HasPlacement(const std::string& id) const override { return placements.count(id) > 0; }
    void Subscribe(const std::string& id, engine::Object*,
                   services::AudioAdListener subscribed) override {
        Note("Subscribe " + id);
        // Only the latest listener is kept; the tests call it themselves to play the SDK's
        // reports.
        listener = std::move(subscribed);
    }
    bool IsAdAvailable(const std::string&) const override {
        // Counted apart from the call list, so the exact comparisons of that list do not depend on
        // how often the host asks.
        ++availabilityAsked;
        return available;
    }
    void ShowAd(const std::string& id, engine::Canvas*, engine::RectTransform*) override {
        Note("ShowAd " + id);
    }
    void RemoveAd(const std::string& id) override { Note("RemoveAd " + id); }
    void SetPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }

    // Completes a pending Initialize. With none pending it only sets the started flag.
    void Answer(bool ok, int code = 0) {
        auto done = std::move(pendingInit);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly. This
        // and the flag are set before the callback runs, so the callback already sees the new
        // state.
        pendingInit = nullptr;
        started = ok;
        if (done)
            done(ok ? services::ServiceResult::Success()
                    : services::ServiceResult::Failure("bad key"),
                 code);
    }
    void Note(std::string call) { calls.push_back(std::move(call)); }

    std::vector<std::string> calls;
    std::function<void(const services::ServiceResult&, int)> pendingInit;
    services::AudioAdListener listener;
    std::set<std::string> placements;
    bool started = false;
    bool available = false;
    // Mutable because the query that counts is const.
    mutable int availabilityAsked = 0;
};

class AdHostsTest : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        auto owned = std::make_unique<RecordingAudioAds>();
        // The raw pointer is taken before the hub receives ownership below, and is usable only as
        // long as the hub keeps the object.
        audioSdk = owned.get();
        services::ServiceHub& hub = services::ServiceHub::Of(world);
        // The settings are copied, changed in one field and set back, so the others keep their
        // values.
        services::ServiceSettings settings = hub.settings();
        settings.audioAds.appKey = "app-key-7";
        hub.SetSettings(settings);
        hub.Use(std::move(owned));
        audio = AudioAdController::Instance();
        billboard = engine::GameObject::Find("Ads")->GetComponent<BillboardAdInit>();
    }
    services::LocalBillboardAds& Billboards() {
        // The cast is unchecked: it relies on the hub holding the local billboard implementation,
        // as SetUp replaces only the audio one.
        return static_cast<services::LocalBillboardAds&>(
            services::ServiceHub::Of(world).billboardAds());
    }
    // Matches a whole noted call, wherever it stands in the list and however often.
    bool Called(const std::string& call) const {
        for (const std::string& c : audioSdk->calls)
            if (c == call) return true;
        return false;
    }

    RecordingAudioAds* audioSdk = nullptr;
    AudioAdController* audio = nullptr;
    BillboardAdInit* billboard = nullptr;
};

TEST_F(AdHostsTest, TheUnitSetUpStartsBothHostsTwentySecondsLater) {
    StartUnits();
    Step(19.5f);
    EXPECT_TRUE(audioSdk->calls.empty());
    EXPECT_FALSE(Billboards().initialized());
    // 19.5 + 0.6 = 20.1 s, just past the start time. Debug logging must be set before the SDK is
    // initialized.
    Step(0.6f);
    EXPECT_TRUE(Billboards().initialized());
    EXPECT_EQ(audioSdk->calls, (std::vector<std::string>{"debug on", "Initialize app-key-7"}));
}

TEST_F(AdHostsTest, SwitchedOffTheAudioSdkIsNeverStarted) {
    // The host's own switch and the general ads switch are tested one at a time: the first with
    // ads on, the second after enableAds is true again.
    audio->enableAds = false;
    audio->Init();
    EXPECT_TRUE(audioSdk->calls.empty());
    audio->enableAds = true;
    AdsOff();
    audio->Init();
    billboard->Init();
    EXPECT_TRUE(audioSdk->calls.empty());
    EXPECT_FALSE(Billboards().initialized());
}

TEST_F(AdHostsTest, WithNoAudioAdTheIconIsTriedAgainEvery120Seconds) {
    audio->Init();
    // The unit is created and subscribed only once start-up has succeeded.
    audioSdk->Answer(true);
    EXPECT_EQ(audioSdk->calls,
              (std::vector<std::string>{"debug on", "Initialize app-key-7",
                                        "CreateAdUnit icon icon", "Subscribe icon"}));
    Step(119.5f);
    EXPECT_EQ(audioSdk->availabilityAsked, 0);
    // The clock runs to 120.5 s, then 240.5 s and 360.5 s, with one question in each step.
    Step(1);
    EXPECT_EQ(audioSdk->availabilityAsked, 1);
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Warning, "Ad icon is not available."));
    Step(120);
    EXPECT_EQ(audioSdk->availabilityAsked, 2);

    // Available, it shows; shown, the next offer comes 120 s later.
    audioSdk->available = true;
    Step(120);
    EXPECT_TRUE(Called("ShowAd icon"));
    // ShowAd only notes the call, so the test reports the display itself. The next wait counts
    // from this report: after 119 s nothing new is asked, after 120.5 s the fourth question has
    // come.
    audioSdk->listener.shown("icon");
    Step(119);
    EXPECT_EQ(audioSdk->availabilityAsked, 3);
    Step(1.5f);
    EXPECT_EQ(audioSdk->availabilityAsked, 4);

    // Switched off, the cycle stops at its next step.
    audio->enableAds = false;
    audioSdk->listener.shown("icon");
    // Long enough for two more offers, so an unchanged count shows that the cycle ended.
    Step(250);
    EXPECT_EQ(audioSdk->availabilityAsked, 4);
}

TEST_F(AdHostsTest, AFailedStartIsLoggedAndNothingIsOffered) {
    audio->Init();
    audioSdk->Answer(false, 7);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error,
                                            "SDK Initialization failed: bad key (Error Code: 7)"));
    // Two offers would have come due in this time had the cycle started.
    Step(250);
    EXPECT_EQ(audioSdk->availabilityAsked, 0);
    EXPECT_FALSE(Called("CreateAdUnit icon icon"));
}

TEST_F(AdHostsTest, ThePauseReachesTheAudioSdk) {
    // The pause is passed on even though Init was never called.
    audio->OnApplicationPause(true);
    audio->OnApplicationPause(false);
    EXPECT_EQ(audioSdk->calls, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(AdHostsTest, TheBillboardsFollowTheMainCameraOfEachLoadedScene) {
    auto* first = engine::GameObject::Create("First Camera");
    first->SetTag(engine::Camera::kMainCameraTag);
    auto* firstCamera = first->AddComponent<engine::Camera>();
    Step(kFrame);  // the host listens from its start
    billboard->SetCamera();
    EXPECT_EQ(Billboards().camera(), firstCamera);

    // Destroyed at once, so the first camera can no longer be found when the event arrives.
    engine::Object::DestroyImmediate(first);
    auto* second = engine::GameObject::Create("Second Camera");
    second->SetTag(engine::Camera::kMainCameraTag);
    auto* secondCamera = second->AddComponent<engine::Camera>();
    // Neither SetCamera nor a frame follows; the event alone must move the billboards to the new
    // camera.
    EventGlobalManager::Instance()->OnFinishLoadScene.Invoke();
    EXPECT_EQ(Billboards().camera(), secondCamera);
}

}  // namespace
}  // namespace game

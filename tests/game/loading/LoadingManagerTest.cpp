#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/LoadingManager.h"
#include "game/RemoteConfigManager.h"
#include "game/ads/AdManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILoading.h"

namespace game {
namespace {

// 1/64 s frames keep every sum of frame times exact.
constexpr float kDt = 1.0f / 64.0f;

class LoadingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        world.content().AddFile("scenes/Splash.json", R"({"objects": []})");
        world.content().AddFile("scenes/Gameplay.json",
                                R"({"objects": [{"id": "house", "name": "House"}]})");
        engine::SceneManager::SetBuildList({"scenes/Splash.json", "scenes/Gameplay.json"});
        engine::SceneManager::sceneLoaded().Add(
            this, [this](engine::Scene* scene, engine::LoadSceneMode) {
                log.push_back("loaded " + scene->name());
                loadedFrame = engine::Time::frameCount();
            });
        hub = EventGlobalManager::Instance();
        hub->OnStartLoadScene.Add(this, [this] { log.push_back("start"); });
        hub->OnFinishLoadScene.Add(this, [this] {
            log.push_back("finish");
            finishedFrame = engine::Time::frameCount();
        });
        loading = LoadingManager::Instance();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    void SetAds(bool on) { RemoteConfigManager::Instance()->shouldShowAds = on; }
    void Step(int frames) { world.StepFrames(frames, kDt); }

    engine::testing::TestWorld world;
    EventGlobalManager* hub = nullptr;
    LoadingManager* loading = nullptr;
    std::vector<std::string> log;
    int loadedFrame = -1;
    int finishedFrame = -1;
};

// Frames of the first load, from 0.1 s of waiting and the engine's load steps (0.3, 0.6, 0.9 in
// the frames after the load is asked for, the scene built in the frame after activation).
constexpr int kLoadAskedFrame = 7;     // first frame at or past 0.1 s
constexpr int kBuiltWithoutWait = 11;  // activation allowed at 90 %, built the frame after

struct ActivationCase {
    const char* name;
    bool adsEnabled;
    float adShownAt;  // game time at which the first app-open ad shows; < 0: never
    int builtFrame;
};

class ActivationTest : public LoadingManagerTest,
                       public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, HoldsTheSceneAtNinetyPercentOnlyForTheAppOpenWait) {
    const ActivationCase& c = GetParam();
    SetAds(c.adsEnabled);
    loading->SetFirstOpenAdShownQuery(
        [at = c.adShownAt] { return at >= 0 && engine::Time::time() >= at; });

    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    Step(c.builtFrame - 1);
    EXPECT_EQ(loadedFrame, -1) << "built too early";
    EXPECT_LE(loading->loadingBar().value(), 0.9f + 1e-5f);
    Step(1);
    EXPECT_EQ(loadedFrame, c.builtFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Gameplay");
}

INSTANTIATE_TEST_SUITE_P(
    AppOpenAds, ActivationTest,
    ::testing::Values(
        ActivationCase{"AdsOff", false, -1, kBuiltWithoutWait},
        // 385 frames of 1/64 s are the first sum above 6 s: the 385th loop pass is frame 391.
        ActivationCase{"AdsOnNoAdEver", true, -1, kLoadAskedFrame + 384 + 1},
        // The ad shows in frame 128 (2 s); the wait ends there and the scene is built next frame.
        ActivationCase{"AdShownAfterTwoSeconds", true, 2.0f, 129},
        ActivationCase{"AdShownBeforeLoading", true, 0.0f, kBuiltWithoutWait}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingManagerTest, TheBarFollowsTheLoadAtPointFifteenAndHoldsAtNinety) {
    SetAds(true);  // no app-open ad: the load is held for 6 s
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);

    // The bar moves from the frame after the load is asked for, 0.15 a second.
    Step(kLoadAskedFrame + 1);
    EXPECT_NEAR(loading->loadingBar().value(), 0.15f * kDt, 1e-5f);
    Step(300 - (kLoadAskedFrame + 1));
    EXPECT_NEAR(loading->loadingBar().value(), 0.15f * (300 - kLoadAskedFrame) * kDt, 1e-4f);
    // It never passes the held 90 % of the load.
    Step(391 - 300);
    EXPECT_NEAR(loading->loadingBar().value(), 0.9f, 1e-4f);
    EXPECT_EQ(loadedFrame, -1);
    Step(1);
    EXPECT_EQ(loadedFrame, 392);
}

TEST_F(LoadingManagerTest, TheBarFillsAtTwoPerSecondThenTheSceneIsAnnouncedHalfASecondLater) {
    SetAds(false);
    loading->LoadScene(
        SceneIndex::Gameplay, [this] { log.push_back("action"); }, false);

    Step(kBuiltWithoutWait);
    ASSERT_EQ(loadedFrame, kBuiltWithoutWait);
    // Three frames of following the load at 0.15, then the first frame of filling at 2.
    const float atActivation = 3 * 0.15f * kDt;
    EXPECT_NEAR(loading->loadingBar().value(), atActivation + 2 * kDt, 1e-5f);
    Step(10);
    EXPECT_NEAR(loading->loadingBar().value(), atActivation + 11 * 2 * kDt, 1e-4f);
    Step(21);  // (1 - 0.007) / 2 s is 31.8 frames after activation
    EXPECT_FLOAT_EQ(loading->loadingBar().value(), 1.0f);

    // 0.5 s (32 frames) after the scene was built.
    world.StepFrames(kBuiltWithoutWait + 31 - engine::Time::frameCount(), kDt);
    EXPECT_EQ(finishedFrame, -1);
    Step(1);
    EXPECT_EQ(finishedFrame, kBuiltWithoutWait + 32);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "loaded Gameplay", "finish", "action"}));
    EXPECT_FALSE(loading->IsLoading());
}

TEST_F(LoadingManagerTest, TheLoadingScreenShowsTheBarWhileTheSceneLoads) {
    SetAds(false);
    // Under the panel manager, the loading screen outlives the scenes it covers.
    engine::RectTransform* screen = engine::RectTransform::Create("LoadingScreen");
    engine::Object::DontDestroyOnLoad(screen->gameObject());
    auto* ui = screen->gameObject()->AddComponent<UILoading>();
    ui->progressBar = screen->gameObject()->AddComponent<engine::Slider>();
    ui->root = screen->gameObject();
    screen->gameObject()->SetActive(false);
    GUIManager* gui = GUIManager::Instance();
    gui->loadingUi = ui;
    gui->Init();

    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    EXPECT_TRUE(ui->showing());
    Step(kBuiltWithoutWait + 10);
    // The manager drives the screen's bar, and the slider shows it.
    EXPECT_GT(ui->value(), 0.1f);
    EXPECT_FLOAT_EQ(ui->progressBar->value(), ui->value());
    EXPECT_EQ(&loading->loadingBar(), &ui->bar());
    Step(40);
    EXPECT_FALSE(loading->IsLoading());
    EXPECT_FALSE(ui->showing());
    EXPECT_FLOAT_EQ(ui->value(), 1.0f);
}

TEST_F(LoadingManagerTest, StartingALoadResetsTheBarAndAnnouncesItAtOnce) {
    SetAds(false);
    loading->loadingBar().SetValue(0.7f);
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    EXPECT_EQ(loading->loadingBar().value(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(loading->IsLoading());
}

TEST_F(LoadingManagerTest, ASecondLoadWhileLoadingIsRefusedAndChangesNothing) {
    SetAds(false);
    loading->LoadScene(
        SceneIndex::Gameplay, [this] { log.push_back("first action"); }, false);
    Step(3);
    loading->LoadScene(
        SceneIndex::Gameplay, [this] { log.push_back("second action"); }, false);
    loading->LoadScene(SceneIndex::Splash, nullptr, true);

    Step(60);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "loaded Gameplay", "finish", "first action"}));
    EXPECT_TRUE(engine::Log::RecentContains(
        engine::LogLevel::Warning,
        "LoadingManager: a scene is already loading; scene 1 is not loaded"));

    // Once the load is over, the next one runs.
    log.clear();
    loading->LoadScene(
        SceneIndex::Splash, [this] { log.push_back("splash action"); }, false);
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "loaded Splash", "finish", "splash action"}));
}

TEST_F(LoadingManagerTest, ActionsStayRegisteredAndAreClearedOnlyWhenAsked) {
    SetAds(false);
    int runs = 0;
    loading->SetSceneAction(SceneIndex::Gameplay, [&] { ++runs; });

    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);  // keeps the registered action
    Step(60);
    EXPECT_EQ(runs, 1);
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);  // it stays registered
    Step(60);
    EXPECT_EQ(runs, 2);
    loading->LoadScene(SceneIndex::Gameplay, nullptr, true);  // an empty action clears it
    Step(60);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "finish"), 3);
}

TEST_F(LoadingManagerTest, AnActionMayReplaceItselfWhileItRuns) {
    SetAds(false);
    std::vector<std::string> runs;
    auto second = [&] { runs.push_back("second"); };
    loading->LoadScene(
        SceneIndex::Gameplay,
        [&, second, tag = std::string("first")] {
            loading->SetSceneAction(SceneIndex::Gameplay, second);
            runs.push_back(tag);  // the capture must still be alive here
        },
        false);
    Step(60);
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    Step(60);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LoadingManagerTest, ASceneThatCannotLoadEndsTheLoadWithAnErrorAndNoAnnouncement) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ads on" : "ads off");
        SetAds(ads);
        log.clear();
        engine::Log::ClearRecent();
        engine::SceneManager::SetBuildList({"scenes/Splash.json", "scenes/Missing.json"});
        loading->LoadScene(
            SceneIndex::Gameplay, [this] { log.push_back("action"); }, false);
        Step(20);
        EXPECT_FALSE(loading->IsLoading());
        EXPECT_EQ(log, (std::vector<std::string>{"start"}));
        EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error,
                                                "LoadingManager: scene 1 could not be loaded"));
    }
}

TEST_F(LoadingManagerTest, ALoadOfNoSceneIsReportedAndLeavesTheManagerFree) {
    SetAds(false);
    loading->LoadScene(SceneIndex::None, nullptr, false);
    Step(20);
    EXPECT_FALSE(loading->IsLoading());
    EXPECT_EQ(loadedFrame, -1);
}

TEST_F(LoadingManagerTest, TheManagerAndItsLoadSurviveTheSceneItReplaces) {
    SetAds(false);
    loading->LoadScene(
        SceneIndex::Gameplay, [this] { log.push_back("action"); }, false);
    Step(60);
    loading->LoadScene(
        SceneIndex::Splash, [this] { log.push_back("splash"); }, false);
    Step(60);
    ASSERT_TRUE(LoadingManager::HasInstance());
    EXPECT_EQ(LoadingManager::Instance(), loading);
    EXPECT_EQ(log.back(), "splash");
}

// Without a query of its own the loading screen waits for the ad manager's first app-open ad.
TEST_F(LoadingManagerTest, TheAdManagersFirstAppOpenAdReleasesTheHeldLoad) {
    SetAds(true);
    AdManager* ads = AdManager::Instance();
    loading->LoadScene(SceneIndex::Gameplay, nullptr, false);
    Step(127);
    EXPECT_EQ(loadedFrame, -1);
    ads->showedFirstOpenAd = true;
    Step(2);
    EXPECT_GT(loadedFrame, 127);
    EXPECT_LE(loadedFrame, 129);  // not the 392 of the full wait
}

}  // namespace
}  // namespace game

/*
 * Runs the logo controller in a simulated world, stepping a fixed frame time, and checks when its
 * fade, scene load and log output happen. The fixture registers a one-object Splash scene and
 * records the engine time at which any scene finishes loading, so tests can compare that moment
 * with the expected delay. MakeLogo builds the controller with or without a fade image, and each
 * test then drives the clock itself.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/LogoSceneController.h"

namespace game {
namespace {

// A power-of-two fraction is exact in binary floating point, so whole seconds are a whole number
// of frames: 3 s is 192 steps.
constexpr float kDt = 1.0f / 64.0f;

class LogoSceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        world.content().AddFile("scenes/Splash.json",
                                R"({"objects": [{"id": "managers", "name": "Managers"}]})");
        engine::SceneManager::SetBuildList({"scenes/Splash.json"});
        engine::SceneManager::sceneLoaded().Add(
            this,
            [this](engine::Scene*, engine::LoadSceneMode) { loadedAt = engine::Time::time(); });
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    LogoSceneController* MakeLogo(bool withFade) {
        auto* go = engine::GameObject::Create("Logo");
        auto* logo = go->AddComponent<LogoSceneController>();
        if (withFade) {
            fade = engine::GameObject::Create("Fade", go)->AddComponent<engine::Image>();
            // Opaque white is a deliberately wrong start, so a transparent black image after one
            // frame proves the controller set it.
            fade->SetColor(engine::Color(1, 1, 1, 1));
            logo->fade = fade;
        }
        return logo;
    }

    engine::testing::TestWorld world;
    engine::Image* fade = nullptr;
    // Stays -1 until a scene has loaded; engine time never has that value.
    float loadedAt = -1;
};

TEST_F(LogoSceneControllerTest, ShowsTheLogoForThreeSecondsFadesToBlackAndLoadsTheStartScene) {
    MakeLogo(true);
    world.StepFrames(1, kDt);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(fade->color(), engine::Color(0, 0, 0, 0));

    // One frame has already run, so this advances the remaining 191 of 192.
    world.Advance(3.0f - kDt, kDt);  // 3 s in
    EXPECT_NEAR(fade->color().a, 0.0f, 1e-4f);
    world.Advance(0.15f, kDt);
    EXPECT_GT(fade->color().a, 0.3f);
    EXPECT_LT(fade->color().a, 1.0f);
    world.Advance(0.15f + kDt, kDt);
    EXPECT_EQ(fade->color(), engine::Color(0, 0, 0, 1));
    // The fade has ended but the scene is not in yet, because loading finishes some frames later.
    EXPECT_EQ(loadedAt, -1);

    world.Advance(0.5f, kDt);
    // The lower bound is 3 s of logo plus 0.3 s of fade; the upper one adds six frames, about
    // 0.094 s.
    ASSERT_GE(loadedAt, 3.3f);
    EXPECT_LT(loadedAt, 3.3f + 6 * kDt);  // the background load's few frames
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Splash");
    EXPECT_NE(engine::GameObject::Find("Managers"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Logo"), nullptr);
}

TEST_F(LogoSceneControllerTest, WithoutAFadeImageTheLogoStillLeavesOnTime) {
    MakeLogo(false);
    world.Advance(4.0f, kDt);
    EXPECT_GE(loadedAt, 3.3f);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "LogoSceneController: no fade image"));
}

}  // namespace
}  // namespace game

// The level-complete screen on its shipped template: it covers the screen in 1 s, reloads the
// gameplay scene behind the cover, uncovers in 1 s, and only then closes and starts the level,
// so the play screen never closes it while it still fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/TutFunnelParam.h"
#include "game/ui/GUIManager.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/panels/ScreenLevelComplete.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class ScreenLevelCompleteTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        world.content().AddFile("scenes/Splash.json", R"({"objects": []})");
        world.content().AddFile("scenes/Gameplay.json",
                                R"({"objects": [{"id": "house", "name": "House"}]})");
        engine::SceneManager::SetBuildList({"scenes/Splash.json", "scenes/Gameplay.json"});
        engine::SceneManager::sceneLoaded().Add(
            this, [this](engine::Scene* scene, engine::LoadSceneMode) {
                log.push_back("loaded " + scene->name());
            });
        events->onLevelComplete.Add(this, [this] { log.push_back("level complete"); });
        events->OnFinishLoadScene.Add(this, [this] { log.push_back("finish"); });

        world.content().AddFile(
            "ui/screen/TestPlay.json",
            testing::PanelTemplate("PlayScreen", R"("canvasGroup": {"ref": "panel"})"));
        for (const char* path : {"ui/screen/TestPlay.json", "ui/screen/LevelComplete.json"}) {
            auto made = world.content().LoadTemplate(path);
            ASSERT_TRUE(made.ok()) << path << ": " << made.ErrorText();
            ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
                made.value->GetComponent<UIPanel>());
        }
        // The panels live under the manager's root, which outlasts scene loads as in the game.
        engine::Object::DontDestroyOnLoad(
            GUIManager::Instance()->root->transform()->root()->gameObject());
        PlayScreen::Show();
        gm->data.user.trackedTutFunnelIds.clear();
    }

    bool Tracked(const std::string& id) {
        const auto& ids = gm->data.user.trackedTutFunnelIds;
        return std::count(ids.begin(), ids.end(), id) == 1;
    }
    UIPanel* TopScreen() { return GUIManager::Instance()->GetCurrentScreen(); }
    void Run(float seconds) { world.Advance(seconds, 1.0f / 64); }

    std::vector<std::string> log;
};

TEST_F(ScreenLevelCompleteTest, ItCoversReloadsUncoversAndOnlyThenStartsTheLevel) {
    ScreenLevelComplete::Show();
    ScreenLevelComplete* screen = ScreenLevelComplete::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_EQ(screen->canvasGroup->alpha(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"level complete"});
    EXPECT_TRUE(Tracked(TutFunnelParam::ShowLevelComplete));

    Run(0.5f);
    EXPECT_GT(screen->canvasGroup->alpha(), 0.3f);
    EXPECT_LT(screen->canvasGroup->alpha(), 1);
    // Covered, the scene reloads at once...
    Run(0.6f);
    EXPECT_EQ(screen->canvasGroup->alpha(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"level complete", "loaded Gameplay"}));
    // ...and is announced half a second later; then the cover fades away.
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"level complete", "loaded Gameplay", "finish"}));
    EXPECT_FALSE(Tracked(TutFunnelParam::NextLevel));

    // While it uncovers it is still the top screen, and the level has not started.
    ASSERT_EQ(ScreenLevelComplete::Instance(), screen);
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_LT(screen->canvasGroup->alpha(), 1);
    EXPECT_FALSE(Tracked(TutFunnelParam::LoadToGameplay));

    Run(1.5f);
    EXPECT_EQ(ScreenLevelComplete::Instance(), nullptr);
    EXPECT_EQ(screen->canvasGroup->alpha(), 0);
    ASSERT_NE(PlayScreen::Instance(), nullptr);
    EXPECT_EQ(TopScreen(), PlayScreen::Instance());
    EXPECT_TRUE(Tracked(TutFunnelParam::LoadToGameplay));
    EXPECT_TRUE(Tracked(TutFunnelParam::NextLevel));
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded Gameplay"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "level complete"), 1);
}

TEST_F(ScreenLevelCompleteTest, ASecondReloadWhileOneRunsLoadsNothingMore) {
    ScreenLevelComplete::Show();
    ScreenLevelComplete* screen = ScreenLevelComplete::Instance();
    ASSERT_NE(screen, nullptr);
    Run(1.1f);
    ASSERT_TRUE(screen->IsReloading());
    screen->LoadNextLevel();
    Run(4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded Gameplay"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "finish"), 1);
}

}  // namespace
}  // namespace game

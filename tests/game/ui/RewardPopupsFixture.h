// The reward popups on their shipped templates, over the ad fixture: the shipped side-feature
// values, a local clock the tests set, and the once-a-second tick of game time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiConfig.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game::testing {

class RewardPopupsFixture : public BreakAdsFixture {
protected:
    // The fixture's clock runs two hours ahead of UTC.
    static constexpr int kLocalOffsetHours = 2;

    void SetUp() override {
        BreakAdsFixture::SetUp();
        world.content().AddFile("config/RewardPopupsGame.json", R"({"assets": [
            {"id": "game", "type": "GameConfig",
             "extraFeatureConfig": {"asset": "config/ExtraFeatureConfig.json#extra"}}]})");
        ConfigManager::Instance()->gameCfg =
            engine::Assets::Load<GameConfig>("config/RewardPopupsGame.json#game");
        ASSERT_NE(Extra(), nullptr);
        for (const char* path : kTemplates) {
            auto made = world.content().LoadTemplate(path);
            ASSERT_TRUE(made.ok()) << path << ": " << made.ErrorText();
            UIPanel* panel = made.value->GetComponent<UIPanel>();
            ASSERT_NE(panel, nullptr) << path;
            ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(panel);
        }
        RewardedLoaded(true);
    }

    ExtraFeatureConfig* Extra() { return ConfigManager::Instance()->ExtraFeatures(); }
    UserData& User() { return gm->data.user; }
    int Money() { return gm->data.user.money; }

    // Sets the local clock.
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        const engine::DateTime local(year, month, day, hour, minute, second);
        world.clock().SetUtcNow(
            engine::DateTime((local - engine::TimeSpan::FromHours(kLocalOffsetHours)).Ticks(),
                             engine::DateTimeKind::Utc));
    }
    // Lets the hub's once-a-second tick run.
    void Tick() { world.Advance(1.05f, 1.0f / 30); }
    // The rewarded ad asked for is shown and pays.
    void WatchAd() {
        Display();
        Frame();
    }

    static constexpr const char* kTemplates[] = {
        "ui/popup/DailyReward.json",   "ui/popup/LuckyWheel.json", "ui/popup/OnlineReward.json",
        "ui/popup/OfflineReward.json", "ui/popup/ChooseRole.json", "ui/popup/Leaderboard.json"};
};

}  // namespace game::testing

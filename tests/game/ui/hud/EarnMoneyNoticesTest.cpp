// The earn-money notices of the shipped template: paced one per interval in order, each handed
// back to the pool once when its fade ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/hud/notices/UIEarnMoneyFadeNoti.h"
#include "game/ui/hud/notices/UIFadeNotiPanel.h"

namespace game {
namespace {

// Runs a copy of the real notice panel and feeds it sales, either through the global event or by
// calling it directly. The first sale after a pause shows at once and the others wait in a queue
// that lets one out per showInterval. The checks read the visible texts, the number still waiting
// and the pool's own counts, which tell whether each notice was handed back exactly once.
class EarnMoneyNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub is fetched before the panel is made, as the panel listens to it while enabled.
        EventGlobalManager::Instance();
        auto shipped = world.content().LoadTemplate("ui/hud/EarnMoneyNotices.json");
        ASSERT_TRUE(shipped.ok()) << shipped.errors.front().ToString();
        panel = engine::Instantiate(shipped.value)->GetComponent<UIFadeNotiPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->earnMoneyPrefab);
        world.Advance(0);
    }

    // The texts of the notices showing now, in the order they were spawned.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto* n : panel->GetComponentsInChildren<UIEarnMoneyFadeNoti>())
            if (n->textValue) out.push_back(n->textValue->text());
        return out;
    }
    int Spawned() {
        return engine::ObjectPool::Get().CountSpawned(panel->earnMoneyPrefab->gameObject());
    }

    engine::testing::TestWorld world;
    UIFadeNotiPanel* panel = nullptr;
};

TEST_F(EarnMoneyNoticesTest, SalesInOneFrameShowOneIntervalApartInOrder) {
    // The two steps below last twice the interval plus 0.1 s, which stays under three intervals
    // only if the interval is above 0.1 s.
    ASSERT_GT(panel->showInterval, 0.1f);
    for (int value : {5, 12, 0})
        EventGlobalManager::Instance()->OnShowEarnMoneyFadeNoti.Invoke(value);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+5"}));
    EXPECT_EQ(panel->waiting(), 2u);
    world.Advance(panel->showInterval + 0.05f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+5", "+12"}));
    world.Advance(panel->showInterval + 0.05f);
    // Only the last text is checked, since earlier notices may have faded by now. A sale of 0
    // still gets its notice.
    EXPECT_EQ(Shown().back(), "+0");
    EXPECT_EQ(panel->waiting(), 0u);
    // Each fade ends by handing its notice back.
    world.Advance(3);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EarnMoneyNoticesTest, AQuietSaleShowsAtOnceAndASecondCompleteDoesNothing) {
    // A quiet spell first, so that no pacing holds the notice back.
    world.Advance(2);
    panel->ShowEarnMoney(7);
    ASSERT_EQ(Spawned(), 1);
    auto* notice = panel->GetComponentInChildren<UIEarnMoneyFadeNoti>();
    notice->Complete();
    EXPECT_EQ(Spawned(), 0);
    notice->Complete();
    EXPECT_EQ(Spawned(), 0);
    // One pooled notice, not two: a second return would let the pool hand the same object out
    // twice.
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(panel->earnMoneyPrefab->gameObject()), 1);
}

TEST_F(EarnMoneyNoticesTest, ThePacingGoesOnAfterThePanelIsEnabledAgain) {
    panel->ShowEarnMoney(1);
    panel->ShowEarnMoney(2);
    panel->gameObject()->SetActive(false);
    world.Advance(1);
    // Notice 1 was shown at once and 2 is waiting; the queue stands still while the panel is
    // disabled.
    EXPECT_EQ(panel->waiting(), 1u);
    // Disabled, it hears no sales.
    EventGlobalManager::Instance()->OnShowEarnMoneyFadeNoti.Invoke(3);
    EXPECT_EQ(panel->waiting(), 1u);
    panel->gameObject()->SetActive(true);
    // Once enabled, the panel takes up the queue it kept and lets 2 out within one interval.
    world.Advance(panel->showInterval + 0.05f);
    EXPECT_EQ(panel->waiting(), 0u);
}

}  // namespace
}  // namespace game

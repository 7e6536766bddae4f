// The quest-step reward popup and the unlock-pet popup on their shipped templates, over the ad
// manager and the scripted ad SDK: the rewards are granted as their cards show, the close asks for
// an interstitial only when told to, and the pet's unlock runs once the ad has paid, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ConfigManager.h"
#include "game/config/prop/PropConfig.h"
#include "game/config/reward/StarConfig.h"
#include "game/gameplay/interact/basic_pet/PetHouse.h"
#include "game/ui/UiConfig.h"
#include "game/ui/popups/quest_step_reward/PopupQuestStepReward.h"
#include "game/ui/popups/unlock_pet/PopupUnlockPet.h"
#include "game/ui/rewards/BaseRewardUI.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

// A star reward needs no fields beyond its type; the amount comes from the RewardData that refers
// to it.
inline constexpr const char* kStar = R"({"type": "StarConfig"})";

inline constexpr const char* kStarPath = "config/TestStar.json";
inline constexpr const char* kCupPath = "config/prop/CoffeeCup.json";

class RewardAndUnlockPopupsTest : public testing::BreakAdsFixture {
protected:
    // The base set-up comes first because the world and the managers used below come from it.
    void SetUp() override {
        BreakAdsFixture::SetUp();
        for (const char* path : {"ui/popup/QuestStepReward.json", "ui/popup/UnlockPet.json"}) {
            auto made = world.content().LoadTemplate(path);
            ASSERT_TRUE(made.ok()) << path << ": " << made.ErrorText();
            // The shipped panels are registered with the UI configuration by hand, so that the
            // popups' static Show calls work on the real templates.
            ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
                made.value->GetComponent<UIPanel>());
        }
        // This has to stay the same path as kStarPath, which the tests pass to Reward().
        world.content().AddFile("config/TestStar.json", kStar);
        // Both kinds of ad are ready and the cooldown is over, so when a test sees no ad, the
        // popup's own decision is the reason and not an ad that could not be shown.
        RewardedLoaded(true);
        InterstitialLoaded(true);
        CooldownPassed();
        Until(100);
    }

    // A star reward, or the shipped coffee cup prop.
    RewardData Reward(const std::string& path, int quantity) {
        RewardData reward;
        reward.reward = engine::Assets::Load<IReward>(path);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(reward.reward) << path;
        reward.quantity = quantity;
        return reward;
    }
    int Stars() { return gm->data.user.progressCollectible; }
    // Find gives a null pointer for a prop that has no entry, so a missing entry and a stored
    // false both count as locked.
    bool CupUnlocked() {
        const bool* unlocked = gm->data.user.inventoryData.propUnlockedMap.Find(PropId::CoffeeCup);
        return unlocked && *unlocked;
    }
    // Collects the cards in the container's child order, which lets the tests match them to the
    // reward list by index. Children without a reward component are skipped, and with no popup or
    // container the list is empty.
    std::vector<BaseRewardUI*> Cards() {
        std::vector<BaseRewardUI*> cards;
        PopupQuestStepReward* popup = PopupQuestStepReward::Instance();
        if (!popup || !popup->rewardContainer) return cards;
        for (engine::Transform* child : popup->rewardContainer->children())
            if (auto* card = child->gameObject()->GetComponent<BaseRewardUI>())
                cards.push_back(card);
        return cards;
    }
};

TEST_F(RewardAndUnlockPopupsTest, TwoStarRewardsAndAPropShowThreeCardsAndAreGrantedOnOpening) {
    // Taken before Show because opening already grants the rewards; the checks below compare
    // against this count: 3 + 4 = 7 more, then 2 more for 9.
    const int stars = Stars();
    PopupQuestStepReward::Show({Reward(kStarPath, 3), Reward(kStarPath, 4), Reward(kCupPath, 1)},
                               false);
    ASSERT_NE(PopupQuestStepReward::Instance(), nullptr);
    EXPECT_TRUE(Showing(UiPanelType::PopupQuestStepReward));
    // Granted before any button is pressed.
    EXPECT_EQ(Stars(), stars + 7);
    EXPECT_TRUE(CupUnlocked());
    const std::vector<BaseRewardUI*> cards = Cards();
    // Fatal on purpose: the lines below index up to cards[2].
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->Quantity(), 3);
    EXPECT_EQ(cards[1]->Quantity(), 4);
    EXPECT_TRUE(cards[0]->IsStarReward());
    EXPECT_FALSE(cards[2]->IsStarReward());

    // Opened again, it shows only the new list's cards.
    PopupQuestStepReward::Instance()->Close();
    Frame();
    PopupQuestStepReward::Show({Reward(kStarPath, 2)}, false);
    // Cards left over from the first opening would make this 4 instead of 1.
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Stars(), stars + 9);
}

TEST_F(RewardAndUnlockPopupsTest, ClosingAsksForTheBreakInterstitialOnlyWhenToldTo) {
    PopupQuestStepReward::Show({Reward(kStarPath, 1)}, false);
    ASSERT_NE(PopupQuestStepReward::Instance(), nullptr);
    PopupQuestStepReward::Instance()->Close();
    Frame();
    // An interstitial is loaded and allowed at this point, so the empty list comes from the false
    // passed to Show.
    EXPECT_TRUE(Shows().empty());

    PopupQuestStepReward::Show({Reward(kStarPath, 1)}, true);
    ASSERT_NE(PopupQuestStepReward::Instance(), nullptr);
    EXPECT_TRUE(Shows().empty());  // not while it shows
    PopupQuestStepReward::Instance()->Close();
    Frame();
    // The list is compared as a whole, so it also proves that exactly one ad was asked for, at the
    // break-ads placement.
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_BreakAds"});
    // The ad is requested directly, without the interstitial notice popup being up.
    EXPECT_FALSE(Showing(UiPanelType::PopupInterAdsNotif));
}

TEST_F(RewardAndUnlockPopupsTest, ClosingTheUnlockPopupWithoutTheAdRunsNoCallback) {
    int unlocks = 0;
    PopupUnlockPet::Show([&unlocks] { ++unlocks; });
    ASSERT_NE(PopupUnlockPet::Instance(), nullptr);
    EXPECT_TRUE(Showing(UiPanelType::PopupUnlockPet));
    PopupUnlockPet::Instance()->Close();
    Frame();
    EXPECT_EQ(unlocks, 0);
    // Closing is a plain refusal: it neither runs the callback nor asks for an ad.
    EXPECT_TRUE(Shows().empty());
    EXPECT_EQ(PopupUnlockPet::Instance(), nullptr);
}

TEST_F(RewardAndUnlockPopupsTest, TheGrantedAdRunsTheUnlockOnceAndCloses) {
    int unlocks = 0;
    PopupUnlockPet::Show([&unlocks] { ++unlocks; });
    PopupUnlockPet* popup = PopupUnlockPet::Instance();
    ASSERT_NE(popup, nullptr);
    // Unlock only asks for the rewarded ad. The callback waits until Display() has let the ad be
    // shown and paid, so the count is still 0 right after this call.
    popup->Unlock();
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_UnlockPet"});
    EXPECT_EQ(unlocks, 0);  // nothing until the ad has paid
    Frame();
    // The first ad is still pending, so this press adds no second request and cannot lead to a
    // second unlock.
    popup->Unlock();  // one ad at a time
    EXPECT_EQ(Shows().size(), 1u);
    Display();
    Frame();
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(Showing(UiPanelType::PopupUnlockPet));
    EXPECT_EQ(PopupUnlockPet::Instance(), nullptr);
    // Closing clears Instance() but the panel object is still there to read, so the test can check
    // that the callback was dropped once it had run.
    EXPECT_FALSE(popup->HasCallback());

    // A later ad from the same popup, shown again without a new caller, unlocks nothing more.
    RewardedLoaded(true);
    // An empty callback must replace the old one. If the first lambda were still held, the ad paid
    // below would raise the count to 2.
    PopupUnlockPet::Show({});
    ASSERT_NE(PopupUnlockPet::Instance(), nullptr);
    PopupUnlockPet::Instance()->Unlock();
    Display();
    Frame();
    EXPECT_EQ(unlocks, 1);
}

TEST_F(RewardAndUnlockPopupsTest, APetHousesUnlockFlowIsThePopupWhosePaidAdUnlocksIt) {
    engine::GameObject* go = engine::GameObject::Create("PetHouse");
    auto* petHouse = go->AddComponent<PetHouse>();
    petHouse->petId = "garden_dog";
    // Gives the new component a frame after its pet id is set, before its state is read.
    Frame();
    ASSERT_FALSE(petHouse->IsUnlock());
    // The house passes its own unlock to the popup as the callback. Opening alone changes nothing;
    // the house stays locked until the ad has paid.
    petHouse->OpenUnlockPopup();
    PopupUnlockPet* popup = PopupUnlockPet::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->HasCallback());
    EXPECT_FALSE(petHouse->IsUnlock());
    popup->Unlock();
    Display();
    Frame();
    EXPECT_TRUE(petHouse->IsUnlock());
    // The unlock has to reach the saved inventory under the pet's id, not just the house object.
    EXPECT_TRUE(gm->data.user.inventoryData.IsPetUnlocked("garden_dog"));
    EXPECT_EQ(PopupUnlockPet::Instance(), nullptr);
    // Unlocked, it opens no popup again.
    petHouse->OpenUnlockPopup();
    EXPECT_EQ(PopupUnlockPet::Instance(), nullptr);
}

}  // namespace
}  // namespace game

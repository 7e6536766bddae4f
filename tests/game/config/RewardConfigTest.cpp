/*
 * Checks what claiming a reward does to the user data held by the GameManager: a prop sets its
 * unlocked flag, stars add to progressCollectible, and a skin joins the unlocked list and is put
 * on. The tests call CanClaim and OnClaimReward on config objects built on the stack and read the
 * outcome back through Gm() and Inventory(). The config objects do not create a manager
 * themselves, so a test that expects a claim to work must ask for the instance first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "game/GameManager.h"
#include "game/config/prop/PropConfig.h"
#include "game/config/reward/RewardData.h"
#include "game/config/reward/StarConfig.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

class RewardConfigTest : public testing::PrefsFixture {
protected:
    // Asking for the instance is what brings the manager into being, so calling this or
    // Inventory() has a side effect.
    GameManager* Gm() { return GameManager::Instance(); }
    InventoryData& Inventory() { return Gm()->data.user.inventoryData; }
};

TEST_F(RewardConfigTest, APropIsClaimableUntilItIsUnlocked) {
    PropConfig machine;
    machine.id = PropId::CoffeeMachine;
    PropConfig cup;
    cup.id = PropId::CoffeeCup;
    // Called for its side effect. Without a manager CanClaim is false, as the last test shows, and
    // the first check below would fail.
    Gm();

    EXPECT_TRUE(machine.CanClaim());
    // The quantity makes no difference to the flag: 4 unlocks the machine just as 1 does further
    // down.
    machine.OnClaimReward(4);
    EXPECT_FALSE(machine.CanClaim());
    EXPECT_TRUE(Inventory().propUnlockedMap[PropId::CoffeeMachine]);
    EXPECT_TRUE(cup.CanClaim());

    machine.OnClaimReward(1);  // claiming again leaves it unlocked
    EXPECT_TRUE(Inventory().propUnlockedMap[PropId::CoffeeMachine]);
    EXPECT_FALSE(machine.CanClaim());
}

TEST_F(RewardConfigTest, StarsAreAlwaysClaimableAndCreditedAsAQuestEarning) {
    StarConfig star;
    int collected = 0;
    // The event is counted per claim, not per star: 30 stars raise the counter by one.
    EventGlobalManager::Instance()->onStarCollected.Add(this, [&] { ++collected; });
    const int before = Gm()->data.user.progressCollectible;

    EXPECT_TRUE(star.CanClaim());
    // Goes through RewardData, which pairs the asset with a quantity and hands the 30 on to the
    // star's own claim.
    RewardData reward{&star, 30};
    reward.OnClaimReward();
    EXPECT_EQ(Gm()->data.user.progressCollectible, before + 30);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(star.CanClaim());
}

TEST_F(RewardConfigTest, AClaimedSkinIsUnlockedWornAndAnnounced) {
    BabySkinConfig hat;  // the baby's kind of skin claims like any other
    hat.skinId = "father_hat";
    hat.skinType = SkinType::Hair;
    hat.characterId = CharacterId::Father;
    // Indexing the map inserts an empty record for Father, ready to hold the worn skin. Going
    // through Inventory() also creates the manager that CanClaim needs.
    Inventory().characterSkinDataMap[CharacterId::Father];
    std::vector<SkinConfig*> announced;
    EventGlobalManager::Instance()->onChangeSkin.Add(
        this, [&](SkinConfig* s) { announced.push_back(s); });

    EXPECT_TRUE(hat.CanClaim());
    hat.OnClaimReward(1);
    EXPECT_FALSE(hat.CanClaim());
    EXPECT_TRUE(Inventory().IsSkinUnlocked("father_hat"));
    std::string worn;
    EXPECT_TRUE(
        Inventory().TryGetCurrentSkinOfCharacter(CharacterId::Father, SkinType::Hair, worn));
    EXPECT_EQ(worn, "father_hat");
    // Compares addresses: the event must have carried this very object, and once.
    EXPECT_EQ(announced, (std::vector<SkinConfig*>{&hat}));

    hat.OnClaimReward(1);  // no second entry in the unlocked list
    EXPECT_EQ(std::count(Inventory().unlockedSkins.begin(), Inventory().unlockedSkins.end(),
                         "father_hat"),
              1);
}

TEST_F(RewardConfigTest, ASkinThatNeedsNoUnlockIsNeverClaimable) {
    SkinConfig basic;
    basic.skinId = "mother_basic";
    basic.needUnlock = false;
    // With a manager present, the false below comes from needUnlock and not from a missing
    // manager.
    Gm();
    EXPECT_FALSE(basic.CanClaim());
}

TEST_F(RewardConfigTest, WithoutAGameManagerNothingIsClaimedOrCreated) {
    PropConfig machine;
    StarConfig star;
    SkinConfig skin;
    skin.skinId = "x";
    // Gm() and Inventory() must stay out of this test, since either would create the manager whose
    // absence is being checked.
    EXPECT_FALSE(machine.CanClaim());
    EXPECT_FALSE(skin.CanClaim());
    machine.OnClaimReward(1);
    star.OnClaimReward(10);
    skin.OnClaimReward(1);
    // A default RewardData has no asset; the claim must end in the warning checked below.
    RewardData{}.OnClaimReward();
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "StarConfig: no game manager to credit 10 stars"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "RewardData: no reward asset to claim"));
}

}  // namespace
}  // namespace game

// Reward cards: how many they show, what a claim grants, a multiplied claim that leaves the
// configuration alone, and the break-ads card's marker of whose outfit it is.
#include "game/ui/rewards/BaseRewardUI.h"

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/config/reward/StarConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

class RewardCardTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        // Both assets live in one file and are picked by the id after the # sign. The apron names
        // the Father as its character, which the marker test depends on.
        world.content().AddFile("config/Rewards.json", R"({"assets": [
            {"id": "stars", "type": "StarConfig"},
            {"id": "apron", "type": "SkinConfig", "characterId": "Father", "skinId": "apron"}]})");
        stars = engine::Assets::Load<StarConfig>("config/Rewards.json#stars");
        apron = engine::Assets::Load<SkinConfig>("config/Rewards.json#apron");
        ASSERT_TRUE(stars && apron);
    }
    // Wraps a plain pointer in a new reference, so that star and skin configurations can both go
    // into the same kind of record.
    RewardData Record(IReward* reward, int quantity) {
        RewardData r;
        r.reward = engine::AssetRef<IReward>(reward);
        r.quantity = quantity;
        return r;
    }
    // A card with its quantity label.
    template <class Card>
    Card* MakeCard() {
        // The card is built in code rather than from a template, so its quantity label has to be
        // created as a child and assigned by hand before Init is called.
        engine::GameObject* go = engine::RectTransform::Create("Card")->gameObject();
        auto* card = go->AddComponent<Card>();
        card->quantityText =
            engine::RectTransform::Create("Quantity", go->GetComponent<engine::RectTransform>())
                ->gameObject()
                ->AddComponent<engine::Text>();
        return card;
    }

    GameManager* gm = nullptr;
    engine::AssetRef<StarConfig> stars;
    engine::AssetRef<SkinConfig> apron;
};

TEST_F(RewardCardTest, AQuantityOfOneShowsNoLabel) {
    BaseRewardUI* card = MakeCard<BaseRewardUI>();
    card->Init(Record(stars.get(), 1));
    EXPECT_FALSE(card->quantityText->gameObject()->activeSelf());
    // The same card is used again, so Init must switch the label back on after a quantity of one
    // has hidden it.
    card->Init(Record(stars.get(), 2));
    EXPECT_TRUE(card->quantityText->gameObject()->activeSelf());
    EXPECT_EQ(card->quantityText->text(), "2");
    EXPECT_TRUE(card->IsStarReward());
}

TEST_F(RewardCardTest, AMultipliedClaimGrantsTheMultipleAndLeavesTheRecord) {
    BaseRewardUI* card = MakeCard<BaseRewardUI>();
    // Kept apart from the card to stand for the configured reward, whose quantity is checked again
    // after the claim.
    const RewardData configured = Record(stars.get(), 5);
    card->Init(configured);
    card->MultiplyRewardValue(3);
    // 5 times 3 is 15. The multiple is held by the card alone, and the claim below grants those 15
    // while the record still says 5.
    EXPECT_EQ(card->Quantity(), 15);
    const int before = gm->data.user.progressCollectible;
    card->OnClaim();
    EXPECT_EQ(gm->data.user.progressCollectible, before + 15);
    EXPECT_EQ(configured.quantity, 5);
}

TEST_F(RewardCardTest, TheBreakAdsCardMarksWhoseOutfitItIs) {
    auto* card = MakeCard<BreakAdsRewardUI>();
    engine::GameObject* father = engine::GameObject::Create("FatherMark");
    engine::GameObject* sister = engine::GameObject::Create("SisterMark");
    // Both markers start out active, so the first Init has to hide the sister's as well as leave
    // the father's on.
    card->targets[CharacterId::Father] = father;
    card->targets[CharacterId::Sister] = sister;
    card->Init(Record(apron.get(), 1));
    EXPECT_TRUE(father->activeSelf());
    EXPECT_FALSE(sister->activeSelf());
    // A card is reused for different rewards, so a reward that belongs to no character has to
    // clear the marker left by the outfit before it.
    card->Init(Record(stars.get(), 10));  // not an outfit: no marker
    EXPECT_FALSE(father->activeSelf());
    EXPECT_TRUE(card->IsStarReward());
}

}  // namespace
}  // namespace game

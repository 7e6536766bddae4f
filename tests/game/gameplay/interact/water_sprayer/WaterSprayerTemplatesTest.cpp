// The shipped holder and hand-held sprayer: loaded from the repository's assets, wired to their
// parts, and used the way the player uses them on the shipped stain.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "tests/game/gameplay/interact/water_sprayer/WaterSprayerTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using sprayer_testing::SprayerFixture;

// Both tests place the shipped holder in a room that already has the fixture's own code-built one,
// at x 0.5 rather than 0. So they work through `shipped`, never through the inherited `holder`.
class WaterSprayerTemplatesTest : public SprayerFixture {
protected:
    void SetUp() override {
        SprayerFixture::SetUp();
        // The shipped spray stops at walls and floors too.
        world.SetLayerName(8, "Wall");
        // The layers are named before a test loads the template, because the mask check looks all
        // four up by name.
        world.SetLayerName(9, "Ground");
    }
};

TEST_F(WaterSprayerTemplatesTest, TheHolderAndItsSprayerWireTheirParts) {
    // On the wall ahead, facing the room.
    GameObject* go = Place("templates/water_sprayer/WaterSprayerStatic.json", {0.5f, 1.3f, 2}, 180);
    ASSERT_NE(go, nullptr);
    auto* shipped = go->GetComponent<WaterSprayerStatic>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(go->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(shipped->highlightEffect.get(), nullptr);
    ASSERT_NE(shipped->originSpray.get(), nullptr);
    EXPECT_TRUE(shipped->originSpray->activeSelf());
    EXPECT_NE(shipped->originSpray->transform()->Find("Bottle"), nullptr);

    // This is the template the holder hands out copies of, so its parts are checked without taking
    // a sprayer.
    WaterSprayerDynamic* prefab = shipped->waterSprayerDynamicPrefab.get();
    ASSERT_NE(prefab, nullptr);
    EXPECT_NE(prefab->raycastDirection.get(), nullptr);
    ASSERT_NE(prefab->laser.get(), nullptr);
    EXPECT_FALSE(prefab->laser->playOnAwake);
    ASSERT_NE(prefab->mainSound.get(), nullptr);
    ASSERT_NE(prefab->mainSound->Source(), nullptr);
    EXPECT_NE(prefab->mainSound->Source()->clip(), nullptr);
    EXPECT_EQ(prefab->mask,
              engine::LayerMask::GetMask({"Default", "Interactable", "Wall", "Ground"}));
    EXPECT_EQ(prefab->pickWaterSprayer.get(), nullptr);  // the lead wires the quest steps
    EXPECT_NE(prefab->gameObject()->transform()->Find("Model"), nullptr);
}

TEST_F(WaterSprayerTemplatesTest, TheShippedSprayerWashesTheShippedStainAndGoesBackToItsHolder) {
    GameObject* go = Place("templates/water_sprayer/WaterSprayerStatic.json", {0.5f, 1.3f, 2}, 180);
    ASSERT_NE(go, nullptr);
    auto* shipped = go->GetComponent<WaterSprayerStatic>();
    Frame();
    ASSERT_TRUE(shipped->CanInteract(data));
    shipped->Interact(data);
    EXPECT_FALSE(shipped->originSpray->activeSelf());
    // A Ref turns false once its object is destroyed, which the last checks rely on; a raw pointer
    // would dangle there.
    engine::Ref<WaterSprayerDynamic> sprayer(Carried());
    ASSERT_TRUE(sprayer);
    interact->TryPickCurrentCarryingItem();
    Frame();
    EXPECT_EQ(sprayer->transform()->parent(), rightHand);

    GameObject* stainGo = Place("templates/misc/Stain.json", {0.3f, 0, 1.4f});
    ASSERT_NE(stainGo, nullptr);
    engine::Ref<Stain> stain(stainGo->GetComponent<Stain>());
    // Only the ray's transform is turned, so the sprayer keeps its pose in the hand.
    Aim(sprayer.get(), {0.3f, 0.01f, 1.4f});
    sprayer->Toggle();
    EXPECT_TRUE(sprayer->laser->isPlaying());
    EXPECT_TRUE(sprayer->mainSound->IsPlaying());
    // At sixty units a second, half a second accounts for 30. The next 0.55 s brings the total to
    // 1.05 s, just past the full second a stain takes, and this stain destroys itself once clean.
    world.Advance(0.5f);
    ASSERT_TRUE(stain);
    EXPECT_NEAR(stain->DirtValue(), 30, 0.5f);
    world.Advance(0.55f);
    EXPECT_FALSE(stain);

    interact->TryThrowItem();
    // The holder's model is back at once, but the sprayer lives until the end of the frame, hence
    // the Frame() before the Ref is checked.
    EXPECT_TRUE(shipped->originSpray->activeSelf());
    Frame();
    EXPECT_FALSE(sprayer);
    EXPECT_TRUE(shipped->CanInteract(data));
}

}  // namespace
}  // namespace game

// The shipped templates of the fire spot, its flames and the extinguisher: loaded from the
// repository's assets, wired to their parts, and used the way the player uses them.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "tests/game/gameplay/interact/put_out_the_fire/FireTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using fire_testing::FireFixture;

class FireTemplatesTest : public FireFixture {};

TEST_F(FireTemplatesTest, TheSpotAndTheExtinguisherWireTheirParts) {
    GameObject* spotGo = Place("templates/put_out_the_fire/FireSpot.json", {0, 1.4f, 1.5f});
    ASSERT_NE(spotGo, nullptr);
    auto* spot = spotGo->GetComponent<FireSpot>();
    ASSERT_NE(spot, nullptr);
    // The spot's layer and the extinguisher's targetLayer, checked at the end of this test, have
    // to name the same layer: the spot stores its index, the item a mask with that one bit set, 1
    // << kInteractableLayer.
    EXPECT_EQ(spotGo->layer(), interact_testing::kInteractableLayer);
    ASSERT_NE(spot->fireEffectPrefab.get(), nullptr);
    EXPECT_FALSE(spot->fireEffectPrefab->particles.empty());
    EXPECT_NE(spot->conditionalCol.get(), nullptr);
    EXPECT_NE(spot->flameSound.get(), nullptr);
    EXPECT_NE(spot->indicator.get(), nullptr);
    EXPECT_EQ(spot->maxRateOverTime, 50);

    GameObject* itemGo = Place("templates/put_out_the_fire/FireExtinguisher.json", {1, 0, 0});
    ASSERT_NE(itemGo, nullptr);
    auto* item = itemGo->GetComponent<FireExtinguisher>();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->highlight.get(), nullptr);
    EXPECT_NE(item->PhysicAgent(), nullptr);
    EXPECT_NE(item->rot.get(), nullptr);
    EXPECT_NE(item->raycastDirection.get(), nullptr);
    ASSERT_NE(item->smokeEffect.get(), nullptr);
    EXPECT_FALSE(item->smokeEffect->activeSelf());
    EXPECT_EQ(item->targetLayer, 1 << interact_testing::kInteractableLayer);
}

TEST_F(FireTemplatesTest, TheShippedExtinguisherPutsOutTheShippedSpot) {
    GameObject* spotGo = Place("templates/put_out_the_fire/FireSpot.json", {0, 1.4f, 1.5f});
    ASSERT_NE(spotGo, nullptr);
    auto* spot = spotGo->GetComponent<FireSpot>();
    // The controller gets the fixture's "putOut" step here, so the check near the end reads the
    // very step that the controller marks.
    FireSpotsController* controller = MakeController({spot});
    // Dark and out of the way until the quest's start event switches its collider on too.
    EXPECT_FALSE(ColliderOn(spot));
    // Two calls light the spot for play: this one brings up the flames at the template's full rate
    // of 50, and OnQuestFireStart on the next line switches on the collider that the spray has to
    // hit.
    controller->OnQuestStart();
    spot->OnQuestFireStart();
    ASSERT_NE(spot->Particle(), nullptr);
    EXPECT_EQ(Emission(spot), 50);

    GameObject* itemGo = Place("templates/put_out_the_fire/FireExtinguisher.json", {1, 0, 0});
    auto* item = itemGo->GetComponent<FireExtinguisher>();
    // Set before the hold, because taking the extinguisher into the hands marks this step.
    item->pickFireExtinguisherStepConfig = Step("pickExtinguisher");
    interact->ForceHoldItem(item, true);
    Frame();
    // Aim the spray's own ray at the flames.
    Look(spot->transform()->position() + Vector3(0, 0.2f, 0));
    Frame();
    // The view and the ray are turned separately, since the ray is a child of the shipped item and
    // may not point exactly where she looks. The target is 0.2 m above the spot's origin.
    item->raycastDirection->LookAt(spot->transform()->position() + Vector3(0, 0.2f, 0));
    item->TurnOn();
    Frame(2);
    EXPECT_FALSE(spot->IsFlaring());
    // The fade lasts kExtinguishTime; the extra 0.1 s carries the test past its end, when the step
    // is marked done.
    world.Advance(FireSpot::kExtinguishTime + 0.1f);
    EXPECT_TRUE(Step("putOut")->IsDone());
    controller->OnQuestComplete();
    Frame();
    EXPECT_EQ(spot->Particle(), nullptr);
}

}  // namespace
}  // namespace game

// The baby's mischief as shipped: each crayon drawing and the puddle is a stain the house counts
// until it has been mopped and has faded away; the slide takes the carried baby down its chute.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/interact_items/misc/MeshPaintStainFade.h"
#include "game/gameplay/interact/interact_items/misc/SlipperySlide.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;

using BabyMischiefTemplatesTest = BabyFixture;

// Loads the shipped templates and checks both their wiring and their behaviour over game time. A
// stain goes from being placed, through GetCleaned and a fade, to being destroyed, and the house
// must count it right up to that last moment. The slide takes the baby from the player's hand,
// moves it along its points and leaves it loose in the scene at the last one.
TEST_F(BabyMischiefTemplatesTest, EachDrawingAndThePuddleCountUntilCleanedAndFaded) {
    auto* house = GameObject::Create("House")->AddComponent<HouseManager>();
    for (const char* name : {"CrayonWave", "CrayonSpiral", "CrayonZigzag", "BabyUrineStain"}) {
        SCOPED_TRACE(name);
        GameObject* go = Place(std::string("templates/baby/") + name + ".json", {0, 0.3f, 1.2f});
        ASSERT_NE(go, nullptr);
        Frame();
        auto* stain = go->GetComponent<Stain>();
        ASSERT_NE(stain, nullptr);
        EXPECT_TRUE(stain->canCleanByBroom);
        EXPECT_FALSE(stain->autoDestroy);
        EXPECT_EQ(go->layer(), interact_testing::kInteractableLayer);
        EXPECT_NE(go->GetComponent<engine::BoxCollider>(), nullptr);
        auto* fade = go->GetComponent<MeshPaintStainFade>();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->drawingStain.get(), stain);
        ASSERT_TRUE(fade->meshRenderer);
        // Exactly one on each pass, which also shows that the stain of the pass before has left
        // the count.
        EXPECT_EQ(house->NumberCurrentStains(), 1);
        // This reference turns false once the object is destroyed, so it can still be tested then,
        // as a plain pointer could not.
        engine::Ref<GameObject> kept(go);
        stain->GetCleaned();
        // Half a second in, the stain is cleaned but still fading, so it exists and counts. By 1.2
        // seconds in all, it must be gone.
        world.Advance(0.5f);
        EXPECT_TRUE(kept);
        EXPECT_EQ(house->NumberCurrentStains(), 1);
        world.Advance(0.7f);
        Frame();
        EXPECT_FALSE(kept);
        EXPECT_EQ(house->NumberCurrentStains(), 0);
    }
}

TEST_F(BabyMischiefTemplatesTest, TheSlideTakesTheBabyDownItsChuteAndOffTheEnd) {
    // The turn of 90 degrees points the slide's forward side along +x, which is why the chute is
    // measured in x below.
    GameObject* go = Place("templates/misc/SlipperySlide.json", {0, 0, 2}, 90);
    ASSERT_NE(go, nullptr);
    auto* slide = go->GetComponent<SlipperySlide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->placePoint);
    ASSERT_EQ(slide->points.size(), 2u);
    EXPECT_TRUE(slide->highlight);
    EXPECT_EQ(go->layer(), interact_testing::kInteractableLayer);
    const engine::Vector3 top = slide->placePoint->position();
    const engine::Vector3 end = slide->points.back()->position();
    // The chute runs down toward the slide's forward side (+x once turned), ending on the floor.
    EXPECT_GT(top.y, 0.6f);
    EXPECT_GT(end.x, top.x + 1);
    EXPECT_NEAR(end.y, 0, 1e-3f);
    Baby* baby = MakeBaby();
    // A kinematic body is not moved by gravity or contacts, so the slide alone decides where the
    // baby ends up.
    baby->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Hold(baby);
    ASSERT_TRUE(slide->CanInteract(data));
    slide->Interact(data);
    // Time for the whole ride; the position is compared only after it.
    world.Advance(3);
    Frame();
    // No parent: at the end the baby belongs to neither the slide nor the player's hand.
    EXPECT_EQ(baby->transform()->parent(), nullptr);
    EXPECT_NEAR(baby->transform()->position().x, end.x, 1e-3f);
    EXPECT_NEAR(baby->transform()->position().z, end.z, 1e-3f);
}

}  // namespace
}  // namespace game

// The shipped templates of the stain, the mop and the trash bin: loaded from the repository's
// assets, wired to their parts, and used the way the player uses them.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "game/gameplay/interact/interact_items/misc/Poop.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/misc/TrashBin.h"
#include "game/gameplay/interact/interact_items/misc/WashingMop.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game {
namespace {

using chores_testing::ChoresFixture;
using engine::GameObject;
using engine::Vector3;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ChoresTemplatesTest : public ChoresFixture {};

TEST_F(ChoresTemplatesTest, TheShippedMopWipesTheShippedStain) {
    GameObject* stainGo = Place("templates/misc/Stain.json", {0, 0, 1});
    GameObject* mopGo = Place("templates/misc/WashingMop.json", {0.5f, 0, 1});
    // The pointers are used right below, so a template that fails to load must stop the test here.
    ASSERT_TRUE(stainGo && mopGo);
    auto* stain = stainGo->GetComponent<Stain>();
    auto* mop = mopGo->GetComponent<WashingMop>();
    ASSERT_TRUE(stain && mop);
    EXPECT_NE(stain->highlight.get(), nullptr);
    // The wipe below relies on both flags: this one lets the mop clean the stain, and autoDestroy
    // removes it afterwards.
    EXPECT_TRUE(stain->canCleanByBroom);
    EXPECT_TRUE(stain->autoDestroy);
    EXPECT_NE(mop->modelRoot.get(), nullptr);
    EXPECT_NE(mop->PhysicAgent(), nullptr);
    EXPECT_NE(mop->highlight.get(), nullptr);
    EXPECT_EQ(mop->pickupStep.get(), nullptr);  // the lead wires the quest steps
    Frame();

    engine::Ref<Stain> alive(stain);
    Hold(mop);
    ASSERT_TRUE(stain->CanInteract(data));
    stain->Interact(data);
    // A stain counts as wiped after cleanRatio of cleanDelay: with 1 s and 0.5 that is 0.5 s, so
    // the wait would be 0.55 s.
    world.Advance(mop->cleanDelay * mop->cleanRatio + 0.05f);
    // Gives the destroyed stain a frame to go before the Ref is read.
    Frame();
    EXPECT_FALSE(alive);
}

TEST_F(ChoresTemplatesTest, TheShippedBinTakesRubbish) {
    GameObject* binGo = Place("templates/misc/TrashBin.json", {0, 0, 1});
    ASSERT_NE(binGo, nullptr);
    auto* bin = binGo->GetComponent<TrashBin>();
    ASSERT_NE(bin, nullptr);
    EXPECT_NE(bin->highlight.get(), nullptr);
    ASSERT_NE(bin->throwInPoint.get(), nullptr);
    ASSERT_NE(bin->rotate.get(), nullptr);
    // Checks that the reference in the template leads to the lid's pivot and not to some other
    // part.
    EXPECT_EQ(bin->rotate->gameObject()->name(), "LidPivot");

    // Held through a Ref because the bin destroys it, which the last line has to observe.
    engine::Ref<Poop> poop(MakeItem<Poop>("Poop", {1, 0.1f, 1}));
    Hold(poop.get());
    ASSERT_TRUE(bin->CanInteract(data));
    bin->Interact(data);
    // The rubbish is gone only once its jump into the bin is over, so the wait runs slightly past
    // that time.
    world.Advance(TrashBin::kJumpTime + 0.05f);
    Frame();
    EXPECT_FALSE(poop);
}

}  // namespace
}  // namespace game

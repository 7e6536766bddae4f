// The shipped laundry templates: loaded from the repository's assets, wired to their parts, and
// handing one load along the way the player does.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using laundry_testing::LaundryFixture;

class ClothesTemplatesTest : public LaundryFixture {
protected:
    template <class T>
    T* Place(const std::string& path, Vector3 position) {
        // The qualified name is needed because this template hides the base's Place. A null object
        // is passed on as a null component, so a template that fails to load stops at the caller's
        // ASSERT_NE instead of crashing here.
        GameObject* go = InteractFixture::Place(path, position, 180);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// Places all four templates, checks their references, then runs a load through them. Parts that
// are dereferenced later are checked with ASSERT, which ends the test before a null is used; the
// others are checked with EXPECT, so several missing parts can show up in one run.
TEST_F(ClothesTemplatesTest, EachTemplateWiresItsParts) {
    auto* basket = Place<ClothesBasket>("templates/clothes/ClothesBasket.json", {0, 0, 1});
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->ItemId(), "ClothesBasket");
    EXPECT_NE(basket->PhysicAgent(), nullptr);
    EXPECT_NE(basket->highlight.get(), nullptr);
    ASSERT_NE(basket->clothesCleanVisual.get(), nullptr);
    ASSERT_NE(basket->clothesDirtyVisual.get(), nullptr);
    EXPECT_EQ(basket->gameObject()->layer(), interact_testing::kInteractableLayer);

    auto* washer = Place<WashingMachine>("templates/clothes/WashingMachine.json", {0, 0, 2});
    ASSERT_NE(washer, nullptr);
    EXPECT_NE(washer->highlightEffect.get(), nullptr);
    ASSERT_NE(washer->progress.get(), nullptr);
    EXPECT_NE(washer->slider.get(), nullptr);
    ASSERT_NE(washer->laundrySound.get(), nullptr);
    ASSERT_NE(washer->laundrySound->Source(), nullptr);
    EXPECT_NE(washer->laundrySound->Source()->clip(), nullptr);
    EXPECT_FLOAT_EQ(washer->processTime, 2);

    auto* dryer = Place<DryMachine>("templates/clothes/DryMachine.json", {1, 0, 2});
    ASSERT_NE(dryer, nullptr);
    EXPECT_NE(dryer->highlightEffect.get(), nullptr);
    ASSERT_NE(dryer->progress.get(), nullptr);
    ASSERT_NE(dryer->fill.get(), nullptr);
    EXPECT_EQ(dryer->fill->type(), engine::Image::Type::Filled);
    EXPECT_FLOAT_EQ(dryer->processTime, 2);

    auto* wardrobe = Place<Wardrobe>("templates/clothes/Wardrobe.json", {-1, 0, 2});
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_NE(wardrobe->highlightEffect.get(), nullptr);
    ASSERT_NE(wardrobe->changeClothesCam.get(), nullptr);
    EXPECT_FALSE(wardrobe->changeClothesCam->gameObject()->activeSelf());
    // A frame passes first, so the checks below read the state the parts settle into and not the
    // one just loaded.
    Frame();

    EXPECT_FALSE(washer->progress->activeSelf());
    EXPECT_FALSE(dryer->progress->activeSelf());
    EXPECT_FALSE(basket->clothesDirtyVisual->activeSelf());
    basket->OnQuestStart();
    EXPECT_TRUE(basket->clothesDirtyVisual->activeSelf());
    EXPECT_FALSE(basket->clothesCleanVisual->activeSelf());

    // One load through all three, as the player hands it along.
    Hold(basket);
    washer->Interact(data);
    EXPECT_TRUE(washer->progress->activeSelf());
    EXPECT_TRUE(washer->laundrySound->IsPlaying());
    // The extra 0.1 s carries the clock past the end: with a processTime of 2 it moves 2.1 s, so
    // the next Interact meets a finished wash and not a running one.
    world.Advance(washer->processTime + 0.1f);
    // The same call now works the other way: the basket is empty and the wash is over, so the load
    // comes back out.
    washer->Interact(data);
    EXPECT_TRUE(basket->clothesCleanVisual->activeSelf());
    dryer->Interact(data);
    EXPECT_TRUE(dryer->progress->activeSelf());
    world.Advance(dryer->processTime + 0.1f);
    // The gauge is read after the drying has ended, so it must keep its last value; the bound of
    // 0.95 leaves room for a last step just short of full.
    EXPECT_GT(dryer->fill->fillAmount(), 0.95f);
    dryer->Interact(data);
    ASSERT_TRUE(wardrobe->CanInteract(data));
    wardrobe->Interact(data);
    EXPECT_TRUE(wardrobe->IsClothesInside());
    EXPECT_FALSE(basket->IsClothesInside());
}

}  // namespace
}  // namespace game

// The owned pets: the corners at start, buying a pet and the refusals, the box carried to the
// bed and unboxed, the purchase kept in the saved game for the next run, and the corners served
// to the pets' graphs.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/Database.h"
#include "game/data/Provider.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"
#include "tests/game/gameplay/interact/pet/OwnedPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using pet_testing::OwnedPetFixture;

// Follows a pet's ownership from the starting set, through purchase, box and bed, to a reload from
// storage. MakePetWorld takes the kinds owned at the start and builds the manager, shop and
// corners the tests read, so saved data has to be in gm->data before it runs. A purchase spends
// money, records the kind, shows its corner and leaves a box in LastPackage. The box then goes
// through the hand to the bed of the same kind, which destroys it and shows the pet. The purchase,
// pickup and unbox steps show whether a purchase quest took notice on the way.
class OwnedPetsTest : public OwnedPetFixture {};

TEST_F(OwnedPetsTest, AtStartOnlyTheAuthoredKindsShowTheirCornersWithThePetOnItsBed) {
    MakePetWorld({PetType::Cat});
    EXPECT_TRUE(cat.group->activeSelf());
    EXPECT_TRUE(Shown(cat.pet));
    // Positions are floats, so the pet's place is compared with the bed's lie point within a
    // tolerance.
    EXPECT_TRUE(engine::VectorMath::Approximately(cat.pet->transform()->position(),
                                                  cat.bed->LiePoint()->position()));
    EXPECT_FALSE(dog.group->activeSelf());
    EXPECT_FALSE(Shown(dog.pet)) << "an unowned pet does not roam the house";
    EXPECT_TRUE(manager->CheckPetTypeOwned(PetType::Cat));
    EXPECT_FALSE(manager->CheckPetTypeOwned(PetType::Dog));
    EXPECT_EQ(PetManager::Instance(), manager);
}

TEST_F(OwnedPetsTest, TheFirstDogIsBoughtBoxedAndASecondDogIsRefused) {
    MakePetWorld({});
    // The player starts with 100, so a price of 40 leaves 60. An assert, because every check below
    // needs the purchase to have gone through.
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Dog, 40));
    EXPECT_EQ(gm->data.user.money, 60);
    EXPECT_TRUE(manager->CheckPetTypeOwned(PetType::Dog));
    EXPECT_TRUE(dog.group->activeSelf()) << "the corner with its bowl and bed";
    EXPECT_FALSE(Shown(dog.pet)) << "the dog waits in its box";
    PetPackage* box = shop->LastPackage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    EXPECT_TRUE(engine::VectorMath::Approximately(box->transform()->position(), {0, 0, 1}));
    EXPECT_EQ(box->CurrentPetType(), PetType::Dog);
    ASSERT_NE(box->CurrentModel(), nullptr);
    // The model hangs under the box's own container, so it moves along when the box is carried.
    EXPECT_EQ(box->CurrentModel()->transform()->parent(), box->modelContainer.get());
    EXPECT_NE(box->CurrentPetModel(), nullptr);
    // HandlePurchaseQuestStart was not called, so the shop has no target kind and the sale leaves
    // the quest step open.
    EXPECT_FALSE(purchaseStep->IsDone()) << "no purchase quest asks for the dog";

    // The 60 left would cover the price of 40, so ownership alone can be the reason for this
    // refusal.
    EXPECT_FALSE(shop->TryPurchasePet(PetType::Dog, 40));
    EXPECT_EQ(gm->data.user.money, 60) << "no money spent";
    // The text is matched letter for letter, so a change to the shop's wording has to be made here
    // too.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Alreay owned the pet!"}));
    EXPECT_EQ(shop->LastPackage(), box) << "no second box";
}

TEST_F(OwnedPetsTest, ShortMoneyIsRefusedAndBuysNothing) {
    MakePetWorld({});
    // A price of 150 against 100 in hand.
    EXPECT_FALSE(shop->TryPurchasePet(PetType::Cat, 150));
    EXPECT_EQ(gm->data.user.money, 100);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Not enough money!"}));
    EXPECT_FALSE(manager->CheckPetTypeOwned(PetType::Cat));
    EXPECT_FALSE(cat.group->activeSelf());
    EXPECT_EQ(shop->LastPackage(), nullptr);
    // The saved list has to stay empty as well: a name left in it would make the pet owned in the
    // next run, though it was never paid for.
    EXPECT_TRUE(gm->data.user.inventoryData.ownedPets.empty());
}

TEST_F(OwnedPetsTest, TheCheckoutFindsThePetShop) {
    // The checkout is made before the world and so exists before the shop does. The link between
    // the two must still be there once MakePetWorld returns.
    auto* checkout = GameObject::Create("Checkout")->AddComponent<ShoppingController>();
    MakePetWorld({});
    EXPECT_EQ(checkout->PetShopping(), shop);
    checkout->TryAddPetToCart(PetType::Cat, 30);
    // The sale has to reach the pet manager through the cart just as a direct purchase does: 100
    // less 30 leaves 70.
    checkout->TryCheckoutCart();
    EXPECT_TRUE(manager->CheckPetTypeOwned(PetType::Cat));
    EXPECT_EQ(gm->data.user.money, 70);
}

TEST_F(OwnedPetsTest, ThePurchaseQuestTargetFollowsItsStartAndEnd) {
    MakePetWorld({PetType::Dog});
    shop->HandlePurchaseQuestStart(Wrapper(PetType::Cat));
    EXPECT_TRUE(shop->CheckIsPurchaseQuestTarget(PetType::Cat));
    EXPECT_FALSE(shop->CheckIsPurchaseQuestTarget(PetType::Dog));
    EXPECT_FALSE(shop->CheckPurchaseQuestTargetClaimed());
    // The cat is the quest's target, so this one sale both closes the purchase step and turns the
    // target to claimed.
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 30));
    EXPECT_TRUE(purchaseStep->IsDone());
    EXPECT_TRUE(shop->CheckPurchaseQuestTargetClaimed());
    shop->HandlePurchaseQuestCompleted();
    EXPECT_FALSE(shop->CheckIsPurchaseQuestTarget(PetType::Cat));
    // With no quest running, None must not count as a match either, even though it stands for no
    // pet.
    EXPECT_FALSE(shop->CheckIsPurchaseQuestTarget(PetType::None));
}

TEST_F(OwnedPetsTest, PickingTheBoxMarksItsStepAndPuttingItDownResetsIt) {
    MakePetWorld({});
    // The quest has to start before the box is picked up, because only the box of the quest's pet
    // marks the pick step.
    shop->HandlePurchaseQuestStart(Wrapper(PetType::Cat));
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 30));
    PetPackage* box = shop->LastPackage();
    EXPECT_FALSE(box->IsCanThrow());
    EXPECT_EQ(box->CarryType(), CarryType::TwoHand);
    Hold(box);
    EXPECT_TRUE(pickupStep->IsDone());
    // Letting go takes the step back, so the quest does not go on as if the box were still in the
    // hands.
    interact->ForceReleaseOnHandItem(false);
    EXPECT_FALSE(pickupStep->IsDone()) << "put down";
    Hold(box);
    EXPECT_TRUE(pickupStep->IsDone()) << "picked up again";
}

TEST_F(OwnedPetsTest, ABoxOfAnotherPetThanTheQuestsMarksNoPickStep) {
    MakePetWorld({});
    // The quest wants a dog while the box holds a cat, so neither the purchase nor the pickup may
    // count for it.
    shop->HandlePurchaseQuestStart(Wrapper(PetType::Dog));
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 30));
    Hold(shop->LastPackage());
    EXPECT_FALSE(pickupStep->IsDone());
}

TEST_F(OwnedPetsTest, OnlyTheBedOfTheBoxsPetUnboxesIt) {
    MakePetWorld({PetType::Dog});
    shop->HandlePurchaseQuestStart(Wrapper(PetType::Cat));
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 30));
    // A Ref turns false once its object is destroyed, which is how the end of the box is checked
    // below. A raw pointer would be left dangling.
    engine::Ref<GameObject> box(shop->LastPackage()->gameObject());
    Hold(shop->LastPackage());
    EXPECT_FALSE(dog.bed->CanInteract(data)) << "the cat's box on the dog's bed";
    // Interact is called although CanInteract said no: it has to refuse by itself and leave both
    // the box and the hidden cat as they were.
    dog.bed->Interact(data);
    EXPECT_TRUE(box);
    EXPECT_FALSE(Shown(cat.pet));

    ASSERT_TRUE(cat.bed->CanInteract(data));
    cat.bed->Interact(data);
    // The destroyed box is looked for only after a frame has run.
    Frame();
    EXPECT_FALSE(box) << "the box is destroyed";
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_TRUE(Shown(cat.pet));
    EXPECT_TRUE(engine::VectorMath::Approximately(cat.pet->transform()->position(),
                                                  cat.bed->LiePoint()->position()));
    EXPECT_TRUE(unboxStep->IsDone());
    // Nothing else in the hands is offered to a bed.
    EXPECT_FALSE(cat.bed->CanInteract(data));
    // The check above had empty hands; this one holds an item that is no pet box. A bed refuses
    // both.
    Hold(MakeItem("Ball", {1, 0.1f, 0}));
    EXPECT_FALSE(cat.bed->CanInteract(data));
}

TEST_F(OwnedPetsTest, APurchaseIsSavedWithItsMoneyAndRestoredInTheNextRun) {
    MakePetWorld({PetType::Dog});
    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 30));
    // Stored at once: what storage holds now is what a restart reads.
    std::optional<GameData> stored = Database::LoadData();
    // The value is read through the optional below, so the test has to stop here if nothing was
    // stored.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user.money, 70);
    // Only the purchase is listed, by the name of its kind. The dog comes from the authored set
    // and is not written to the save.
    EXPECT_EQ(stored->user.inventoryData.ownedPets, (std::vector<std::string>{"Cat"}));

    // The next run: a fresh scene from the same authored starting set, over the stored game.
    for (GameObject* go : {manager->gameObject(), dog.group, cat.group, dog.pet->gameObject(),
                           cat.pet->gameObject(), shop->LastPackage()->gameObject()})
        engine::Object::Destroy(go);
    // A frame lets the old objects go before the second world is built, so that its manager does
    // not meet the first one.
    Frame();
    // The stored data goes in before MakePetWorld, because the manager takes the saved pets over
    // while the world is built.
    gm->data = *stored;
    MakePetWorld({PetType::Dog});
    EXPECT_TRUE(manager->CheckPetTypeOwned(PetType::Dog)) << "the authored set stays";
    EXPECT_TRUE(manager->CheckPetTypeOwned(PetType::Cat)) << "the purchase is added";
    EXPECT_TRUE(cat.group->activeSelf());
    EXPECT_TRUE(Shown(cat.pet)) << "on its bed, no box to carry again";
    EXPECT_EQ(gm->data.user.money, 70);
    // The restored 70 would cover the 30, so the refusal shows that ownership came back, not that
    // money is short.
    EXPECT_FALSE(shop->TryPurchasePet(PetType::Cat, 30)) << "still owned";
    EXPECT_EQ(gm->data.user.money, 70);
}

TEST_F(OwnedPetsTest, ASavedPetOfNoKnownKindIsSkipped) {
    // The unknown name stands first, so the test also shows that reading goes on to the names
    // after it.
    gm->data.user.inventoryData.ownedPets = {"Unicorn", "Cat"};
    MakePetWorld({});
    EXPECT_EQ(manager->OwnedPetTypes(), (std::vector<PetType>{PetType::Cat}));
    // The warning has to carry the unknown name, so that a bad save entry can be found from the
    // log.
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "Unicorn"));
}

TEST_F(OwnedPetsTest, ThePetsGraphsFindEachKindsCorner) {
    MakePetWorld({PetType::Cat});
    // The corners are asked for through the interface the graphs use, and the provider has to
    // answer with the manager itself.
    IPetCorners* corners = Provider<IPetCorners>::Find();
    ASSERT_EQ(corners, manager);
    const PetCornerRecord* record = corners->FindCorner(PetType::Cat);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bed.get(), cat.bed);
    EXPECT_EQ(record->bowl.get(), cat.bowl);
    EXPECT_EQ(record->wanderingPoints.get(), cat.points);
    // A kind without a corner gives null, so callers have to check the record before they use it.
    EXPECT_EQ(corners->FindCorner(PetType::Capybara), nullptr);
    // The cast is checked at run time: a graph sees the bowl only as IGraphPetBowl, so the
    // component in the record has to implement that interface. The bed below is held to the same
    // rule.
    auto* graphBowl = dynamic_cast<IGraphPetBowl*>(record->bowl.get());
    ASSERT_NE(graphBowl, nullptr);
    EXPECT_EQ(graphBowl->StandPoint(), cat.bowl->standPoint.get());
    auto* graphBed = dynamic_cast<IGraphPetBed*>(record->bed.get());
    ASSERT_NE(graphBed, nullptr);
    EXPECT_EQ(graphBed->LiePoint(), cat.bed->liePoint.get());
    EXPECT_EQ(static_cast<IGraphPet*>(cat.pet)->Type(), PetType::Cat);
}

}  // namespace
}  // namespace game

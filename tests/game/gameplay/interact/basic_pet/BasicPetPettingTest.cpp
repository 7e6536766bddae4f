// Petting the pet-house pet: refused while it is hungry, already petted or the player carries
// something; otherwise the graph stops, the player's view moves to the petting anchor with her
// movement off, the pet comes to her, onPet is raised, and 2.2 s later all is given back.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/gameplay/interact/basic_pet/BasicPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using pet_testing::BasicPetFixture;

class BasicPetPettingTest : public BasicPetFixture {
protected:
    void SetUp() override {
        BasicPetFixture::SetUp();
        MakePlayer();
        playerGo->transform()->SetPosition({-2.5f, 0, 2.5f});
        GameObject* anchor = GameObject::Create("PettingAnchor", playerGo);
        anchor->transform()->SetLocalPosition({0, 0.9f, 0.2f});
        movement->cameraTrans = pivot;
        movement->camLocationMap[VCamLocation::PettingDog] = anchor->transform();
        GameObject* home = GameObject::Create("DefaultAnchor", playerGo);
        home->transform()->SetLocalPosition({0, 1.6f, 0});
        movement->camLocationMap[VCamLocation::Default] = home->transform();
        MakePet();
        pet->onPet.AddListener(this, [this] { ++pets; });
        Frame();
    }
    int pets = 0;
};

TEST_F(BasicPetPettingTest, PettingIsRefusedWhileHungryWhilePettedOrWithSomethingInHand) {
    EXPECT_TRUE(pet->CanInteract(data));

    BasicPickableItem* item = MakeItem("Ball", {-2.5f, 0.1f, 3});
    data->SetCarryingItem(item, true);
    EXPECT_FALSE(pet->CanInteract(data));
    data->SetCarryingItem(nullptr, true);
    EXPECT_TRUE(pet->CanInteract(data));

    pet->Interact(data);
    EXPECT_TRUE(pet->IsPetting());
    EXPECT_FALSE(pet->CanInteract(data));
    pet->Interact(data);  // no second petting on top
    Run(2.5f);
    EXPECT_EQ(pets, 1);
    EXPECT_TRUE(pet->CanInteract(data));

    eating->minHungerRate = eating->maxHungerRate = 50;
    eating->ResetSatiety();
    Run(2.1f);
    ASSERT_TRUE(pet->IsHungry());
    EXPECT_FALSE(pet->CanInteract(data));
    pet->Interact(data);
    EXPECT_FALSE(pet->IsPetting());
}

TEST_F(BasicPetPettingTest, PettingStopsTheGraphHoldsThePlayerAndGivesAllBackAfterward) {
    pet->Interact(data);
    EXPECT_FALSE(pet->behaviorAgent->enabled());
    EXPECT_FALSE(movement->CanMove());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::PettingDog);
    Run(0.3f);
    const Vector3 standAt = playerGo->transform()->TransformPoint(pet->standOffset);
    EXPECT_LT(glm::distance(PetAt(), standAt), 0.05f);
    const Vector3 toPlayer = playerGo->transform()->position() - PetAt();
    EXPECT_GT(
        glm::dot(glm::normalize(Vector3(toPlayer.x, 0, toPlayer.z)), pet->transform()->forward()),
        0.95f);
    EXPECT_EQ(pets, 1);

    Run(1.8f);
    EXPECT_TRUE(pet->IsPetting());
    Run(0.3f);
    EXPECT_FALSE(pet->IsPetting());
    EXPECT_TRUE(pet->behaviorAgent->enabled());
    EXPECT_TRUE(movement->CanMove());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
}

}  // namespace
}  // namespace game

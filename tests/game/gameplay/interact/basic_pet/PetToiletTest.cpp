// The pet-house pet's nature calls: enough meals and the drawn delay make it need the toilet; it
// relieves itself the drawn count plus one times, leaving a urine stain or a poop at its points;
// a minimum eat count of 0 still waits for a meal and never loops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "tests/game/gameplay/interact/basic_pet/BasicPetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using pet_testing::BasicPetFixture;

float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class PetToiletTest : public BasicPetFixture {
protected:
    void SetUp() override {
        BasicPetFixture::SetUp();
        MakePet();
        toilet->minDelay = toilet->maxDelay = 1;
        GameObject* stainTemplate = GameObject::Create("UrineStain");
        stainTemplate->SetActive(false);
        toilet->peeStainPrefab = stainTemplate->AddComponent<Stain>();
        poopTemplate = GameObject::Create("DogPoop");
        poopTemplate->SetActive(false);
        toilet->poopPrefab = poopTemplate;
        GameObject* peeAt = GameObject::Create("PeePoint", pet->gameObject());
        peeAt->transform()->SetLocalPosition({0, 0, -0.4f});
        toilet->peePoint = peeAt->transform();
        GameObject* poopAt = GameObject::Create("DefecatePoint", pet->gameObject());
        poopAt->transform()->SetLocalPosition({0, 0, -0.5f});
        toilet->defecatePoint = poopAt->transform();
    }

    // Answers every call the graph would see for `seconds`; returns how many.
    int Reliefs(float seconds) {
        int reliefs = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (!toilet->IsAnsweringNatureCall() && pet->NeedToilet()) {
                pet->AnswerNatureCall();
                ++reliefs;
            }
            world.Step(1.0f / 60);
        }
        return reliefs;
    }
    // The active copies named `name` (the templates stay inactive).
    static std::vector<GameObject*> Copies(const std::string& name) {
        std::vector<GameObject*> found;
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name() == name) found.push_back(t->gameObject());
        return found;
    }
    int Leftovers() {
        return static_cast<int>(Copies("UrineStain").size() + Copies("DogPoop").size());
    }

    GameObject* poopTemplate = nullptr;
};

TEST_F(PetToiletTest, AfterTheSecondMealItRelievesItselfTheDrawnCountPlusOneTimes) {
    struct Case {
        int minCount;
        int maxCount;
        int reliefs;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}}) {
        SCOPED_TRACE(c.reliefs);
        toilet->minEatCount = 2;
        toilet->minToiletCount = c.minCount;
        toilet->maxToiletCount = c.maxCount;
        toilet->OnPetEat();
        EXPECT_EQ(Reliefs(5), 0);  // one meal is not enough
        toilet->OnPetEat();
        EXPECT_FALSE(pet->NeedToilet());  // not before the delay
        EXPECT_EQ(Reliefs(10), c.reliefs);
        EXPECT_EQ(toilet->EatCount(), 0);
        EXPECT_EQ(Reliefs(10), 0);  // then only after further meals
    }
}

TEST_F(PetToiletTest, AMinimumEatCountOfZeroWaitsForAMealAndDoesNotLoop) {
    toilet->minEatCount = 0;
    toilet->minToiletCount = 0;
    toilet->maxToiletCount = 1;
    EXPECT_FALSE(pet->NeedToilet());
    EXPECT_EQ(Reliefs(10), 0);
    toilet->OnPetEat();
    EXPECT_EQ(Reliefs(30), 1);
    EXPECT_FALSE(pet->NeedToilet());
}

TEST_F(PetToiletTest, PeeingLeavesAStainAndDefecatingAPoopAtTheirPointsOneCallAtATime) {
    toilet->Pee();
    EXPECT_TRUE(pet->IsAnsweringNatureCall());
    toilet->Defecate();  // ignored while answering
    ASSERT_TRUE(RunUntil([&] { return !pet->IsAnsweringNatureCall(); }, 2));
    EXPECT_EQ(Leftovers(), 1);
    ASSERT_EQ(Copies("UrineStain").size(), 1u);
    Stain* stain = Copies("UrineStain")[0]->GetComponent<Stain>();
    ASSERT_NE(stain, nullptr);
    // Where the point was when it peed (the agent may settle the pet on the mesh since).
    EXPECT_LT(Flat(stain->transform()->position(), toilet->peePoint->position()), 0.01f);

    toilet->Defecate();
    ASSERT_TRUE(RunUntil([&] { return !pet->IsAnsweringNatureCall(); }, 2));
    EXPECT_EQ(Leftovers(), 2);
    ASSERT_EQ(Copies("DogPoop").size(), 1u);
    GameObject* poop = Copies("DogPoop")[0];
    EXPECT_LT(Flat(poop->transform()->position(), toilet->defecatePoint->position()), 0.01f);
}

}  // namespace
}  // namespace game

/*
 * Checks when a cooking ingredient marks its pick steps and when an egg or tomato bursts into a
 * stain. Releasing an item by Throw leaves it able to burst on the floor or a wall, while Drop
 * does not. Most tests call OnCollisionEnter by hand with a built hit, so the layer, point and
 * normal are exact; the last one lets the physics make the contact. Bursts are counted through the
 * stains in the scene, and a burst item also goes back under its come-back root.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"

namespace game {
namespace {

using cooking_testing::CookingFixture;
using cooking_testing::kGroundLayer;
using cooking_testing::kWallLayer;
using engine::GameObject;
using engine::Vector3;

class IngredientTest : public CookingFixture {
protected:
    // A surface of a layer to hit.
    engine::Collider* Surface(const std::string& name, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        return go->AddComponent<engine::BoxCollider>();
    }
    // A hit at `point` with the surface's normal `normal`.
    static engine::Collision Hit(engine::Collider* other, Vector3 point, Vector3 normal) {
        // A single contact, so the burst has just one point and one normal from which to place its
        // stain.
        engine::ContactPoint contact;
        contact.point = point;
        contact.normal = normal;
        return engine::Collision(other, {contact}, {0, -2, 0}, {0, 1, 0});
    }
    // Counts over the whole scene, not per item, so a test that hits several surfaces compares the
    // count before and after.
    int Stains() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Stain").size()); }
    template <class T>
    T* Breakable(const std::string& id) {
        T* item = MakeIngredient<T>(id);
        GameObject* stain = Template("templates/cooking/Stain.json");
        // The branch not taken is dropped for each T, so a type needs only its own stain field. A
        // T other than EggIngredient must have `tomatoStain`.
        if constexpr (std::is_same_v<T, EggIngredient>)
            item->eggStain = stain;
        else
            item->tomatoStain = stain;
        return item;
    }
};

TEST_F(IngredientTest, PickingMarksThePickStepsAndPuttingDownResetsThem) {
    auto* tomato = MakeIngredient<StainableIngredient>("tomato");
    tomato->pickIngredientStepConfig = Step("pickIngredient");
    auto* egg = MakeIngredient<EggIngredient>("egg");
    // Both items share this step, so the tomato has to be dropped, and the step seen reset, before
    // the egg is picked; otherwise the egg's own mark could not be told from the tomato's.
    egg->pickIngredientStepConfig = Step("pickIngredient");
    egg->secondPickStep = Step("secondPick");

    tomato->Pick(rightHand);
    EXPECT_TRUE(Step("pickIngredient")->IsDone());
    EXPECT_FALSE(Step("secondPick")->IsDone());
    tomato->Drop();
    EXPECT_FALSE(Step("pickIngredient")->IsDone());
    egg->Pick(rightHand);
    EXPECT_TRUE(Step("pickIngredient")->IsDone());
    EXPECT_TRUE(Step("secondPick")->IsDone());
    egg->Drop();
    EXPECT_FALSE(Step("pickIngredient")->IsDone());
    EXPECT_FALSE(Step("secondPick")->IsDone());
}

TEST_F(IngredientTest, AThrownEggOrTomatoBurstsOnlyOnTheFloorOrAWall) {
    // A row bursts only when the item was thrown and the layer is the ground or a wall; either
    // condition alone is not enough.
    struct Case {
        const char* name;
        bool egg;
        bool thrown;
        int layer;
        bool bursts;
    };
    const Case cases[] = {
        {"egg on the floor", true, true, kGroundLayer, true},
        {"egg on a wall", true, true, kWallLayer, true},
        {"egg on a table", true, true, interact_testing::kDefaultLayer, false},
        {"egg never thrown", true, false, kGroundLayer, false},
        {"tomato on the floor", false, true, kGroundLayer, true},
        {"tomato on a wall", false, true, kWallLayer, true},
        {"tomato on a table", false, true, interact_testing::kDefaultLayer, false},
        {"tomato never thrown", false, false, kGroundLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both arms the base pointer type, so the steps below treat eggs and
        // tomatoes alike.
        BasicCookingIngredient* item =
            c.egg ? static_cast<BasicCookingIngredient*>(Breakable<EggIngredient>("egg"))
                  : Breakable<StainableIngredient>("tomato");
        item->Pick(rightHand);
        if (c.thrown)
            item->Throw(throwPoint);
        else
            item->Drop();
        // Earlier rows add stains to the same scene, so only the difference tells what this hit
        // did.
        const int before = Stains();
        item->OnCollisionEnter(Hit(Surface("Surface", c.layer), {0.5f, 0, 1}, {0, 1, 0}));
        EXPECT_EQ(Stains() - before, c.bursts ? 1 : 0);
        // Checked both ways: a burst item must be under its root, and one that stayed whole must
        // not be.
        EXPECT_EQ(item->transform()->parent() == item->AutoComeBackRoot()->Root(), c.bursts);
    }
}

TEST_F(IngredientTest, AnEggThatHitsATableFirstStaysWholeUntilTheFloor) {
    auto* egg = Breakable<EggIngredient>("egg");
    egg->Pick(rightHand);
    egg->Throw(throwPoint);
    const int before = Stains();
    egg->OnCollisionEnter(
        Hit(Surface("Table", interact_testing::kDefaultLayer), {0, 1, 1}, {0, 1, 0}));
    EXPECT_EQ(Stains(), before);
    // The table hit does not use up the throw, so a later wall or floor still breaks the egg.
    EXPECT_TRUE(egg->CanCrumble());
    // The normal points along -Z rather than up, so a stain left unturned would fail the rotation
    // check below.
    egg->OnCollisionEnter(Hit(Surface("Wall", kWallLayer), {0, 1, 4}, {0, 0, -1}));
    ASSERT_EQ(Stains(), before + 1);
    EXPECT_FALSE(egg->CanCrumble());
    GameObject* stain = nullptr;
    // Finds the stain by its place, within 1e-5 of the hit point, which checks the position at the
    // same time.
    for (GameObject* each : GameObject::FindGameObjectsWithTag("Stain"))
        if (glm::distance(each->transform()->position(), Vector3(0, 1, 4)) < 1e-5f) stain = each;
    ASSERT_NE(stain, nullptr);  // where the egg hit
    const Vector3 up = stain->transform()->rotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::distance(up, Vector3(0, 0, -1)), 0, 1e-5);  // turned to the wall's normal
    // The burst cleared the crumble flag, so even a floor hit leaves no second stain.
    egg->OnCollisionEnter(Hit(Surface("Floor", kGroundLayer), {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(Stains(), before + 1);  // once
}

TEST_F(IngredientTest, EachIngredientKeepsItsOwnCrumbleFlag) {
    auto* egg = Breakable<EggIngredient>("egg");
    auto* tomato = Breakable<StainableIngredient>("tomato");
    egg->Pick(rightHand);
    egg->Throw(throwPoint);
    // The tomato is released after the egg was thrown. With a shared flag, this drop would clear
    // the egg's, or the throw would let the tomato burst.
    tomato->Pick(rightHand);
    tomato->Drop();
    EXPECT_TRUE(egg->CanCrumble());
    EXPECT_FALSE(tomato->CanCrumble());
    const int before = Stains();
    tomato->OnCollisionEnter(Hit(Surface("Floor", kGroundLayer), {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(Stains(), before);
    egg->OnCollisionEnter(Hit(Surface("Floor", kGroundLayer), {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(Stains(), before + 1);
}

TEST_F(IngredientTest, AnEggDroppedOnTheFloorNeverBurstsAndAThrownOneDoes) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    // The box is 1 high and centred at -0.45, so its top lies at -0.45 + 0.5 = 0.05.
    ground->transform()->SetPosition({0, -0.45f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    auto* dropped = Breakable<EggIngredient>("egg");
    dropped->Pick(rightHand);
    dropped->Drop();
    world.Advance(2, 1.0f / 60);
    // Nothing has burst yet in this test, so the totals can be checked directly. Zero also shows
    // that the stain template itself is not counted.
    EXPECT_EQ(Stains(), 0);
    auto* thrown = Breakable<EggIngredient>("egg");
    thrown->Pick(rightHand);
    thrown->Throw(throwPoint);
    world.Advance(2, 1.0f / 60);
    EXPECT_EQ(Stains(), 1);
    EXPECT_EQ(thrown->transform()->parent(), thrown->AutoComeBackRoot()->Root());
}

}  // namespace
}  // namespace game

// The family and the pets as the player meets them in the shipped house: each stands in its
// room (the owned pets on their beds once bought, the pet-house dog at its house once unlocked)
// with its animator running, dressed and proportioned as itself, and a walk swings its legs in
// turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Renderer.h"
#include "game/gameplay/animation/FatherAnimation.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/animation/SisterAnimation.h"
#include "game/gameplay/figures/FigureLocomotion.h"
#include "game/gameplay/interact/basic_pet/BasicPet.h"
#include "game/gameplay/interact/basic_pet/PetHouse.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/gameplay/interact/interact_items/pet/PetBed.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelNpcManager.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

// The baby lies in its cradle, created there by the cradle at the start.
constexpr const char* kBaby = "BabyRoom/Cradle/BabyPoint/Baby/Model/Figure";
// The owned pets, and the dog the pet house spawns once unlocked.
constexpr const char* kCat = "Pets/PetHome/Cat";
constexpr const char* kDog = "Pets/PetHome/Dog";
constexpr const char* kCapybara = "Pets/PetHome/Capybara";
constexpr const char* kHouseDog = "HouseDog";
constexpr game::PetType kOwnedKinds[] = {game::PetType::Cat, game::PetType::Dog,
                                         game::PetType::Capybara};

// Signed local angle of a joint about one axis, in degrees (-180..180).
float Angle(const engine::Transform* joint, int axis) {
    const engine::Vector3 e = engine::QuaternionMath::EulerAngles(joint->localRotation());
    return engine::Mathf::DeltaAngle(0, e[axis]);
}

class ShippedFiguresTest : public lumora::testing::ShippedWorldTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ShippedFiguresTest() : ShippedWorldTest("figures") {}

    void SetUp() override {
        ShippedWorldTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Gameplay"));
        world->Step(kFrame);
        // The father and the sister come from the scene's spawner, as the first level loads.
        auto level = world->content().Load<game::LevelConfig>("config/levels/Level1.json#level");
        ASSERT_TRUE(level.ok()) << level.ErrorText();
        engine::GameObject* spawner = engine::GameObject::Find("Family/LevelNpcManager");
        ASSERT_NE(spawner, nullptr);
        spawner->GetComponent<game::LevelNpcManager>()->Init(level.value.get());
        // The pets as a player who has bought all three and unlocked the pet house meets them.
        game::PetManager* pets = game::PetManager::Instance();
        ASSERT_NE(pets, nullptr);
        for (game::PetType kind : kOwnedKinds)
            pets->EnvSetup()->EnablePetGroup(kind, false);
        engine::GameObject* house = engine::GameObject::Find("Pets/PetHouse");
        ASSERT_NE(house, nullptr);
        petHouse = house->GetComponent<game::PetHouse>();
        ASSERT_NE(petHouse, nullptr);
        petHouse->Unlock();
        ASSERT_NE(petHouse->Pet(), nullptr);
        // They stand still for the figure checks instead of wandering off.
        for (game::BaseNPC* npc : engine::Object::FindObjectsOfType<game::BaseNPC>())
            npc->DisableGraphBehavior();
        world->Step(kFrame);
    }

    // Where a pet is found at the start: on its bed's lie point, or at its house's spawn point.
    engine::Vector3 PetPlace(game::PetType kind) const {
        game::PetEnvironmentSetup::EnvData env;
        if (!game::PetManager::Instance()->EnvSetup()->TryGetPetEnvData(kind, env) || !env.bed)
            return {};
        return env.bed->LiePoint()->position();
    }

    game::PetHouse* petHouse = nullptr;

    static engine::Transform* Joint(const char* figure, const char* path) {
        engine::GameObject* go = engine::GameObject::Find(figure);
        return go ? go->transform()->Find(path) : nullptr;
    }

    static bool Shown(const char* figure, const char* path) {
        engine::Transform* t = Joint(figure, path);
        return t && t->gameObject()->activeInHierarchy();
    }

    static std::string MaterialOf(const char* figure, const char* path) {
        engine::Transform* t = Joint(figure, path);
        auto* r = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        if (!r || r->materialAssets().empty() || !r->materialAssets()[0]) return {};
        return r->materialAssets()[0]->path();
    }

    // Walks the figure straight ahead at `speed` for `seconds`, recording two joints' angle
    // about X every frame.
    void Walk(const char* figure, const char* left, const char* right, float speed, float seconds,
              std::vector<float>& l, std::vector<float>& r) {
        engine::Transform* body = engine::GameObject::Find(figure)->transform();
        engine::Transform* jl = body->Find(left);
        engine::Transform* jr = body->Find(right);
        ASSERT_NE(jl, nullptr);
        ASSERT_NE(jr, nullptr);
        for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
            body->SetPosition(body->position() + body->forward() * (speed * kFrame));
            world->Step(kFrame);
            l.push_back(Angle(jl, 0));
            r.push_back(Angle(jr, 0));
        }
    }
};

TEST_F(ShippedFiguresTest, EveryoneStandsInTheirPlaceWithTheirAnimatorRunning) {
    const struct {
        const char* path;
        const char* controller;
        engine::Vector3 near;  // a point of the room or corner they belong to
    } figures[] = {
        {"Family/Father", "Figure", {-7.3f, 0, 1.9f}},
        {"Family/Sister", "Figure", {4.3f, 0, 9.5f}},
        {kBaby, "Figure", {6.4f, 0.36f, 14.2f}},
        {kCat, "Pet", PetPlace(game::PetType::Cat)},
        {kDog, "Pet", PetPlace(game::PetType::Dog)},
        {kCapybara, "Pet", PetPlace(game::PetType::Capybara)},
        {kHouseDog, "Pet", petHouse->petSpawn->position()},
    };
    world->Advance(2.0f, kFrame);
    for (const auto& f : figures) {
        SCOPED_TRACE(f.path);
        engine::GameObject* go = engine::GameObject::Find(f.path);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_LT(glm::distance(go->transform()->position(), f.near), 0.5f);
        auto* animator = go->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->isActiveAndEnabled());
        ASSERT_TRUE(animator->hasController());
        EXPECT_EQ(animator->controller()->name, f.controller);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        EXPECT_GE(animator->pose().jointCount(), 5) << "the idle poses the body and the head";
        EXPECT_NE(go->GetComponent<game::FigureLocomotion>(), nullptr);
    }
    EXPECT_NE(engine::GameObject::Find("Family/Father")->GetComponent<game::FatherAnimation>(),
              nullptr);
    EXPECT_NE(engine::GameObject::Find("Family/Sister")->GetComponent<game::SisterAnimation>(),
              nullptr);
    EXPECT_EQ(engine::GameObject::Find(kHouseDog), petHouse->Pet()->gameObject());
    for (const char* pet : {kCat, kDog, kCapybara, kHouseDog}) {
        auto* anim = engine::GameObject::Find(pet)->GetComponent<game::PetAnimation>();
        ASSERT_NE(anim, nullptr) << pet;
        EXPECT_EQ(anim->actionsAnims.size(), 2u) << pet;
    }
}

TEST_F(ShippedFiguresTest, EachVariantWearsItsOwnLookAndProportions) {
    // Hair, skirt and ears: what each one wears of the shared parts.
    const char* head = "Hips/Spine/Neck/Head/";
    EXPECT_TRUE(Shown("Family/Father", (std::string(head) + "HairShort").c_str()));
    EXPECT_FALSE(Shown("Family/Father", (std::string(head) + "HairLong").c_str()));
    EXPECT_FALSE(Shown("Family/Father", "Hips/Skirt"));
    EXPECT_TRUE(Shown("Family/Sister", (std::string(head) + "HairLong").c_str()));
    EXPECT_FALSE(Shown("Family/Sister", (std::string(head) + "HairShort").c_str()));
    EXPECT_TRUE(Shown("Family/Sister", "Hips/Skirt"));
    // The baby's own hair, moved under the figure's head, stands in for the figure's tuft.
    EXPECT_FALSE(Shown(kBaby, (std::string(head) + "HairTuft").c_str()));
    EXPECT_TRUE(Shown(kBaby, (std::string(head) + "Hair").c_str()));
    // The pets: each a body, a head and four legs, with its own ears, snout, tail and collar.
    const struct {
        const char* pet;
        const char* ears;
        const char* otherEars;
        const char* snout;
        bool tail;
        bool collar;
    } pets[] = {
        {kCat, "EarsPointy", "EarsFloppy", "SnoutShort", true, false},
        {kDog, "EarsFloppy", "EarsPointy", "SnoutLong", true, true},
        {kCapybara, "EarsPointy", "EarsFloppy", "SnoutShort", false, false},
        {kHouseDog, "EarsPointy", "EarsFloppy", "SnoutLong", true, true},
    };
    const std::string petHead = "Body/Neck/Head/";
    for (const auto& p : pets) {
        SCOPED_TRACE(p.pet);
        for (const char* part : {"Body/Torso", "Body/Neck/Head/Skull", "Body/LegFL", "Body/LegFR",
                                 "Body/LegBL", "Body/LegBR", "Body/Neck/Head/EyeL"})
            EXPECT_TRUE(Shown(p.pet, part)) << part;
        EXPECT_TRUE(Shown(p.pet, (petHead + p.ears).c_str()));
        EXPECT_FALSE(Shown(p.pet, (petHead + p.otherEars).c_str()));
        EXPECT_TRUE(Shown(p.pet, (petHead + p.snout).c_str()));
        EXPECT_EQ(Shown(p.pet, "Body/Tail"), p.tail);
        EXPECT_EQ(Shown(p.pet, "Body/Neck/Collar"), p.collar);
    }

    // The father and the sister wear their outfits.
    EXPECT_EQ(MaterialOf("Family/Sister", "Hips/Spine/Torso"),
              "rendering/Outfits.json#sisterTshirt");
    EXPECT_EQ(MaterialOf("Family/Father", "Hips/Spine/Torso"), "rendering/Outfits.json#dadShirt");
    EXPECT_EQ(MaterialOf(kBaby, "Hips/HipL/KneeL/FootL/ShoeL"),
              "rendering/Characters.json#babySocks");
    // Each pet in its own coat.
    EXPECT_EQ(MaterialOf(kDog, "Body/Torso"), "rendering/Characters.json#dogFur");
    EXPECT_EQ(MaterialOf(kCat, "Body/Torso"), "rendering/Characters.json#catFur");
    EXPECT_EQ(MaterialOf(kCapybara, "Body/Torso"), "rendering/Pets.json#capybaraFur");
    EXPECT_EQ(MaterialOf(kHouseDog, "Body/Torso"), "rendering/PetHouse.json#dogCoat");
    EXPECT_EQ(MaterialOf(kHouseDog, "Body/Neck/Collar"), "rendering/PetHouse.json#collarBlue");

    // Standing, the feet are on the ground whatever the legs' length; the child is smaller than
    // her father, and the baby's head is a bigger share of her than his.
    auto top = [](const char* figure) {
        engine::Transform* root = engine::GameObject::Find(figure)->transform();
        engine::Transform* skull = root->Find("Hips/Spine/Neck/Head/Skull");
        return skull->position().y + 0.5f * skull->lossyScale().y - root->position().y;
    };
    auto sole = [](const char* figure) {
        engine::Transform* root = engine::GameObject::Find(figure)->transform();
        engine::Transform* shoe = root->Find("Hips/HipL/KneeL/FootL/ShoeL");
        return shoe->position().y - 0.5f * shoe->lossyScale().z - root->position().y;
    };
    EXPECT_NEAR(sole("Family/Father"), 0, 0.02f);
    EXPECT_NEAR(sole("Family/Sister"), 0, 0.02f);
    const float father = top("Family/Father");
    const float sister = top("Family/Sister");
    EXPECT_GT(father, 1.65f);
    EXPECT_LT(father, 1.9f);
    EXPECT_LT(sister, 0.8f * father);
    EXPECT_GT(sister, 1.1f);
    auto headShare = [](const char* figure) {
        engine::Transform* root = engine::GameObject::Find(figure)->transform();
        return root->Find("Hips/Spine/Neck/Head/Skull")->lossyScale().y / root->lossyScale().y;
    };
    EXPECT_GT(headShare(kBaby), 1.5f * headShare("Family/Father"));
}

TEST_F(ShippedFiguresTest, WalkingSwingsTheLegsInTurnAndStandingStillStopsThem) {
    struct Case {
        const char* figure;
        const char* left;
        const char* right;
        float speed;
    } cases[] = {
        {"Family/Father", "Hips/HipL", "Hips/HipR", 1.2f},
        {"Family/Sister", "Hips/HipL/KneeL", "Hips/HipR/KneeR", 1.0f},
        {kDog, "Body/LegFL", "Body/LegFR", 1.2f},
        {kHouseDog, "Body/LegFL", "Body/LegFR", 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        auto* animator = engine::GameObject::Find(c.figure)->GetComponent<engine::Animator>();
        std::vector<float> l, r;
        Walk(c.figure, c.left, c.right, c.speed, 1.5f, l, r);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
        EXPECT_NEAR(animator->GetFloat("Speed"), c.speed, 0.1f);
        // The last second: each leg swings, and the two swing opposite ways.
        l.erase(l.begin(), l.end() - 60);
        r.erase(r.begin(), r.end() - 60);
        const auto [lMin, lMax] = std::minmax_element(l.begin(), l.end());
        const auto [rMin, rMax] = std::minmax_element(r.begin(), r.end());
        EXPECT_GT(*lMax - *lMin, 25);
        EXPECT_GT(*rMax - *rMin, 25);
        double meanL = 0, meanR = 0;
        for (std::size_t i = 0; i < l.size(); ++i) {
            meanL += l[i];
            meanR += r[i];
        }
        meanL /= l.size();
        meanR /= r.size();
        double covariance = 0;
        for (std::size_t i = 0; i < l.size(); ++i)
            covariance += (l[i] - meanL) * (r[i] - meanR);
        EXPECT_LT(covariance, 0) << "the legs move together";

        // Standing again, the walk fades and the legs come back under the body.
        std::vector<float> still, stillR;
        Walk(c.figure, c.left, c.right, 0, 1.0f, still, stillR);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        EXPECT_LT(std::fabs(still.back() - still[still.size() - 2]), 0.5f);
    }
}

TEST_F(ShippedFiguresTest, TheIdleTurnsTheHeadAndTheWaveRaisesTheArm) {
    engine::Transform* neck = Joint("Family/Father", "Hips/Spine/Neck");
    ASSERT_NE(neck, nullptr);
    float minYaw = 1e9f, maxYaw = -1e9f;
    for (int f = 0; f < 240; ++f) {
        world->Step(kFrame);
        minYaw = std::min(minYaw, Angle(neck, 1));
        maxYaw = std::max(maxYaw, Angle(neck, 1));
    }
    EXPECT_GT(maxYaw - minYaw, 15);

    auto* father = engine::GameObject::Find("Family/Father")->GetComponent<game::FatherAnimation>();
    engine::Transform* hand = Joint("Family/Father", "Hips/Spine/ShoulderR/ElbowR/HandR");
    engine::Transform* shoulder = Joint("Family/Father", "Hips/Spine/ShoulderR");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(hand->position().y, shoulder->position().y);
    father->Waving();
    world->Advance(0.6f, kFrame);
    EXPECT_GT(hand->position().y, shoulder->position().y + 0.2f) << "the hand is up, waving";
    father->EndAction();
    world->Advance(0.6f, kFrame);
    EXPECT_LT(hand->position().y, shoulder->position().y);
}

}  // namespace

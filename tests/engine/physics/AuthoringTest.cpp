// Authored fields of the physics components: the names content uses, read through the setters.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Fields.h"

namespace engine::physics_test {
namespace {

// Feeds JSON to Fields::Read on live components and checks what the getters and physics queries
// report afterwards. A value that a setter corrects or refuses is no read error, while an unknown
// field name is. Fields::Write is checked in the other direction, on a box whose size was set in
// code.
TEST(PhysicsAuthoring, CollidersAndBodiesReadTheirFieldsThroughTheirChecks) {
    testing::TestWorld world;
    GameObject* go = GameObject::Create("Ball");
    auto* sphere = go->AddComponent<SphereCollider>();
    auto errors = Fields::Read(Json::parse(R"({"radius": -2, "isTrigger": true,
        "center": [0, 1, 0], "material": {"bounciness": 0.8, "bounceCombine": "Maximum"}})"),
                               *sphere, nullptr, true);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(sphere->radius(), 2);  // the setter keeps radii positive
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_EQ(sphere->center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(sphere->material().bounciness, 0.8f);
    EXPECT_EQ(sphere->material().bounceCombine, PhysicMaterialCombine::Maximum);
    // The sphere's centre is at y 1 and its radius is 2, so it reaches up to y 3 and contains the
    // probe at 2.9.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 2.9f, 0), 0.05f));  // rebuilt with the new radius

    auto* rb = go->AddComponent<Rigidbody>();
    errors = Fields::Read(Json::parse(R"({"mass": 0, "drag": 0.5, "isKinematic": true,
        "constraints": 112})"),
                          *rb, nullptr, true);
    EXPECT_TRUE(errors.empty());
    // The mass stays at 1 and the error list stays empty, so content with a bad mass still loads.
    EXPECT_FLOAT_EQ(rb->mass(), 1);  // refused
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);

    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    box->SetSize(Vector3(1, 2, 3));
    Json written = Fields::Write(*box);
    EXPECT_EQ(written["size"], Json::parse("[1, 2, 3]"));
    EXPECT_FALSE(Fields::Read(Json::parse(R"({"sise": [1, 1, 1]})"), *box, nullptr, true).empty());
}

}  // namespace
}  // namespace engine::physics_test

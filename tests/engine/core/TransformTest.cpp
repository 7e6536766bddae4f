#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(TransformTest, EulerAnglesRoundTripAndTurnLeftHanded) {
    Transform* t = GameObject::Create("A")->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    t->SetEulerAngles({90, 0, 0});
    ExpectNear(t->forward(), {0, -1, 0});
    t->SetEulerAngles({0, 0, 90});
    ExpectNear(t->up(), {-1, 0, 0});
    t->SetEulerAngles({30, 200, 10});
    ExpectNear(t->eulerAngles(), {30, 200, 10}, 1e-3f);
    t->SetEulerAngles({-30, -90, 0});
    ExpectNear(t->eulerAngles(), {330, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* child = GameObject::Create("C", parent->gameObject())->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    const Vector4 m = child->localToWorldMatrix() * Vector4(0, 0, 0, 1);
    ExpectNear({m.x, m.y, m.z}, {12, 0, 0});

    child->SetPosition({10, 5, 0});
    ExpectNear(child->localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPose) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 45, 0});
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition({5, 0, 0});
    a->SetParent(parent, true);
    ExpectNear(a->position(), {5, 0, 0});
    ExpectNear(a->forward(), {0, 0, 1});

    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition({5, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), {5, 0, 0});
    ExpectNear(b->position(), parent->TransformPoint({5, 0, 0}));
}

TEST_F(TransformTest, LookAtRotateTranslate) {
    Transform* t = GameObject::Create("A")->transform();
    t->LookAt(Vector3(3, 0, 0));
    ExpectNear(t->forward(), {1, 0, 0});
    t->LookAt(Vector3(0, 0, 0));  // at its own position: unchanged
    ExpectNear(t->forward(), {1, 0, 0});

    t->SetRotation(QuaternionMath::identity());
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->Rotate(Vector3(0, 1, 0), -90, Space::World);
    ExpectNear(t->forward(), {0, 0, 1});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t->position(), {2, 0, -2});
}

}  // namespace

/*
 * Checks how transforms combine local values into world poses, first against numbers worked out by
 * hand and then against a second computation that uses no cache. The early tests cover angles,
 * parents, reparenting and the moving calls. The last one builds a small hierarchy for each case,
 * fills the caches by reading them, makes one change and compares the poses with FromScratch and
 * the change counts with the expected movers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

// Compares component by component. The default tolerance takes up rounding from sines and cosines;
// angles in degrees are checked with a wider one.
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
    // A yaw of 90 takes forward from +z to +x and right from +x to -z.
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    // A positive pitch looks down: forward ends at -y.
    t->SetEulerAngles({90, 0, 0});
    ExpectNear(t->forward(), {0, -1, 0});
    t->SetEulerAngles({0, 0, 90});
    ExpectNear(t->up(), {-1, 0, 0});
    t->SetEulerAngles({30, 200, 10});
    ExpectNear(t->eulerAngles(), {30, 200, 10}, 1e-3f);
    // Angles are read back in the range from 0 to 360, so -30 returns as 330 and -90 as 270.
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
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), the yaw of 90
    // makes it (2, 0, 0), and the parent's position gives (12, 0, 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
    // A direction takes only the rotation, so its length stays 1. TransformVector below applies
    // the scale as well and gives 2; neither adds the position.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    // With w at 1 the matrix applies its translation, so the child's origin must land on its world
    // position.
    const Vector4 m = child->localToWorldMatrix() * Vector4(0, 0, 0, 1);
    ExpectNear({m.x, m.y, m.z}, {12, 0, 0});

    // Setting a world position works backwards through the parent: the offset is (0, 5, 0), the
    // yaw about y leaves it alone, and dividing by the scale of 2 gives 2.5.
    child->SetPosition({10, 5, 0});
    ExpectNear(child->localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPose) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 45, 0});
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition({5, 0, 0});
    // Keeping the world pose means new local values are worked out, so forward stays +z although
    // the parent is turned by 45.
    a->SetParent(parent, true);
    ExpectNear(a->position(), {5, 0, 0});
    ExpectNear(a->forward(), {0, 0, 1});

    Transform* b = GameObject::Create("B")->transform();
    b->SetPosition({5, 0, 0});
    // Here the local values stay as they are, so the object jumps to where the parent's pose puts
    // (5, 0, 0).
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

    // Starts again from facing +z, so the turns that follow can be traced.
    t->SetRotation(QuaternionMath::identity());
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    // World space ignores the object's own rotation, so z grows by 2 even though forward is +x.
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    // Takes back the earlier turn of 90, so forward is +z again.
    t->Rotate(Vector3(0, 1, 0), -90, Space::World);
    ExpectNear(t->forward(), {0, 0, 1});
    // Swings the position (2, 0, 2) about the origin: the old z becomes x and the old x becomes
    // -z, which gives (2, 0, -2).
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t->position(), {2, 0, -2});
}

// The world pose worked out from the local values alone, without any cache.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Matrix4x4 matrix;
};

// Starts with the local values and wraps them in each parent up to the root. It reads no world
// value, so a stale cache in Transform cannot leak into the expected pose. For a root the first
// loop does not run, and local is world.
Pose FromScratch(const Transform* t) {
    // The matrix starts as identity, unlike the other fields, because the second loop begins at t
    // itself and multiplies its local matrix in.
    Pose pose{t->localPosition(), t->localRotation(), t->localScale(), Matrix4x4(1.0f)};
    for (const Transform* a = t->parent(); a; a = a->parent()) {
        pose.position = a->localPosition() + a->localRotation() * (a->localScale() * pose.position);
        // Normalized at each level so that rounding does not build up along the chain.
        pose.rotation = glm::normalize(a->localRotation() * pose.rotation);
        // A product per component cannot hold the skew that arises when a turned child sits under
        // an uneven scale, as leaf does under mid. The matrix does hold it, which is why it is
        // built separately.
        pose.scale = a->localScale() * pose.scale;
    }
    for (const Transform* a = t; a; a = a->parent()) {
        const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), a->localPosition()) *
                                glm::mat4_cast(a->localRotation()) *
                                glm::scale(Matrix4x4(1.0f), a->localScale());
        // The walk goes upwards, so each parent is multiplied on the left and is applied after its
        // children.
        pose.matrix = local * pose.matrix;
    }
    return pose;
}

// Reading the pose here also fills the caches, and the test below relies on that before it makes
// its change.
void ExpectFresh(const Transform* t) {
    SCOPED_TRACE(t->name());
    const Pose fresh = FromScratch(t);
    ExpectNear(t->position(), fresh.position, 1e-5f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(t->rotation(), fresh.rotation)), 1.0f, 1e-5f);
    ExpectNear(t->lossyScale(), fresh.scale, 1e-5f);
    // A point with three different coordinates also shows wrong axes and scales; the origin would
    // show only the translation.
    const Vector4 o = t->localToWorldMatrix() * Vector4(1, 2, 3, 1);
    const Vector4 f = fresh.matrix * Vector4(1, 2, 3, 1);
    ExpectNear({o.x, o.y, o.z}, {f.x, f.y, f.z});
}

TEST_F(TransformTest, CachedWorldPosesFollowEveryChangeAboveThem) {
    // root -> mid -> leaf, and another root beside them.
    struct Case {
        const char* what;
        void (*change)(Transform* root, Transform* mid, Transform* leaf, Transform* other);
        // Says which transforms must have a new changeCount afterwards. A change reaches the
        // transform itself and those below it, not those above, and a new parent counts as a
        // change even when the world pose is kept.
        bool rootMoves, midMoves, leafMoves;
    };
    const Case cases[] = {
        {"root moves",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->Translate({1, 2, 3});
         },
         true, true, true},
        {"mid turns",
         [](Transform*, Transform* m, Transform*, Transform*) {
             m->Rotate({0, 30, 10});
         },
         false, true, true},
        {"root scales",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalScale({2, 1, 3});
         },
         true, true, true},
        {"leaf moves in the world",
         [](Transform*, Transform*, Transform* l, Transform*) {
             l->SetPosition({4, 4, 4});
         },
         false, false, true},
        {"leaf goes to the other root, local values kept",
         [](Transform*, Transform*, Transform* l, Transform* o) { l->SetParent(o, false); }, false,
         false, true},
        {"mid goes to the other root, world pose kept",
         [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, true); }, false,
         true, true},
        {"mid leaves its parent",
         [](Transform*, Transform* m, Transform*, Transform*) { m->SetParent(nullptr); }, false,
         true, true},
        {"the other root moves",
         [](Transform*, Transform*, Transform*, Transform* o) {
             o->Translate({0, 1, 0});
         },
         false, false, false},
        {"the same local position again",
         [](Transform* r, Transform*, Transform*, Transform*) {
             // Writing the value that is already there must leave the counts alone.
             r->SetLocalPosition(r->localPosition());
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own hierarchy, so no change carries over to the next one.
        Transform* root = GameObject::Create("Root")->transform();
        Transform* mid = GameObject::Create("Mid", root)->transform();
        Transform* leaf = GameObject::Create("Leaf", mid)->transform();
        Transform* other = GameObject::Create("Other")->transform();
        // Turns, uneven scales and offsets on several levels make the order of composition matter;
        // plain offsets would hide a wrong one.
        root->SetPosition({1, 0, 0});
        root->SetEulerAngles({0, 90, 0});
        mid->SetLocalPosition({0, 1, 2});
        mid->SetLocalScale({1, 2, 1});
        leaf->SetLocalPosition({0, 0, 1});
        leaf->SetLocalEulerAngles({10, 0, 0});
        other->SetPosition({-5, 0, 0});
        other->SetLocalScale({0.5f, 0.5f, 0.5f});
        for (Transform* t : {root, mid, leaf, other})
            ExpectFresh(t);  // every cache filled
        const std::uint32_t before[] = {root->changeCount(), mid->changeCount(),
                                        leaf->changeCount(), other->changeCount()};
        c.change(root, mid, leaf, other);
        for (Transform* t : {root, mid, leaf, other})
            ExpectFresh(t);
        // Only whether the count differs is checked, not by how much it went up.
        EXPECT_EQ(root->changeCount() != before[0], c.rootMoves);
        EXPECT_EQ(mid->changeCount() != before[1], c.midMoves);
        EXPECT_EQ(leaf->changeCount() != before[2], c.leafMoves);
        // Counts move on without the pose being read in between, too.
        const std::uint32_t leafNow = leaf->changeCount();
        root->Translate({0, 0, 1});
        root->Translate({0, 0, 1});
        // Some cases have taken leaf or mid away from root, so the expectation is asked from the
        // hierarchy. Leaf still counts as a child of root when mid stands between them.
        EXPECT_EQ(leaf->changeCount() != leafNow, leaf->IsChildOf(root));
        ExpectFresh(leaf);
    }
}

}  // namespace

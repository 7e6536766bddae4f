// Ray casts, sphere casts, overlaps and closest points through the Physics facade.
#include <gtest/gtest.h>

#include <array>

#include "PhysicsScene.h"
#include "engine/base/Log.h"

namespace engine::physics_test {
namespace {

// Checks the scene-level queries on game objects inside a TestWorld. Transforms and colliders are
// set up, then static Physics calls report hits by collider, distance and normal. A transform
// moved after its collider exists is seen by queries only after a sync, from SyncTransforms or the
// start of a world step, and several tests turn on that order. Layers are plain numbers here and
// become mask bits by shifting, as in 1 << kInteractable.
constexpr int kInteractable = 8;
constexpr int kWall = 9;

TEST(PhysicsQueries, SphereCastFromTheCameraHitsTheNearestColliderInTheMask) {
    testing::TestWorld world;
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition(Vector3(0, 1.6f, 0));
    Box("Wall", Vector3(0, 1.6f, 1.0f), Vector3(4, 4, 0.1f), kWall);  // in front, not in the mask
    // Slightly off the view axis, yet the axis still meets its front face at z 1.9, so the normal
    // points straight back.
    GameObject* near = Box("Cup", Vector3(0.05f, 1.58f, 2.0f), Vector3(0.2f), kInteractable);
    Box("Plate", Vector3(0, 1.6f, 3.0f), Vector3(0.5f, 0.5f, 0.5f), kInteractable);
    Box("Stain", Vector3(3, 1.6f, 1.5f), Vector3(0.5f, 0.5f, 0.5f), kInteractable);  // aside

    RaycastHit hit;
    const Transform* view = camera->transform();
    ASSERT_TRUE(
        Physics::SphereCast(view->position(), 0.15f, view->forward(), hit, 5, 1 << kInteractable));
    EXPECT_EQ(hit.collider()->gameObject(), near);
    EXPECT_EQ(hit.transform(), near->transform());
    // The cup has a collider but no rigidbody, and the hit says so with null.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // Front face at 1.9 less the sphere's radius 0.15: the centre travels 1.75.
    EXPECT_NEAR(hit.distance, 2.0f - 0.1f - 0.15f, 0.01f);
    EXPECT_NEAR(hit.point.z, 1.9f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1, 0.01f);

    // The whole mask sees the wall first; a shorter cast finds nothing.
    ASSERT_TRUE(Physics::SphereCast(view->position(), 0.15f, view->forward(), hit, 5));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Wall");
    // The limit of 1.5 is below those 1.75, and the wall, though in reach, is not in the mask.
    EXPECT_FALSE(Physics::SphereCast(view->position(), 0.15f, view->forward(), hit, 1.5f,
                                     1 << kInteractable));
}

TEST(PhysicsQueries, RaycastReportsHitAndSkipsDisabledAndIgnoreRaycastColliders) {
    testing::TestWorld world;
    GameObject* hidden = Box("Hidden", Vector3(0, 0, 2), Vector3(1, 1, 1), 2);  // Ignore Raycast
    GameObject* off = Box("Off", Vector3(0, 0, 4), Vector3(1, 1, 1));
    // Switched off before the query with no sync between. The ray must pass it and go on to the
    // target.
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* target = Box("Target", Vector3(0, 0, 6), Vector3(1, 1, 1));

    RaycastHit hit;
    // The direction has length 2, yet the distance comes back as 5.5 in world units: it is
    // normalised first.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 2), hit));
    EXPECT_EQ(hit.collider()->gameObject(), target);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    // Without a mask, layer 2 is left out. AllLayers brings it back, and the box at z 2 is then
    // the nearest.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0), Vector3(0, 0, 1)), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider()->gameObject(), hidden);

    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0), hit));  // no direction
    // A negative length finds nothing, just like a zero direction.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, -1));
    off->GetComponent<BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    // Switched on again, the collider is found at once, without a step.
    EXPECT_EQ(hit.collider()->gameObject(), off);
}

TEST(PhysicsQueries, RaysStartingInsideAColliderDoNotSeeIt) {
    testing::TestWorld world;
    // Spans -1 to 1, so the ray from the origin starts inside it.
    Box("Room", Vector3(0), Vector3(2));
    Box("Far", Vector3(0, 0, 5), Vector3(1));
    GameObject* ball = GameObject::Create("Ball");
    // The position is set before the collider is added, so the collider starts in the right place
    // and no sync is needed.
    ball->transform()->SetPosition(Vector3(3, 0, 0));
    ball->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Far");
    // The list leaves out the collider around the start as well; only the far box is in it.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1)).size(), 1u);
    // From the ball's centre, its far side is not reported on the way out either.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 0, 0), Vector3(0, 0, 1), hit));
}

TEST(PhysicsQueries, TriggersFollowTheQueryChoiceAndTheGlobalSetting) {
    testing::TestWorld world;
    GameObject* zone = Box("Zone", Vector3(0, 0, 2), Vector3(1, 1, 1));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Box("Solid", Vector3(0, 0, 5), Vector3(1, 1, 1));
    RaycastHit hit;
    // One row of the table: the global setting, the choice made by the query, and the name of the
    // box that must be hit first.
    struct Case {
        bool global;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    // UseGlobal follows the setting, while Collide and Ignore override it in both directions. The
    // last row leaves the setting at true.
    for (const Case& c : {Case{true, QueryTriggerInteraction::UseGlobal, "Zone"},
                          Case{false, QueryTriggerInteraction::UseGlobal, "Solid"},
                          Case{false, QueryTriggerInteraction::Collide, "Zone"},
                          Case{true, QueryTriggerInteraction::Ignore, "Solid"}}) {
        Physics::SetQueriesHitTriggers(c.global);
        ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, 100,
                                     Physics::DefaultRaycastLayers, c.triggers));
        EXPECT_EQ(hit.collider()->gameObject()->name(), c.expected);
    }
}

TEST(PhysicsQueries, RaycastAllAndNonAllocKeepTheNearest) {
    testing::TestWorld world;
    // Built from far to near, B0 at z 10 down to B4 at z 2, so sorted hits cannot be mistaken for
    // the order of creation.
    for (int i = 0; i < 5; ++i)
        Box("B" + std::to_string(i), Vector3(0, 0, 10 - i * 2), Vector3(1));
    std::vector<RaycastHit> all = Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 5u);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].distance, all[i].distance);
    std::array<RaycastHit, 2> two;
    // With two slots for five hits, the nearest two are kept and not the first two found: B4 and
    // then B3.
    ASSERT_EQ(Physics::RaycastNonAlloc(Vector3(0), Vector3(0, 0, 1), two), 2);
    EXPECT_EQ(two[0].collider()->gameObject()->name(), "B4");
    EXPECT_EQ(two[1].collider()->gameObject()->name(), "B3");
}

TEST(PhysicsQueries, OverlapIntoASixSlotBufferReturnsAtMostSix) {
    testing::TestWorld world;
    std::vector<GameObject*> crowd;
    crowd.reserve(9);
    // Nine boxes 0.1 wide at x 0 to 1.6.
    for (int i = 0; i < 9; ++i) {
        crowd.push_back(Box("Toy" + std::to_string(i), Vector3(i * 0.2f, 0, 0), Vector3(0.1f)));
    }
    std::array<Collider*, 6> buffer{};
    // The size is given as half extents: around 0.8 this covers x -0.2 to 1.8, so all nine
    // overlap.
    int count = Physics::OverlapBoxNonAlloc(Vector3(0.8f, 0, 0), Vector3(1, 0.5f, 0.5f), buffer);
    // The count is what was written, not what was found, so it can serve as the loop's bound.
    EXPECT_EQ(count, 6);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(buffer[i]->gameObject(), crowd[i]);  // by id
    EXPECT_EQ(Physics::OverlapBox(Vector3(0.8f, 0, 0), Vector3(1, 0.5f, 0.5f)).size(), 9u);

    std::array<Collider*, 6> few{};
    // A radius of 0.3 reaches the toys at 0 and 0.2. The next one begins at 0.35.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 0), 0.3f, few), 2);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0, 5, 0), Vector3(1), few), 0);
    // The last toy is at 1.6. One unit higher there is nothing.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(1.6f, 0, 0), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(1.6f, 1, 0), 0.1f));
}

TEST(PhysicsQueries, OverlapBoxTurnsWithItsOrientationAndFiltersLayers) {
    testing::TestWorld world;
    Box("Corner", Vector3(1.2f, 0, 1.2f), Vector3(0.2f), kInteractable);
    Box("Other", Vector3(-1.2f, 0, 1.2f), Vector3(0.2f), kWall);
    // Long in x and thin in the other two axes, so a hit depends on the angle. The two targets are
    // about 1.7 from the centre on the diagonals, within the reach of 1.8.
    Vector3 half(1.8f, 0.2f, 0.2f);
    // Unturned, the box ends at z 0.2, well before the targets, which begin at 1.1.
    EXPECT_TRUE(Physics::OverlapBox(Vector3(0), half).empty());
    // A positive yaw turns the box's x axis toward -z: along the line through "Other".
    Quaternion left = glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0));
    Quaternion right = glm::angleAxis(glm::radians(-45.0f), Vector3(0, 1, 0));
    auto hits = Physics::OverlapBox(Vector3(0), half, left);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject()->name(), "Other");
    // Right angle but wrong layer: the mask takes away the only box it touches.
    EXPECT_TRUE(Physics::OverlapBox(Vector3(0), half, left, 1 << kInteractable).empty());
    hits = Physics::OverlapBox(Vector3(0), half, right, 1 << kInteractable);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject()->name(), "Corner");
}

TEST(PhysicsQueries, QueriesSeeMovedCollidersAfterASync) {
    testing::TestWorld world;
    GameObject* door = Box("Door", Vector3(0, 0, 2), Vector3(1));
    door->transform()->SetPosition(Vector3(5, 0, 2));
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));  // not synced yet
    // Hands over the moved transform without simulating a frame.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    door->transform()->SetPosition(Vector3(0, 0, 2));
    world.Step(kFrame);  // every frame syncs at its start
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
}

// The sync skips what stood still by the transforms' change counts: a move anywhere above a
// collider still counts.
TEST(PhysicsQueries, QueriesSeeAChildMovedThroughItsParents) {
    testing::TestWorld world;
    GameObject* house = GameObject::Create("House");
    // Three levels deep, so that moves can come from the parent, the grandparent or the door
    // itself.
    GameObject* room = GameObject::Create("Room", house);
    GameObject* door = Box("Door", Vector3(0, 0, 2), Vector3(1));
    door->transform()->SetParent(room->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform()->SetPosition(Vector3(0, 0, 20));
    // A first frame with everything in place, so that the later ones test changes and not the
    // first registration.
    world.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // The parent and the child both move in one frame.
    room->transform()->SetPosition(Vector3(0, 0, 3));
    // Room at z 3 plus local 1 puts the door at z 4 and its face at 3.5. Both moves have to be
    // counted, and each once.
    door->transform()->SetLocalPosition(Vector3(0, 0, 1));
    world.Step(kFrame);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // The grandparent turns: the door swings to +x.
    house->transform()->SetEulerAngles(Vector3(0, 90, 0));
    world.Step(kFrame);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit));
    // A yaw of 90 degrees carries (0, 0, 4) to (4, 0, 0), so the same distance now lies along +x.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // A scale above it grows the box.
    house->transform()->SetLocalScale(Vector3(2));
    world.Step(kFrame);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit));
    // The scale doubles the door's offset as well as its size: centre at 8 less a half width of 1.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    EXPECT_NEAR(door->GetComponent<BoxCollider>()->bounds().size().y, 2.0f, 1e-3f);
    // Reparented under an object far away, keeping its local values.
    door->transform()->SetParent(elsewhere->transform(), false);
    world.Step(kFrame);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0)));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    // Local z 1 under an object at z 20 gives 21, and the box is back to half width 0.5 without
    // the scale of its old parents.
    EXPECT_NEAR(hit.distance, 20.5f, 1e-3f);
}

// The sync visits only the transforms listed as changed: what lists them must not be missed.
TEST(PhysicsQueries, TheSyncSeesLayerChangesEveryColliderOfATransformAndSurvivesFreedMovers) {
    testing::TestWorld world;
    GameObject* cup = Box("Cup", Vector3(0, 0, 2), Vector3(1), kInteractable);
    GameObject* crate = Box("Crate", Vector3(0, 0, 6), Vector3(1));
    // A second collider on the same object. It is raised by 1, clear of the crate's box, so that a
    // ray can hit either one alone.
    auto* lid = crate->AddComponent<SphereCollider>();
    lid->SetRadius(0.5f);
    lid->SetCenter(Vector3(0, 1, 0));
    world.Step(kFrame);

    // A layer change alone moves nothing but is seen.
    cup->SetLayer(kWall);
    world.Step(kFrame);
    // The old layer must lose the cup and the new one must gain it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10, 1 << kInteractable));
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10, 1 << kWall));

    // Both colliders of a moved transform follow it.
    crate->transform()->SetPosition(Vector3(3, 0, 6));
    world.Step(kFrame);
    // Starts at z 4, behind the cup, so that only the crate or its lid could answer.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 4), Vector3(0, 0, 1)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1, 4), Vector3(0, 0, 1)));
    // At height 1 only the lid can be hit, which shows that the second collider moved too.
    EXPECT_TRUE(Physics::Raycast(Vector3(3, 1, 4), Vector3(0, 0, 1)));

    // One that moved and was destroyed before the next sync is forgotten, not read.
    GameObject* ball = Box("Ball", Vector3(0, 0, 9), Vector3(1));
    // The ball goes through a sync first, so what follows is a change to a collider already known.
    world.Step(kFrame);
    ball->transform()->SetPosition(Vector3(0, 0, 10));
    // Destroyed while its move is still waiting for the next sync.
    Object::Destroy(ball);
    cup->transform()->SetPosition(Vector3(0, 0, 3));
    world.StepFrames(2, kFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider()->gameObject(), cup);
    // The cup's move in the same batch still arrives: z 3 less 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST(PhysicsQueries, ABrokenTransformIsReportedAndTheColliderStays) {
    testing::TestWorld world;
    GameObject* box = Box("Box", Vector3(0, 0, 5), Vector3(1));
    box->transform()->SetPosition(Vector3(NAN, 0, 5));
    // Empties the recent entries, so the count below covers this test alone.
    Log::ClearRecent();
    world.StepFrames(3, kFrame);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "'Box' is not finite"));
    int reports = 0;
    for (const LogEntry& e : Log::Recent())
        reports += e.text.find("not finite") != std::string::npos;
    // Three frames pass with the transform still broken, yet it is reported once and not in each
    // frame.
    EXPECT_EQ(reports, 1);
    // The collider is kept at its last good place, z 5.
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    // A finite position ends the broken state: the collider follows again and leaves its old place
    // empty.
    box->transform()->SetPosition(Vector3(2, 0, 5));
    world.Step(kFrame);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
}

TEST(PhysicsQueries, CollidersFollowTheirTransformScale) {
    testing::TestWorld world;
    GameObject* box = Box("Box", Vector3(0, 0, 5), Vector3(1));
    box->transform()->SetLocalScale(Vector3(1, 1, 4));
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    // Scaled by 4 in depth, the box spans z 3 to 7.
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(box->GetComponent<BoxCollider>()->bounds().size().z, 4, 1e-3f);

    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(10, 0, 5));
    ball->transform()->SetLocalScale(Vector3(1, 3, 2));
    // The centre offset is scaled with the object: 1 becomes 3 in y, which is why the ray below
    // starts at height 3.
    ball->AddComponent<SphereCollider>()->SetCenter(Vector3(0, 1, 0));
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 3, 0), Vector3(0, 0, 1), hit));
    // A sphere stays round under uneven scale and takes the largest factor: 0.5 * 3 = 1.5. The ray
    // goes through its centre, so the distance is 3.5.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(1.5f * 1.5f - 0.0f), 1e-2f);
}

TEST(PhysicsQueries, ClosestPointOnCollidersAndAtAnotherPose) {
    testing::TestWorld world;
    GameObject* board = Box("Board", Vector3(0, 2, 0), Vector3(1, 1, 0.1f));
    Collider* c = board->GetComponent<Collider>();
    Vector3 p = c->ClosestPoint(Vector3(0.2f, 2.1f, 3));
    // The board is 0.1 thick, so its face is at 0.05. The x of 0.2 is within its width and stays.
    EXPECT_NEAR(p.z, 0.05f, 1e-4f);
    EXPECT_NEAR(p.x, 0.2f, 1e-4f);
    EXPECT_EQ(c->ClosestPoint(Vector3(0, 2, 0)), Vector3(0, 2, 0));
    // The pose passed in replaces the board's own: the result lies at x 10 although the board
    // stands at x 0, y 2.
    p = Physics::ClosestPoint(Vector3(10, 0, 3), c, Vector3(10, 0, 0), Quaternion(1, 0, 0, 0));
    EXPECT_NEAR(p.z, 0.05f, 1e-4f);
    EXPECT_NEAR(p.x, 10, 1e-4f);

    GameObject* pill = GameObject::Create("Pill");
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z, where its end is 1 from the centre.
    capsule->SetDirection(2);
    p = capsule->ClosestPoint(Vector3(0, 0, 5));
    EXPECT_NEAR(p.z, 1, 1e-4f);
    capsule->SetEnabled(false);
    // Switched off, the collider has no shape to measure: the point comes back unchanged and the
    // bounds are empty.
    EXPECT_EQ(capsule->ClosestPoint(Vector3(0, 0, 5)), Vector3(0, 0, 5));
    EXPECT_EQ(capsule->bounds().size(), Vector3(0));
}

TEST(PhysicsQueries, MeshCollidersAreHitOnTheirFrontFaces) {
    testing::TestWorld world;
    GameObject* ground = GameObject::Create("Ground");
    auto* mesh = ground->AddComponent<MeshCollider>();
    // A 10 x 10 quad facing up (clockwise seen from above).
    mesh->SetMesh({Vector3(-5, 0, -5), Vector3(-5, 0, 5), Vector3(5, 0, 5), Vector3(5, 0, -5)},
                  {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // From below, the ray meets only the backs of the triangles and passes through.
    EXPECT_FALSE(Physics::Raycast(Vector3(1, -3, 1), Vector3(0, 1, 0), hit));
    // Straight down would miss the quad, so the point is clamped to its edge at z 5.
    Vector3 p = mesh->ClosestPoint(Vector3(1, 2, 7));
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_NEAR(p.z, 5, 1e-4f);
}

TEST(PhysicsQueries, LayerMatrixSettingsAreKeptAndRangeChecked) {
    testing::TestWorld world;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // Without the third argument the pair is ignored; passing false restores it.
    Physics::IgnoreLayerCollision(3, 4);
    // Asked with the layers swapped: the setting belongs to the pair, whatever the order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Physics::IgnoreLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    // Layer 40 is out of range. The call is accepted but changes nothing, and reading it back
    // gives false.
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 40));
}

}  // namespace
}  // namespace engine::physics_test

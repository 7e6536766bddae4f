// The library side of the physics on its own: queries, bodies, contacts and the capsule motor.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {
namespace {

// Exercises the physics world straight through its proxies. Scene owns the collider and body
// proxies and registers them with the world by reference; a test then queries at once or steps and
// reads poses, velocities or contacts back. Fields changed after registration are handed over with
// RefreshBody or MoveCollider. MotorScene adds a capsule whose centre and grounded state from one
// move feed the next. At 0.02 s a step, 50 steps make one simulated second, and the expected
// numbers are worked out from that.
constexpr float kStep = 0.02f;

// Proxies are declared before the world so the world goes first.
struct Scene {
    // Held by pointer so that a proxy keeps its address when the vector grows: the world and the
    // tests both hold references to it.
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    PhysicsWorld world;
    // Bodies and colliders draw from one counter, so ids follow the order of creation. The tests
    // on overlap order and on pair order count on that.
    std::uint32_t nextId = 1;

    // The position is in world space, with or without a body. The local offset is a plain
    // difference that leaves out the body's rotation, so the body must still be unrotated: a box
    // at (-2, 0, 5) on a body at (0, 0, 5) gets (-2, 0, 0).
    ColliderProxy& Add(ShapeDesc desc, Vector3 position, BodyProxy* body = nullptr, int layer = 0,
                       bool trigger = false) {
        auto c = std::make_unique<ColliderProxy>();
        c->id = nextId++;
        c->desc = std::move(desc);
        c->position = position;
        c->layer = layer;
        c->isTrigger = trigger;
        c->body = body;
        if (body) c->localPosition = position - body->position;
        // The proxy is filled in completely before the world sees it.
        world.AddCollider(*c);
        colliders.push_back(std::move(c));
        return *colliders.back();
    }
    ColliderProxy& Box(Vector3 position, Vector3 size, BodyProxy* body = nullptr, int layer = 0,
                       bool trigger = false) {
        ShapeDesc d;
        d.kind = ShapeKind::Box;
        d.size = size;
        return Add(d, position, body, layer, trigger);
    }
    ColliderProxy& Sphere(Vector3 position, float radius, BodyProxy* body = nullptr, int layer = 0,
                          bool trigger = false) {
        ShapeDesc d;
        d.kind = ShapeKind::Sphere;
        d.radius = radius;
        return Add(d, position, body, layer, trigger);
    }
    // The body joins the world without a shape. Its colliders come afterwards, through Add with a
    // pointer to it.
    BodyProxy& Body(Vector3 position, float mass = 1, bool kinematic = false) {
        auto b = std::make_unique<BodyProxy>();
        b->id = nextId++;
        b->position = position;
        b->mass = mass;
        b->isKinematic = kinematic;
        world.AddBody(*b);
        bodies.push_back(std::move(b));
        return *bodies.back();
    }
    // The top face lies at y 0: centre -0.5 plus half the height of 1. Resting heights in the
    // tests are therefore just the half height of the thing that rests.
    ColliderProxy& Floor() { return Box(Vector3(0, -0.5f, 0), Vector3(100, 1, 100)); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kStep);
    }
};

TEST(PhysicsWorldRaycast, HitsTheNearestColliderWithPointNormalAndDistance) {
    Scene s;
    ColliderProxy& near = s.Box(Vector3(0, 0, 5), Vector3(1, 1, 1));
    s.Box(Vector3(0, 0, 10), Vector3(1, 1, 1));
    QueryHit hit;
    ASSERT_TRUE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), 100, {}, hit));
    EXPECT_EQ(hit.collider, &near);
    // The cube is 1 wide and centred at z 5, so its near face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST(PhysicsWorldRaycast, RespectsDistanceMaskAndTriggers) {
    Scene s;
    // On layer 3 with its face at 4.5: a ray of length 4 falls short and one of length 5 reaches
    // it.
    s.Box(Vector3(0, 0, 5), Vector3(1, 1, 1), nullptr, 3);
    ColliderProxy& trigger = s.Box(Vector3(0, 0, 2), Vector3(1, 1, 1), nullptr, 0, true);
    QueryHit hit;
    // The filter holds a bit mask of layers, then whether triggers count. The trigger at z 2 is
    // nearer, but neither its layer 0 nor its kind passes here.
    EXPECT_FALSE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), 4, {1u << 3, false}, hit));
    EXPECT_TRUE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), 5, {1u << 3, false}, hit));
    EXPECT_FALSE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), 100, {1u << 4, true}, hit));
    // With every layer and triggers let in, the trigger's face at 1.5 beats the solid box at 4.5.
    ASSERT_TRUE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), 100, {~0u, true}, hit));
    EXPECT_EQ(hit.collider, &trigger);
}

TEST(PhysicsWorldRaycast, UnlimitedDistanceAndAllHitsSortedByDistance) {
    Scene s;
    // The far box is added first and has the lower id, so a list in order of creation or id would
    // fail the checks below.
    ColliderProxy& far = s.Box(Vector3(0, 0, 500), Vector3(1, 1, 1));
    ColliderProxy& near = s.Sphere(Vector3(0, 0, 20), 1);
    QueryHit hit;
    ASSERT_TRUE(s.world.Raycast(Vector3(0), Vector3(0, 0, 1), INFINITY, {}, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 19.0f, 1e-2f);
    std::vector<QueryHit> hits;
    s.world.RaycastAll(Vector3(0), Vector3(0, 0, 1), INFINITY, {}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_EQ(hits[1].collider, &far);
    // 500 less half the box is 499.5. The tolerance is wider than for the near hit because float
    // precision drops with distance.
    EXPECT_NEAR(hits[1].distance, 499.5f, 0.05f);
    // Nothing lies upward, so an endless ray has to come back with a plain miss.
    EXPECT_FALSE(s.world.Raycast(Vector3(0), Vector3(0, 1, 0), INFINITY, {}, hit));
}

TEST(PhysicsWorldRaycast, FindsEachChildOfACompoundBody) {
    Scene s;
    BodyProxy& body = s.Body(Vector3(0, 0, 5));
    // The two boxes span x -2.5 to -1.5 and 1.5 to 2.5 on one body. A hit must name the child
    // collider and not just the body.
    ColliderProxy& left = s.Box(Vector3(-2, 0, 5), Vector3(1, 1, 1), &body);
    ColliderProxy& right = s.Box(Vector3(2, 0, 5), Vector3(1, 1, 1), &body);
    QueryHit hit;
    ASSERT_TRUE(s.world.Raycast(Vector3(2, 0, 0), Vector3(0, 0, 1), 100, {}, hit));
    EXPECT_EQ(hit.collider, &right);
    ASSERT_TRUE(s.world.Raycast(Vector3(-2, 0, 0), Vector3(0, 0, 1), 100, {}, hit));
    EXPECT_EQ(hit.collider, &left);
    // The ray passes through the gap between the children: the space around the body's centre is
    // not solid.
    EXPECT_FALSE(s.world.Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100, {}, hit));
}

TEST(PhysicsWorldSweep, SphereSweepHitsNearestAndSkipsWhatItStartsIn) {
    Scene s;
    // This box reaches from -1 to 1 and so encloses the ball at the start of the sweep.
    ColliderProxy& inside = s.Box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    ColliderProxy& ahead = s.Box(Vector3(0, 0, 6), Vector3(2, 2, 2));
    btSphereShape ball(0.5f);
    QueryHit hit;
    ASSERT_TRUE(
        s.world.Sweep(ball, Vector3(0), Quaternion(1, 0, 0, 0), Vector3(0, 0, 1), 20, {}, hit));
    EXPECT_EQ(hit.collider, &ahead);
    // The distance is how far the ball's centre travels: the face at z 5 less the radius 0.5. The
    // point is where the surfaces touch, so it stays at z 5.
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
    EXPECT_NEAR(hit.point.z, 5.0f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-2f);
    std::vector<QueryHit> hits;
    s.world.SweepAll(ball, Vector3(0), Quaternion(1, 0, 0, 0), Vector3(0, 0, 1), 20, {}, hits);
    // Unlike the single sweep, SweepAll does report the collider it starts in, first and at
    // distance exactly 0.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &inside);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, &ahead);
}

TEST(PhysicsWorldOverlap, ReportsEachOverlappingColliderOnceInIdOrder) {
    Scene s;
    std::vector<ColliderProxy*> inside;
    inside.reserve(8);
    // Neighbours are 0.3 apart with radius 0.2, so they also overlap each other. The row runs from
    // x 0 to 2.1.
    for (int i = 0; i < 8; ++i)
        inside.push_back(&s.Sphere(Vector3(i * 0.3f, 0, 0), 0.2f));
    s.Sphere(Vector3(0, 5, 0), 0.2f);
    BodyProxy& body = s.Body(Vector3(0, 0, 1));
    ColliderProxy& part = s.Box(Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f), &body);
    // Bullet takes half extents here, while the Box helper takes full sizes. Centred at x 1 this
    // covers x -1 to 3 and y and z -1 to 1, which leaves out the sphere at y 5.
    btBoxShape box(btVector3(2, 1, 1));
    std::vector<QueryHit> hits;
    s.world.Overlap(box, Vector3(1, 0, 0), Quaternion(1, 0, 0, 0), {}, hits);
    ASSERT_EQ(hits.size(), 9u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hits[i].collider, inside[i]);
    // The part was created last and has the highest id, so it ends the list although it sits near
    // the row's start.
    EXPECT_EQ(hits[8].collider, &part);
}

TEST(PhysicsWorldGeometry, ClosestPointOfEachShape) {
    Scene s;
    ColliderProxy& box = s.Box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    ColliderProxy& ball = s.Sphere(Vector3(10, 0, 0), 1);
    // Reads the shape and pose from the proxy itself, so no query through the world is involved.
    auto closest = [](ColliderProxy& c, Vector3 p) {
        return ClosestPointOnShape(c.desc, c.built, c.scale, c.position, c.rotation, p);
    };
    // Each coordinate is clamped to the box on its own: x 5 becomes 1, while y 0.5 is within the
    // box and stays.
    Vector3 p = closest(box, Vector3(5, 0.5f, 0));
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    // A point inside the shape is its own closest point.
    EXPECT_EQ(closest(box, Vector3(0.2f, 0.1f, 0)), Vector3(0.2f, 0.1f, 0));
    p = closest(ball, Vector3(10, 5, 0));
    EXPECT_NEAR(p.y, 1, 1e-4f);

    ShapeDesc hull;
    hull.kind = ShapeKind::ConvexMesh;
    auto mesh = std::make_shared<CollisionMesh>();
    // The eight corners of a cube from -1 to 1. Placed at y 10, its top is at 11.
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f})
            for (float z : {-1.f, 1.f})
                mesh->vertices.push_back(Vector3(x, y, z));
    hull.mesh = mesh;
    ColliderProxy& convex = s.Add(hull, Vector3(0, 10, 0));
    p = closest(convex, Vector3(0, 15, 0));
    EXPECT_NEAR(p.y, 11, 0.01f);
}

TEST(PhysicsWorldBody, FallsWithGravityAndDrag) {
    Scene s;
    BodyProxy& b = s.Body(Vector3(0, 10, 0));
    s.Sphere(Vector3(0, 10, 0), 0.5f, &b);
    s.Steps(50);
    Vector3 pos;
    Quaternion rot;
    s.world.ReadBodyPose(b, pos, rot);
    // v(n) = n g dt, y(n) = y0 - g dt^2 n(n+1)/2 with the velocity used before the position.
    EXPECT_NEAR(s.world.velocity(b).y, -9.81f, 1e-3f);
    // The drop is 9.81 * 0.0004 * 1275, about 5.003. The textbook half g t squared gives 4.905, so
    // the tolerance of 0.001 also pins the order of integration.
    EXPECT_NEAR(pos.y, 10 - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);

    BodyProxy& slowed = s.Body(Vector3(5, 10, 0));
    slowed.drag = 1;
    slowed.useGravity = false;
    // Drag and gravity were changed after the body was added, so they have to be passed on before
    // the step.
    s.world.RefreshBody(slowed);
    s.world.SetVelocity(slowed, Vector3(10, 0, 0));
    s.Steps(1);
    // Drag takes a linear share of the speed in each step: 10 * (1 - 0.02) = 9.8. An exponential
    // decay would give 9.802 and miss the tolerance.
    EXPECT_NEAR(s.world.velocity(slowed).x, 10 * (1 - kStep), 1e-4f);
}

TEST(PhysicsWorldBody, VelocityChangeIgnoresMassAndImpulseDoesNot) {
    Scene s;
    BodyProxy& light = s.Body(Vector3(0, 0, 0), 1);
    s.Sphere(Vector3(0, 0, 0), 0.5f, &light);
    BodyProxy& heavy = s.Body(Vector3(5, 0, 0), 10);
    s.Sphere(Vector3(5, 0, 0), 0.5f, &heavy);
    // The last argument set to true means a change of velocity: both bodies gain 3 whatever their
    // mass.
    s.world.AddImpulse(light, Vector3(0, 0, 3), true);
    s.world.AddImpulse(heavy, Vector3(0, 0, 3), true);
    EXPECT_EQ(s.world.velocity(light), s.world.velocity(heavy));
    s.world.AddImpulse(heavy, Vector3(0, 0, 10), false);
    // As an impulse, 10 on mass 10 adds 1 to the 3 already there. No step is needed for the
    // velocity to show it.
    EXPECT_NEAR(s.world.velocity(heavy).z, 4, 1e-5f);
}

TEST(PhysicsWorldBody, ComesToRestOnTheFloorAndSleeps) {
    Scene s;
    s.Floor();
    BodyProxy& b = s.Body(Vector3(0, 2, 0));
    s.Box(Vector3(0, 2, 0), Vector3(1, 1, 1), &b);
    // Six seconds, enough for the fall of 1.5, the settling and the time a body must lie still
    // before it sleeps.
    s.Steps(300);
    Vector3 pos;
    Quaternion rot;
    s.world.ReadBodyPose(b, pos, rot);
    EXPECT_NEAR(pos.y, 0.5f, 0.02f);
    EXPECT_TRUE(s.world.IsSleeping(b));
    s.world.WakeUp(b);
    EXPECT_FALSE(s.world.IsSleeping(b));
}

TEST(PhysicsWorldBody, FrozenAxesDoNotMove) {
    Scene s;
    BodyProxy& b = s.Body(Vector3(0, 10, 0));
    s.Sphere(Vector3(0, 10, 0), 0.5f, &b);
    // Gravity stays on, so the height can only hold if the frozen axis takes no motion at all.
    b.constraints = kFreezePositionY;
    s.world.RefreshBody(b);
    s.world.SetVelocity(b, Vector3(1, 0, 0));
    s.Steps(10);
    Vector3 pos;
    Quaternion rot;
    s.world.ReadBodyPose(b, pos, rot);
    EXPECT_FLOAT_EQ(pos.y, 10);
    // The free axis still moves: 10 steps of 0.02 s at speed 1 make 0.2.
    EXPECT_NEAR(pos.x, 0.2f, 1e-4f);
}

TEST(PhysicsWorldContacts, TriggerEnterStayExitAndCollisionPairs) {
    Scene s;
    ColliderProxy& floor = s.Floor();
    // The zone spans y 2.5 to 3.5. The ball of radius 0.25 touches it while its centre falls from
    // 3.75 to 2.25, then goes on to the floor.
    ColliderProxy& zone = s.Box(Vector3(0, 3, 0), Vector3(2, 1, 2), nullptr, 0, true);
    BodyProxy& b = s.Body(Vector3(0, 5, 0));
    ColliderProxy& ball = s.Sphere(Vector3(0, 5, 0), 0.25f, &b);
    ContactTracker tracker;
    ContactSet set;
    int enters = 0, stays = 0, exits = 0, hits = 0;
    for (int i = 0; i < 200; ++i) {
        s.world.Step(kStep);
        // The order matters: step, gather that step's contacts, then let the tracker compare them
        // with what it saw before to find the phases.
        s.world.GatherContacts(set);
        std::vector<ContactEvent> events;
        tracker.Update(set, events);
        for (const ContactEvent& e : events) {
            if (e.trigger) {
                // In this pair and in the floor pair the collider with the lower id is a, and the
                // ball, created last, is b.
                EXPECT_EQ(e.a, &zone);
                EXPECT_EQ(e.b, &ball);
                enters += e.phase == ContactPhase::Enter;
                stays += e.phase == ContactPhase::Stay;
                exits += e.phase == ContactPhase::Exit;
            } else if (e.phase == ContactPhase::Enter) {
                EXPECT_EQ(e.a, &floor);
                // The event holds an index into the pairs of the set just passed to Update, and
                // the pair an index into that set's points, so both are read before the next
                // gather.
                const ContactPair& pair = set.pairs[e.pair];
                ASSERT_GT(pair.pointCount, 0);
                // From the ball toward the floor.
                EXPECT_NEAR(set.points[pair.firstPoint].normal.y, -1, 1e-3f);
                ++hits;
            }
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // The ball needs about a quarter of a second to cross the zone, some twelve steps, so more
    // than three stays leave ample room.
    EXPECT_GT(stays, 3);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(tracker.Touching(floor, ball));
    std::vector<ContactEvent> events;
    // Forgetting a collider closes its open pairs. Only the floor is still touched, so exactly one
    // Exit comes out.
    tracker.Forget(ball, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::Exit);
}

TEST(PhysicsWorldContacts, IgnoredLayersAndStaticPairsNeverTouch) {
    Scene s;
    ColliderProxy& floor = s.Box(Vector3(0, -0.5f, 0), Vector3(100, 1, 100), nullptr, 1);
    // A static trigger in a static floor: no pair without a body.
    s.Box(Vector3(0, -0.5f, 0), Vector3(1, 1, 1), nullptr, 1, true);
    BodyProxy& b = s.Body(Vector3(0, 2, 0));
    // The body carries a layer of its own beside its collider's, and both are set to 2 here.
    b.layer = 2;
    s.world.RefreshBody(b);
    s.Sphere(Vector3(0, 2, 0), 0.25f, &b, 2);
    s.world.IgnoreLayerCollision(1, 2, true);
    ContactSet set;
    for (int i = 0; i < 100; ++i) {
        s.world.Step(kStep);
        s.world.GatherContacts(set);
        for (const ContactPair& p : set.pairs)
            EXPECT_NE(p.a, &floor);
        // Also covers the static trigger and floor, which overlap during the whole run.
        EXPECT_TRUE(set.pairs.empty());
    }
    Vector3 pos;
    Quaternion rot;
    s.world.ReadBodyPose(b, pos, rot);
    // Two seconds of free fall end near y -17.8, far below the floor's underside at -1.
    EXPECT_LT(pos.y, -1);  // fell through the floor it ignores
}

// Capsule motor -----------------------------------------------------------------------------

struct MotorScene : Scene {
    // Only skin, radius and height are set below. The step and slope tests run on the defaults for
    // the rest.
    MotorShape shape;
    QueryFilter filter;
    // Half the height is 1, so the capsule starts with its lowest point 0.1 above the floor.
    Vector3 center{0, 1.1f, 0};
    bool grounded = false;
    std::uint8_t flags = 0;
    MotorScene() {
        filter.hitTriggers = false;
        shape.skinWidth = 0.02f;
        shape.radius = 0.5f;
        shape.height = 2;
    }
    // One frame of motion. The result's centre becomes the next start, and grounded follows from
    // the below flag and goes into the next call, so moves must run in order.
    void Move(Vector3 motion) {
        MotorResult r = CharacterMotor::Move(world, filter, shape, center, motion, grounded);
        center = r.center;
        flags = r.flags;
        grounded = (flags & kMotorBelow) != 0;
    }
};

TEST(CharacterMotor, WalksOnAFloorAndIsGrounded) {
    MotorScene s;
    s.Floor();
    for (int i = 0; i < 20; ++i)
        s.Move(Vector3(0.1f, -0.05f, 0));
    EXPECT_TRUE(s.grounded);
    EXPECT_NEAR(s.center.x, 2, 1e-3f);
    // The capsule hovers by the skin width, so its centre settles at 1.02. The small downward part
    // of every move keeps it grounded.
    EXPECT_NEAR(s.center.y, 1 + s.shape.skinWidth, 0.011f);
}

TEST(CharacterMotor, SlidesAlongAWall) {
    MotorScene s;
    s.Floor();
    s.Box(Vector3(0, 1, 2), Vector3(20, 2, 1));  // a wall across +z at z 1.5
    for (int i = 0; i < 20; ++i)
        s.Move(Vector3(0.1f, -0.05f, 0.1f));
    // The wall's face less the radius and the skin: 0.98.
    EXPECT_NEAR(s.center.z, 1.5f - 0.5f - s.shape.skinWidth, 0.02f);
    // Only the motion into the wall is lost. Along it nearly all of the 20 * 0.1 remains.
    EXPECT_GT(s.center.x, 1.9f);
    EXPECT_TRUE(s.flags & kMotorSides);
    EXPECT_TRUE(s.grounded);
}

TEST(CharacterMotor, ClimbsStepsUpToTheOffsetOnly) {
    MotorScene s;
    s.Floor();
    s.Box(Vector3(0, 0.1f, 3), Vector3(4, 0.2f, 2));   // 0.2 step
    s.Box(Vector3(0, 0.5f, -3), Vector3(4, 1.0f, 2));  // 1.0 block
    // Settles the capsule first, so that the walk starts grounded.
    s.Move(Vector3(0, -0.1f, 0));
    for (int i = 0; i < 30; ++i)
        s.Move(Vector3(0, -0.05f, 0.1f));
    // After 30 moves it stands at z 3, the middle of the step: 1 of half height on a top at 0.2,
    // plus the skin.
    EXPECT_NEAR(s.center.y, 1.2f + s.shape.skinWidth, 0.02f);
    s.center = Vector3(0, 1.1f, 0);
    s.Move(Vector3(0, -0.1f, 0));
    for (int i = 0; i < 30; ++i)
        s.Move(Vector3(0, -0.05f, -0.1f));
    // The block's face is at z -2, so the centre stops at -1.48 and stays low.
    EXPECT_NEAR(s.center.z, -2 + 0.5f + s.shape.skinWidth, 0.02f);
    EXPECT_LT(s.center.y, 1.1f);
}

TEST(CharacterMotor, StopsOnSteepSlopesButWalksGentleOnes) {
    MotorScene s;
    s.Floor();
    auto ramp = [&](float degrees, float x) {
        ColliderProxy& r = s.Box(Vector3(x, 0, 4), Vector3(2, 0.2f, 6));
        // The negative turn about x lifts the far end, so the ramp climbs toward +z and its near
        // end dips under the floor.
        r.rotation = glm::angleAxis(glm::radians(-degrees), Vector3(1, 0, 0));
        // The box was added lying flat. The new rotation reaches the world through this call.
        s.world.MoveCollider(r);
    };
    ramp(30, 0);
    ramp(60, 5);
    s.Move(Vector3(0, -0.1f, 0));
    for (int i = 0; i < 60; ++i)
        s.Move(Vector3(0, -0.05f, 0.1f));
    EXPECT_GT(s.center.y, 1.9f);  // walked up the gentle ramp
    s.center = Vector3(5, 1.1f, 0);
    // The capsule was just put elsewhere, so the grounded state from the gentle ramp no longer
    // applies.
    s.grounded = false;
    s.Move(Vector3(0, -0.1f, 0));
    for (int i = 0; i < 40; ++i)
        s.Move(Vector3(0, -0.05f, 0.1f));
    EXPECT_LT(s.center.y, 1.6f);  // the steep one stops it
}

TEST(CharacterMotor, PushesOutOfWhatItStartsIn) {
    MotorScene s;
    s.Floor();
    // The lowest point is at y -0.2, inside the floor. The motion itself points down, so a centre
    // above 0.99 can only come from being pushed out.
    s.center = Vector3(0, 0.8f, 0);
    s.Move(Vector3(0, -0.01f, 0));
    EXPECT_GT(s.center.y, 0.99f);
    EXPECT_TRUE(s.grounded);
}

TEST(PhysicsWorldBody, BallsRestOnBoardsOfAnyThickness) {
    // A billiard ball on the cloth, a football on a paving stone: thin boards once let balls
    // slide off sideways or sink through.
    for (float radius : {0.03f, 0.2f}) {
        for (float thick : {0.004f, 0.01f, 0.016f, 0.02f, 0.05f}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", board " << thick);
            Scene s;
            // The top face is at 0.8 for every thickness: only the underside moves.
            s.Box(Vector3(0, 0.8f - thick / 2, 0), Vector3(1.8f, thick, 0.9f));
            // The ball starts just touching the board and off its centre. In the first step
            // gravity alone would move it about 4 mm, as much as the thinnest board.
            const Vector3 start(0.3f, 0.8f + radius, 0.1f);
            BodyProxy& b = s.Body(start, 4);
            s.Sphere(start, radius, &b);
            s.Steps(150);
            Vector3 pos;
            Quaternion rot;
            s.world.ReadBodyPose(b, pos, rot);
            // After three seconds it may have strayed less than 1 mm in any direction, which
            // catches sliding as well as sinking.
            EXPECT_LT(glm::distance(pos, start), 1e-3f);
        }
    }
}

}  // namespace
}  // namespace engine::detail

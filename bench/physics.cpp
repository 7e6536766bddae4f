// Physics through the engine beside the same work done with the physics library directly:
//  - ray casts against a house of 200 colliders (rays per second; "ratio" is engine time over
//    library time);
//  - one fixed step of 50 dynamic bodies dropping into a room (the engine's step includes the
//    transform sync, the write-back and the contact callbacks).
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The same world twice: once as engine objects, once as library objects.
struct Library {
    // Declaration order matters here. The world is built from the addresses of the four members
    // above it, and since members are destroyed in reverse, the objects go before the shapes they
    // point to, and the world goes before its solver, broadphase and dispatcher.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Borrowed pointers into objects, in the order Dynamic was called. The step benchmark relies
    // on index i here being the same body as index i in its own list of engine bodies.
    std::vector<btRigidBody*> bodies;

    // Runs while the world and the objects are both still alive. Without it the objects would be
    // freed first, and the world's own destructor would then walk pointers to freed memory.
    ~Library() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }
    // The shape is only borrowed, so it has to come from Keep, which holds it for the life of the
    // struct. The origin is set before the object is added because the library computes the
    // broadphase box from the transform at that moment.
    void Static(btCollisionShape* shape, const Vector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->getWorldTransform().setOrigin(btVector3(at.x, at.y, at.z));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    btRigidBody* Dynamic(btCollisionShape* shape, const Vector3& at, float mass) {
        btVector3 inertia;
        // The library does not derive inertia from the shape by itself; with a zero inertia the
        // body would never rotate from contacts.
        shape->calculateLocalInertia(mass, inertia);
        // With no motion state (nullptr), the body takes its first pose from
        // m_startWorldTransform, so that is where the position goes.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        auto body = std::make_unique<btRigidBody>(info);
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(body));
        bodies.push_back(raw);
        return raw;
    }
};

struct Piece {
    int kind;  // 0 box, 1 sphere, 2 capsule
    Vector3 at;
    // Full extents in metres. Boxes use all three, spheres read x as the diameter, and capsules
    // read x as the diameter and y as the whole height, caps included.
    Vector3 size;
    bool trigger;
};

// Floor, walls and furniture: 200 colliders spread over a 30 x 30 m house.
std::vector<Piece> House() {
    std::vector<Piece> pieces;
    pieces.push_back({0, Vector3(0, -0.5f, 0), Vector3(30, 1, 30), false});
    // A fixed seed, so each call in a run gives the same house and results can be compared between
    // runs.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-14, 14), size(0.2f, 1.5f), height(0, 2.5f);
    for (int i = 0; i < 20; ++i) {  // walls
        bool alongX = i % 2 == 0;
        pieces.push_back({0, Vector3(pos(rng), 1.5f, pos(rng)),
                          alongX ? Vector3(6, 3, 0.2f) : Vector3(0.2f, 3, 6), false});
    }
    // Tops the list up to exactly 200: one floor, 20 walls and 179 pieces of furniture. The
    // current size picks kind and trigger before the piece is added: at size 30 the piece is a box
    // (30 % 3 = 0) and a trigger (30 % 10 = 0).
    while (pieces.size() < 200) {
        int kind = int(pieces.size() % 3);
        float s = size(rng);
        pieces.push_back({kind, Vector3(pos(rng), height(rng), pos(rng)), Vector3(s, s * 1.5f, s),
                          pieces.size() % 10 == 0});
    }
    return pieces;
}

std::unique_ptr<btCollisionShape> LibraryShape(const Piece& p) {
    if (p.kind == 1) return std::make_unique<btSphereShape>(p.size.x * 0.5f);
    if (p.kind == 2) {
        // The library's capsule height is the distance between the cap centres, so both radii come
        // off the whole height. A piece of size (1, 1.5, 1) gets radius 0.5 and height 0.5, which
        // is again 1.5 from end to end.
        return std::make_unique<btCapsuleShape>(p.size.x * 0.5f, p.size.y - p.size.x);
    }
    // The library wants half extents: the 30 x 1 x 30 floor becomes 15, 0.5, 15.
    return std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f);
}

// Engine counterpart of LibraryShape. Box size and capsule height are passed whole here, while
// radii are halved on both sides. A change to how one of the two reads size must be made in the
// other, or the benchmarks compare different worlds.
void Build(const Piece& p, engine::GameObject* go) {
    go->transform()->SetPosition(p.at);
    engine::Collider* c = nullptr;
    if (p.kind == 1) {
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(p.size.x * 0.5f);
        c = sphere;
    } else if (p.kind == 2) {
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(p.size.x * 0.5f);
        capsule->SetHeight(p.size.y);
        c = capsule;
    } else {
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(p.size);
        c = box;
    }
    c->SetIsTrigger(p.trigger);
}

struct Ray {
    Vector3 from;
    Vector3 direction;
};

std::vector<Ray> Rays() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-12, 12), dir(-1, 1);
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i) {
        // The vertical part is scaled down so that rays run mostly level through the house.
        // Directions are normalised because the benchmark multiplies them by the range to find the
        // ray's end.
        Vector3 d(dir(rng), dir(rng) * 0.3f, dir(rng));
        rays.push_back({Vector3(pos(rng), 1.6f, pos(rng)), glm::normalize(d)});
    }
    return rays;
}

void BM_RaycastHouse(benchmark::State& state) {
    constexpr float kRange = 20;
    engine::testing::TestWorld world;
    Library library;
    for (const Piece& p : House()) {
        Build(p, engine::GameObject::Create("Piece"));
        library.Static(library.Keep(LibraryShape(p)), p.at);
    }
    const std::vector<Ray> rays = Rays();
    std::size_t next = 0;
    double engineSeconds = 0, librarySeconds = 0;
    int engineHits = 0, libraryHits = 0;
    for (auto _ : state) {
        // Cycles through the 1,024 prepared rays, so no random numbers are drawn while the clock
        // runs.
        const Ray& ray = rays[next++ % rays.size()];
        const auto t0 = Clock::now();
        engine::RaycastHit hit;
        bool found = engine::Physics::Raycast(ray.from, ray.direction, hit, kRange);
        const auto t1 = Clock::now();
        btVector3 from(ray.from.x, ray.from.y, ray.from.z);
        // The library takes a segment's two ends where the engine takes a direction and a range.
        // The conversion falls between t1 and t2, so it counts as library time.
        Vector3 end = ray.from + ray.direction * kRange;
        btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        // The GJK flag selects the convex cast used against these shapes in place of the default
        // one. The backface filter concerns triangle meshes, and this house has none.
        closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                          btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        library.world.rayTest(from, to, closest);
        const auto t2 = Clock::now();
        // Tallied after t2, outside both measurements. Using the results also keeps the compiler
        // from dropping the casts.
        engineHits += found;
        libraryHits += closest.hasHit();
        benchmark::DoNotOptimize(hit.distance);
        engineSeconds += Seconds(t0, t1);
        librarySeconds += Seconds(t1, t2);
        // Only the engine's cast is reported as the iteration's time; the library's share shows up
        // in the counters alone.
        state.SetIterationTime(Seconds(t0, t1));
    }
    const double n = double(state.iterations());
    state.counters["rays_per_s"] = benchmark::Counter(engineSeconds > 0 ? n / engineSeconds : 0);
    state.counters["library_rays_per_s"] =
        benchmark::Counter(librarySeconds > 0 ? n / librarySeconds : 0);
    state.counters["ratio"] =
        benchmark::Counter(librarySeconds > 0 ? engineSeconds / librarySeconds : 0);
    // Both sides cast the same rays, so the two shares show whether they see a similar house. A
    // ratio means little if one side hits far less often.
    state.counters["hit_share"] = benchmark::Counter(n > 0 ? engineHits / n : 0);
    state.counters["library_hit_share"] = benchmark::Counter(n > 0 ? libraryHits / n : 0);
}
BENCHMARK(BM_RaycastHouse)->UseManualTime()->Unit(benchmark::kNanosecond);

void BM_StepFiftyBodies(benchmark::State& state) {
    constexpr int kBodies = 50;
    constexpr float kStep = 0.02f;
    constexpr int kStepsPerDrop = 150;  // then everything starts again from the top
    engine::testing::TestWorld world;
    Library library;
    // The library's default is -10. This is set before any body is added because bodies take over
    // the world's gravity as they join.
    library.world.setGravity(btVector3(0, -9.81f, 0));
    std::vector<Piece> room = {{0, Vector3(0, -0.5f, 0), Vector3(10, 1, 10), false},
                               {0, Vector3(5, 2, 0), Vector3(0.2f, 4, 10), false},
                               {0, Vector3(-5, 2, 0), Vector3(0.2f, 4, 10), false},
                               {0, Vector3(0, 2, 5), Vector3(10, 4, 0.2f), false},
                               {0, Vector3(0, 2, -5), Vector3(10, 4, 0.2f), false}};
    for (const Piece& p : room) {
        Build(p, engine::GameObject::Create("Room"));
        library.Static(library.Keep(LibraryShape(p)), p.at);
    }
    std::vector<Vector3> starts;
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        // Boxes and spheres alternate, five to a layer, with layers 0.8 m apart. Body 7 is a
        // sphere at x = 7 % 5 - 2 = 0, y = 1 + 0.8 = 1.8, z = 7 % 3 - 1 = 0. The top layer starts
        // at 8.2 m, and 0.5 m bodies at this spacing do not overlap.
        Piece p{i % 2, Vector3(float(i % 5) - 2, 1 + float(i / 5) * 0.8f, float(i % 3) - 1),
                Vector3(0.5f), false};
        starts.push_back(p.at);
        engine::GameObject* go = engine::GameObject::Create("Body");
        Build(p, go);
        bodies.push_back(go->AddComponent<engine::Rigidbody>());
        library.Dynamic(library.Keep(LibraryShape(p)), p.at, 1);
    }
    auto& physics = world.GetSystem<engine::PhysicsSystem>();
    // Puts both worlds back to the same start, velocities included, so that neither carries motion
    // over from the last drop.
    auto restart = [&] {
        for (int i = 0; i < kBodies; ++i) {
            bodies[i]->SetPosition(starts[i]);
            bodies[i]->SetRotation(engine::Quaternion(1, 0, 0, 0));
            bodies[i]->SetVelocity(Vector3(0));
            bodies[i]->SetAngularVelocity(Vector3(0));
            btRigidBody* b = library.bodies[i];
            btTransform t;
            t.setIdentity();
            t.setOrigin(btVector3(starts[i].x, starts[i].y, starts[i].z));
            b->setWorldTransform(t);
            // The library keeps a separate transform for interpolation, which setWorldTransform
            // leaves as it was.
            b->setInterpolationWorldTransform(t);
            b->setLinearVelocity(btVector3(0, 0, 0));
            b->setAngularVelocity(btVector3(0, 0, 0));
            // A body that came to rest may have been put to sleep and would hang in the air at its
            // start; this wakes it.
            b->activate(true);
        }
    };
    int step = 0;
    double engineSeconds = 0, librarySeconds = 0;
    for (auto _ : state) {
        // Restarts at steps 0, 150, 300 and so on, every 3 simulated seconds. It comes before t0,
        // so its cost is not timed.
        if (step++ % kStepsPerDrop == 0) restart();
        const auto t0 = Clock::now();
        physics.Simulate(kStep);
        const auto t1 = Clock::now();
        // Zero substeps makes the library advance by exactly one step of kStep. With its usual
        // accumulator, rounding could make a call run no step or two.
        library.world.stepSimulation(kStep, 0, kStep);
        const auto t2 = Clock::now();
        engineSeconds += Seconds(t0, t1);
        librarySeconds += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    const double n = double(state.iterations());
    state.counters["library_us"] = benchmark::Counter(n > 0 ? librarySeconds * 1e6 / n : 0);
    state.counters["ratio"] =
        benchmark::Counter(librarySeconds > 0 ? engineSeconds / librarySeconds : 0);
}
BENCHMARK(BM_StepFiftyBodies)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

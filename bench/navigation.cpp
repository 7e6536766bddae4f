// Twenty agents walking the test house from stop to stop, through both rooms, for 1,000 frames:
// through the engine (one world step a frame: planning, steering, the final approach and the
// transform writes) beside a crowd of the navigation library driven directly on the same mesh.
// "ratio" is engine time over library time.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/testing/TestHouse.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kAgents = 20;
constexpr int kFrames = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// Shared by both walks: the engine agents' stopping distance and the distance at which either side
// counts a trip as done.
constexpr float kArrived = 0.3f;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Points on the house's mesh a metre apart. Every agent starts on its own and visits them in
// its own order, about half its trips going through the doorway.
struct Stops {
    std::vector<Vector3> all;

    // Probes a grid of 12 by 8 points, so at most 96 stops, and leaves out probes with no mesh
    // within 0.05. The mesh has to be built before this is called, and at least one stop must be
    // found, since Start and Next take a remainder by the size of the list.
    static Stops Find() {
        Stops s;
        for (float x = -5.5f; x <= 5.5f; x += 1.0f) {
            for (float z = -3.5f; z <= 3.5f; z += 1.0f) {
                engine::NavMeshHit hit;
                if (engine::NavMesh::SamplePosition(Vector3(x, 0, z), hit, 0.05f))
                    s.all.push_back(hit.position);
            }
        }
        return s;
    }
    // Agents 0, 1 and 2 start at stops 0, 3 and 6, and agent 19 at 57, so the starts are all
    // different when there are at least 58 stops.
    Vector3 Start(int agent) const { return all[std::size_t(agent * 3) % all.size()]; }
    // Depends on nothing but the agent and the trip number, so both walks hand out the same
    // sequence. Agent 2 goes to stop 19 on trip 0 and to stop 32 on trip 1, wrapped by the size of
    // the list.
    Vector3 Next(int agent, int trip) const {
        return all[std::size_t(agent * 7 + trip * 13 + 5) % all.size()];
    }
};

struct Walk {
    double seconds = 0;
    int trips = 0;
};

// Creating the agents and giving them their first destinations happens before the clock starts;
// the timed part is the world steps and the handing out of new destinations.
Walk EngineWalk(engine::testing::TestWorld& world, const Stops& stops) {
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<int> trips(kAgents, 0);
    for (int i = 0; i < kAgents; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Walker");
        go->transform()->SetPosition(stops.Start(i));
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.3f);
        agent->SetHeight(1.8f);
        agent->SetStoppingDistance(kArrived);
        agent->SetDestination(stops.Next(i, 0));
        agents.push_back(agent);
    }
    Walk walk;
    const auto t0 = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        world.Step(kFrame);
        for (int i = 0; i < kAgents; ++i) {
            engine::NavMeshAgent* a = agents[std::size_t(i)];
            // While a path is pending the distance may not belong to the new destination yet, so
            // reading it then could count a trip that was never walked.
            if (a->pathPending() || a->remainingDistance() > kArrived) continue;
            // Trip 0 was set before the loop, so the first arrival asks for trip 1.
            a->SetDestination(stops.Next(i, ++trips[std::size_t(i)]));
            ++walk.trips;
        }
    }
    walk.seconds = Seconds(t0, Clock::now());
    // The world lives on through all iterations; agents left behind would walk along in the next
    // one and make it slower.
    for (engine::NavMeshAgent* a : agents)
        engine::Object::DestroyImmediate(a->gameObject());
    return walk;
}

// Detour objects come from the library's own allocation functions and must go back through the
// matching free functions, not delete.
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// The mesh is borrowed from the world and must outlive the query and the crowd, which are freed on
// return. As in the engine's walk, setup is not timed.
Walk LibraryWalk(dtNavMesh* mesh, const Stops& stops) {
    std::unique_ptr<dtNavMeshQuery, CrowdFree> query(dtAllocNavMeshQuery());
    query->init(mesh, 2048);
    std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
    crowd->init(kAgents, 0.3f, mesh);
    // The avoidance the engine's crowd uses.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    const float extents[3] = {2, 2, 2};
    dtQueryFilter filter;
    // A move request needs a polygon as well as a point, so the stop is first matched to the
    // nearest polygon within the extents. Passing &p.x relies on x, y and z lying next to each
    // other as floats.
    auto target = [&](int idx, const Vector3& p) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&p.x, extents, &filter, &ref, nearest);
        crowd->requestMoveTarget(idx, ref, nearest);
    };
    std::vector<int> trips(kAgents, 0);
    std::vector<Vector3> goals;
    for (int i = 0; i < kAgents; ++i) {
        dtCrowdAgentParams p;
        // Zeroing also sets obstacleAvoidanceType to 0, which selects the avoidance slot
        // configured above.
        std::memset(&p, 0, sizeof(p));
        p.radius = 0.3f;
        p.height = 1.8f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 3.5f;
        // With a radius of 0.3 this is 3.6, and the path optimisation range below is 9.
        p.collisionQueryRange = p.radius * 12;
        p.pathOptimizationRange = p.radius * 30;
        p.separationWeight = 2;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        const Vector3 start = stops.Start(i);
        // An empty crowd fills its slots in order, so idx equals i; the frame loop relies on this
        // when it uses i for the crowd, the goals and the trips.
        const int idx = crowd->addAgent(&start.x, &p);
        goals.push_back(stops.Next(i, 0));
        target(idx, goals.back());
    }
    Walk walk;
    const auto t0 = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            // A new request takes time to be planned; skipping the agent until its target is valid
            // plays the part of pathPending in the engine's walk.
            if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
            // Measured on the ground plane, so a height difference between agent and stop doesn't
            // delay an arrival.
            if (dtVdist2D(ag->npos, &goals[std::size_t(i)].x) > kArrived) continue;
            goals[std::size_t(i)] = stops.Next(i, ++trips[std::size_t(i)]);
            target(i, goals[std::size_t(i)]);
            ++walk.trips;
        }
    }
    walk.seconds = Seconds(t0, Clock::now());
    return walk;
}

void BM_TwentyAgentsWalkTheHouse(benchmark::State& state) {
    engine::testing::TestWorld world;
    engine::testing::TestHouse::Build();
    const Stops stops = Stops::Find();
    // Taken after the house is built, so both walks use the mesh the stops were sampled from.
    dtNavMesh* mesh = world.GetSystem<engine::NavMeshSystem>().navMesh();
    double engineSeconds = 0, librarySeconds = 0;
    int engineTrips = 0, libraryTrips = 0;
    for (auto _ : state) {
        const Walk ours = EngineWalk(world, stops);
        const Walk theirs = LibraryWalk(mesh, stops);
        engineSeconds += ours.seconds;
        librarySeconds += theirs.seconds;
        engineTrips += ours.trips;
        libraryTrips += theirs.trips;
        state.SetIterationTime(ours.seconds);
    }
    const double n = double(state.iterations());
    // Two iterations taking 0.5 s together are 2,000 frames in 0.5 s, or 4,000 a second.
    state.counters["frames_per_s"] =
        benchmark::Counter(engineSeconds > 0 ? n * kFrames / engineSeconds : 0);
    state.counters["library_frames_per_s"] =
        benchmark::Counter(librarySeconds > 0 ? n * kFrames / librarySeconds : 0);
    state.counters["ratio"] =
        benchmark::Counter(librarySeconds > 0 ? engineSeconds / librarySeconds : 0);
    // Mean arrivals per iteration. The two trip counters show whether both sides did a similar
    // amount of walking, without which the ratio says little.
    state.counters["trips"] = benchmark::Counter(n > 0 ? engineTrips / n : 0);
    state.counters["library_trips"] = benchmark::Counter(n > 0 ? libraryTrips / n : 0);
}
BENCHMARK(BM_TwentyAgentsWalkTheHouse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The gameplay frame with the player walking through the furnished house (the shipped gameplay
// scene: every room, its furniture and lights, the navigation mesh), beside the frame of the same
// player walking the same way over a bare floor. Each frame she walks up the hall on the
// joystick with her gaze cast running; every four seconds she is put back at the front door.
// "ratio" is the house's frame time over the bare floor's, both timed in the same run, frame
// for frame; "bare_us" is the bare floor's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session/ProjectSetup.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/input/InputInjector.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr int kWalkFrames = 240;

// The player and a camera on a floor, nothing else.
constexpr const char* kBareScene = R"({"objects": [
  {"name": "Floor", "layer": "Ground", "position": [0, -0.1, 8], "scale": [40, 0.2, 40],
   "components": [{"type": "BoxCollider"}]},
  {"id": "mainCamera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, 0.9],
   "components": [{"type": "Camera", "cullingMask": -65}, {"type": "CameraBrain"}]},
  {"id": "player", "template": "templates/player/Player.json", "position": [0, 0, 0.9],
   "components": [{"type": "PlayerInteract", "cam": {"ref": "mainCamera"}}]}]})";

struct Walk {
    std::unique_ptr<engine::testing::TestWorld> world;
    std::unique_ptr<engine::InputInjector> input;
    engine::Transform* player = nullptr;
    engine::Vector3 start{};
    int frame = 0;

    explicit Walk(bool house) : world(std::make_unique<engine::testing::TestWorld>()) {
        engine::Log::SetStderrEnabled(false);
        lumora::ProjectSetup::Apply(*world, fs::path(LUMORA_SOURCE_DIR) / "assets");
        if (!house) {
            world->content().AddFile("scenes/Bare.json", kBareScene);
            engine::SceneManager::SetBuildList({"scenes/Bare.json"});
        }
        engine::SceneManager::LoadScene(house ? "Gameplay" : "Bare");
        input = std::make_unique<engine::InputInjector>(*world);
        engine::GameObject* body = engine::GameObject::Find("Player");
        if (body) {
            player = body->transform();
            start = player->position();
        }
        for (int i = 0; i < 10; ++i)
            world->Step(kFrame);  // started, settled on the floor
    }
    ~Walk() { engine::Log::SetStderrEnabled(true); }

    double Frame() {
        if (player && ++frame % kWalkFrames == 0) player->SetPosition(start);
        input->MoveStick({0, 1});
        const auto t0 = Clock::now();
        world->Step(kFrame);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_WalkingThroughTheHouse(benchmark::State& state) {
    Walk bare(false);
    Walk house(true);
    if (!bare.player || !house.player) {
        state.SkipWithError("no player in the scene");
        return;
    }
    double bareSeconds = 0, houseSeconds = 0;
    for (auto _ : state) {
        bareSeconds += bare.Frame();
        const double frame = house.Frame();
        houseSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double n = double(state.iterations());
    state.counters["bare_us"] = benchmark::Counter(n > 0 ? bareSeconds * 1e6 / n : 0);
    state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? houseSeconds / bareSeconds : 0);
}
BENCHMARK(BM_WalkingThroughTheHouse)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

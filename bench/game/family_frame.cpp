// The gameplay frame with the father and the sister walking the house under their wandering
// graph, beside the frame of the same shipped gameplay scene without them. Both worlds load the
// shipped scene; one spawns the family from its templates at their spawn points and sets them
// wandering, the other has no one. "ratio" is the family's frame time over the empty house's,
// both timed in the same run, frame for frame; "empty_us" is the empty house's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session/ProjectSetup.h"
#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/level/ILevelCharacter.h"
#include "game/level/LevelNPCData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;

struct House {
    std::unique_ptr<engine::testing::TestWorld> world;
    int family = 0;

    explicit House(bool withFamily) : world(std::make_unique<engine::testing::TestWorld>()) {
        engine::Log::SetStderrEnabled(false);
        lumora::ProjectSetup::Apply(*world, fs::path(LUMORA_SOURCE_DIR) / "assets");
        engine::SceneManager::LoadScene("Gameplay");
        world->Step(kFrame);
        // The scene alone spawns no one without a level; whoever it has is taken away from the
        // empty house and kept in the other.
        for (game::BaseNPC* npc : engine::Object::FindObjectsOfType<game::BaseNPC>())
            if (!withFamily) engine::Object::Destroy(npc->gameObject());
        if (withFamily && engine::Object::FindObjectsOfType<game::BaseNPC>().empty()) {
            Spawn("templates/characters/Father.json", {-7.3f, 0, 1.9f}, 60);
            Spawn("templates/characters/Sister.json", {4.3f, 0, 9.5f}, -100);
        }
        for (int i = 0; i < 10; ++i)
            world->Step(kFrame);
        family = static_cast<int>(engine::Object::FindObjectsOfType<game::BaseNPC>().size());
    }
    ~House() { engine::Log::SetStderrEnabled(true); }

    void Spawn(const std::string& path, const engine::Vector3& at, float yaw) {
        auto tpl = world->content().LoadTemplate(path);
        if (!tpl.ok()) return;
        engine::GameObject* copy =
            engine::Instantiate(tpl.value, at, engine::QuaternionMath::Euler(0, yaw, 0));
        if (auto* character = copy ? copy->GetComponent<game::ILevelCharacter>() : nullptr)
            character->InitForLevel(game::LevelNPCData{});
    }

    double Frame() {
        const auto t0 = Clock::now();
        world->Step(kFrame);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_TheFamilyWalkingTheHouse(benchmark::State& state) {
    House empty(false);
    House family(true);
    if (family.family != 2 || empty.family != 0) {
        state.SkipWithError("the family was not set up");
        return;
    }
    double emptySeconds = 0, familySeconds = 0;
    for (auto _ : state) {
        emptySeconds += empty.Frame();
        const double frame = family.Frame();
        familySeconds += frame;
        state.SetIterationTime(frame);
    }
    const double n = double(state.iterations());
    state.counters["empty_us"] = benchmark::Counter(n > 0 ? emptySeconds * 1e6 / n : 0);
    state.counters["ratio"] =
        benchmark::Counter(emptySeconds > 0 ? familySeconds / emptySeconds : 0);
}
BENCHMARK(BM_TheFamilyWalkingTheHouse)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

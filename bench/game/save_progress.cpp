// A save of the game at level 1,000 and at level 10,000 beside a save at level 1: the level
// runner records about three quests a level, so the saved tree grows with progress. Each save
// is the whole Database::SaveData (the document written and committed to a store in a temporary
// folder, sync included); a load is Database::LoadData. The "ratio" counters are the later
// game's time over the level-1 game's; "document_kb" is the size of the later document.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "game/Database.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"

namespace {

namespace fs = std::filesystem;

// A repaired tree with the quests of every level before `level` done.
game::GameData TreeAtLevel(int level) {
    game::GameData data;
    data.VerifyData();
    for (int done = 1; done < level; ++done) {
        for (int quest = 0; quest < 3; ++quest)
            data.userLevelData.CompleteLevelQuest(100 + (done * 7 + quest) % 60, done);
    }
    data.userLevelData.SetLevel(level - 1);
    data.user.money = level * 150;
    return data;
}

// A store in a folder of its own.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern = (fs::temp_directory_path() / "lumora-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        store_ = engine::PrefsStore::Open(dir_ / "prefs.db");
    }
    ~TemporaryStore() {
        if (engine::Prefs::store() == store_.get()) engine::Prefs::SetStore(nullptr);
        store_.reset();
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    engine::PrefsStore* get() const { return store_.get(); }

private:
    fs::path dir_;
    std::unique_ptr<engine::PrefsStore> store_;
};

// One save of the tree into the store, as the game makes it; false when it failed.
bool SaveInto(engine::PrefsStore* store, const game::GameData& data) {
    engine::Prefs::SetStore(store);
    return game::Database::SaveData(data);
}

void BM_SaveAtLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::Log::SetStderrEnabled(false);
    // Each game keeps its own store, so a save replaces a document of its own size.
    TemporaryStore firstStore;
    TemporaryStore laterStore;
    if (!firstStore.get() || !laterStore.get()) {
        state.SkipWithError("no store");
        return;
    }
    game::GameData first = TreeAtLevel(1);
    game::GameData later = TreeAtLevel(level);

    using Clock = std::chrono::steady_clock;
    double firstSeconds = 0;
    double laterSeconds = 0;
    for (auto _ : state) {
        // Every save writes a changed tree, as the game's save points do.
        ++first.user.money;
        ++later.user.money;
        const auto t0 = Clock::now();
        const bool savedFirst = SaveInto(firstStore.get(), first);
        const auto t1 = Clock::now();
        const bool savedLater = SaveInto(laterStore.get(), later);
        const auto t2 = Clock::now();
        if (!savedFirst || !savedLater) {
            state.SkipWithError("a save failed");
            break;
        }
        const double laterSave = std::chrono::duration<double>(t2 - t1).count();
        firstSeconds += std::chrono::duration<double>(t1 - t0).count();
        laterSeconds += laterSave;
        state.SetIterationTime(laterSave);
    }
    engine::Prefs::SetStore(nullptr);
    const double iterations = double(state.iterations());
    state.counters["level1_us"] = benchmark::Counter(firstSeconds * 1e6 / iterations);
    state.counters["ratio"] =
        benchmark::Counter(firstSeconds > 0 ? laterSeconds / firstSeconds : 0);
    state.counters["document_kb"] =
        benchmark::Counter(double(game::GameDataJson::Write(later).size()) / 1024.0);
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_SaveAtLevel)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Reading the saved game back as the game does at start-up, beside reading the level-1 game.
void BM_LoadAtLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::Log::SetStderrEnabled(false);
    TemporaryStore firstStore;
    TemporaryStore laterStore;
    if (!SaveInto(firstStore.get(), TreeAtLevel(1)) ||
        !SaveInto(laterStore.get(), TreeAtLevel(level))) {
        state.SkipWithError("a save failed");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double firstSeconds = 0;
    double laterSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::Prefs::SetStore(firstStore.get());
        const bool loadedFirst = game::Database::LoadData().has_value();
        const auto t1 = Clock::now();
        engine::Prefs::SetStore(laterStore.get());
        const bool loadedLater = game::Database::LoadData().has_value();
        const auto t2 = Clock::now();
        if (!loadedFirst || !loadedLater) {
            state.SkipWithError("a load failed");
            break;
        }
        const double laterLoad = std::chrono::duration<double>(t2 - t1).count();
        firstSeconds += std::chrono::duration<double>(t1 - t0).count();
        laterSeconds += laterLoad;
        state.SetIterationTime(laterLoad);
    }
    engine::Prefs::SetStore(nullptr);
    const double iterations = double(state.iterations());
    state.counters["level1_us"] = benchmark::Counter(firstSeconds * 1e6 / iterations);
    state.counters["ratio"] =
        benchmark::Counter(firstSeconds > 0 ? laterSeconds / firstSeconds : 0);
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_LoadAtLevel)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

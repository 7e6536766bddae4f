// Arbitrary bytes as the two inputs the game takes from outside: the stored saved game (read the
// way start-up reads it, through the preference store and the loader, then repaired) and a
// headless script (every line read as a command). A saved game that reads must write a document
// that reads back to the same text; a script line is either a command or an error, never both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/headless/ScriptCommand.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/PrefsStore.h"
#include "engine/core/World.h"
#include "game/Database.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"

namespace {

struct Store {
    Store() {
        engine::Log::SetStderrEnabled(false);
        store = engine::PrefsStore::Open(":memory:");
        if (!store) std::abort();
        engine::Prefs::SetStore(store.get());
    }
    std::unique_ptr<engine::PrefsStore> store;
};

void ReadSavedGame(const std::string& text) {
    static Store store;
    engine::World world;
    engine::Log::ClearRecent();
    engine::Prefs::DeleteAll();
    if (!engine::Prefs::SetString(game::Database::dataKey, text)) return;

    std::optional<game::GameData> loaded = game::Database::LoadData();
    if (!loaded) return;
    loaded->VerifyData();

    const std::string written = game::GameDataJson::Write(*loaded);
    game::GameDataJson::ReadResult again = game::GameDataJson::Read(written);
    if (!again.data || !again.problems.empty()) std::abort();
    if (game::GameDataJson::Write(*again.data) != written) std::abort();
}

void ReadScript(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const lumora::ParsedLine parsed = lumora::ScriptCommands::Parse(text.substr(0, end));
        if (parsed.command && !parsed.error.empty()) std::abort();
        if (parsed.command) {
            const lumora::ScriptCommand& c = *parsed.command;
            if (c.frames < 0 || c.frames > lumora::ScriptCommands::kMaxFrames) std::abort();
            if (c.amount < 0) std::abort();
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadScript(text);
    ReadSavedGame(text);
    return 0;
}

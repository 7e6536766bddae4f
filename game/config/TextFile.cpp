/*
 * Fills the text from a named content file while loading; what the file holds replaces text
 * written inline.
 */
#include "game/config/TextFile.h"

#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

void TextFile::Reflect(engine::Fields& f) {
    f("text", text)("file", file);
    // When the fields are not being read, or no file is named, the text stays as it is.
    if (!f.reading() || file.empty()) return;
    engine::World* world = engine::World::Current();
    // An asset nested at "intro" reports its error at "intro.file", one at the root at "file".
    const std::string at = f.path().empty() ? "file" : f.path() + ".file";
    if (!world) {
        f.Error(at, "no world to read '" + file + "' from");
        return;
    }
    std::string error;
    if (auto read = world->content().ReadText(file, &error)) {
        text = std::move(*read);
    } else {
        f.Error(at, "'" + file + "' could not be read: " + error);
    }
}

LUMORA_REGISTER_ASSET(TextFile);

}  // namespace game

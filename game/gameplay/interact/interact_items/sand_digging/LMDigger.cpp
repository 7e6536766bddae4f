/*
 * Dig only stores a request; Update carves it frame by frame, then saves it and calls the
 * completion. Saved digs are kept as lines of text, which Awake replays onto the terrain in the
 * order they were made.
 */
#include "game/gameplay/interact/interact_items/sand_digging/LMDigger.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandTerrain.h"

namespace game {

void LMDigger::Awake() {
    // Holes dug in an earlier run.
    if (!terrain) return;
    std::istringstream lines(engine::Prefs::GetString(kStoreKey));
    engine::Vector3 p{0, 0, 0};
    float radius = 0;
    float opacity = 0;
    // Reading stops at the first incomplete record, so an empty store carves nothing.
    while (lines >> p.x >> p.y >> p.z >> radius >> opacity)
        terrain->Carve(p, radius, opacity);
}

bool LMDigger::Dig(const engine::Vector3& position, float radius,
                   std::function<void()> onDigComplete, float opacity, int digCount) {
    if (digCount < 1) {
        engine::Log::Warning("LMDigger: a dig needs at least one pass; refused");
        return false;
    }
    _onDigComplete = std::move(onDigComplete);
    _position = position;
    _radius = radius;
    _opacity = opacity;
    _passesLeft = digCount;
    return true;
}

void LMDigger::Update() {
    if (_passesLeft <= 0) return;
    if (terrain) terrain->Carve(_position, _radius, _opacity);
    // With 3 passes the counter goes 2, 1, 0, and only the last frame reaches the save and the
    // callback.
    if (--_passesLeft > 0) return;
    Persist();
    // The member is emptied before the call, so a callback that starts another dig keeps its newly
    // stored completion.
    if (auto done = std::exchange(_onDigComplete, nullptr)) done();
}

void LMDigger::Persist() {
    // A dig that removes nothing is not saved, so preparing the pit adds no line.
    if (_opacity <= 0 || _radius <= 0) return;
    std::ostringstream line;
    line << _position.x << ' ' << _position.y << ' ' << _position.z << ' ' << _radius << ' '
         << _opacity << '\n';
    engine::Prefs::SetString(kStoreKey, PersistedChanges() + line.str());
}

std::string LMDigger::PersistedChanges() const {
    return engine::Prefs::GetString(kStoreKey);
}

void LMDigger::ResetDig() {
    engine::Prefs::DeleteKey(kStoreKey);
    if (terrain) terrain->Clear();
}

void LMDigger::Reflect(engine::Fields& f) {
    f("terrain", terrain);
}

LUMORA_REGISTER_COMPONENT(LMDigger);

}  // namespace game

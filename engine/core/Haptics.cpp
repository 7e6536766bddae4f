/*
 * Keeps haptics state per world: each call fetches the current world's HapticsState, and Play
 * counts and records a request there whether or not it was let through.
 */
#include "engine/core/Haptics.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

HapticsState* State() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (world->tearingDown()) return world->FindSystem<HapticsState>();
    return &world->GetSystem<HapticsState>();
}

}  // namespace

bool Haptics::enabled() {
    const HapticsState* s = State();
    return !s || s->enabled;
}

void Haptics::SetEnabled(bool enabled) {
    if (HapticsState* s = State()) s->enabled = enabled;
}

bool Haptics::Play(HapticPreset preset) {
    HapticsState* s = State();
    if (!s) return false;
    HapticRecord entry;
    entry.preset = preset;
    entry.time = Time::time();
    entry.frame = Time::frameCount();
    entry.played = s->enabled;
    if (entry.played) {
        ++s->playedCount;
    } else {
        ++s->refusedCount;
    }
    s->record.push_back(entry);
    // Trims from the front, so the oldest taps go first: the 65th push leaves entries 2 to 65,
    // while the counts keep rising.
    while (s->record.size() > HapticsState::kRecordCapacity)
        s->record.pop_front();
    return entry.played;
}

const HapticsState* Haptics::state() {
    return State();
}

}  // namespace engine

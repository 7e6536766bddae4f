/*
 * Resolves a sound-effect id to its clip through a hash map that the first GetAudio call builds
 * from listSfx. Entries added to listSfx after that call do not reach the map. Current finds the
 * shared configuration through the configuration tables.
 */
#include "game/config/SoundConfig.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/IConfigTables.h"

namespace game {

namespace {

// Falls back to the number when the id has no name, so the warning can still identify the entry.
std::string IdText(TypeSound id) {
    const std::string_view name = engine::NameOf(id);
    return name.empty() ? std::to_string(int(id)) : std::string(name);
}

}  // namespace

void SoundConfig::BuildLookup() {
    _dictAudioClip.clear();
    _dictAudioClip.reserve(listSfx.size());
    for (const Sfx& sfx : listSfx) {
        // Each id has one clip; a repeated id keeps its first.
        if (!_dictAudioClip.emplace(sfx.typeSound, sfx.audioClip).second) {
            engine::Log::Warning("SoundConfig '" + path() + "': " + IdText(sfx.typeSound) +
                                 " is listed more than once; its first clip is used");
        }
    }
    // Set even when listSfx is empty, so an empty list is not gone through again on each call.
    _lookupBuilt = true;
}

engine::AudioClip* SoundConfig::GetAudio(TypeSound typeSound) {
    if (!_lookupBuilt) BuildLookup();
    auto it = _dictAudioClip.find(typeSound);
    // Only an unlisted id falls back to Button; an id listed with an empty clip is found and keeps
    // that result.
    if (it == _dictAudioClip.end()) it = _dictAudioClip.find(TypeSound::Button);
    return it == _dictAudioClip.end() ? nullptr : it->second.get();
}

SoundConfig* SoundConfig::Current() {
    // Never creates the configuration manager: without one there is nothing to play.
    IConfigTables* tables = IConfigTables::Current();
    return tables ? tables->AudioConfig() : nullptr;
}

void SoundConfig::Reflect(engine::Fields& f) {
    f("listBgm", listBgm)("listSfx", listSfx)("volumeBgm", volumeBgm)(
        "volumeBgmClosed", volumeBgmClosed)("volumeSfx", volumeSfx);
}

LUMORA_REGISTER_ASSET(SoundConfig);

}  // namespace game

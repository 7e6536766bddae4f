// The sound configuration: the music tracks, the clip of each effect id and the levels.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "game/config/Bgm.h"
#include "game/config/Sfx.h"
#include "game/config/TypeSound.h"

namespace game {

class SoundConfig : public engine::Asset {
public:
    // The shipped configuration.
    static constexpr const char* kPath = "config/SoundConfig.json";
    static constexpr float kDefaultVolumeBgm = 0.5f;

    std::vector<Bgm> listBgm;
    std::vector<Sfx> listSfx;
    // Music level, and the music level while the closed mode is on.
    float volumeBgm = kDefaultVolumeBgm;
    float volumeBgmClosed = 0.65f;
    float volumeSfx = 1;

    // The clip of an id; the Button clip for an id that has none (null when Button has none).
    engine::AudioClip* GetAudio(TypeSound typeSound);

    // The configuration the configuration manager references.
    static SoundConfig* Current();

    void Reflect(engine::Fields& f) override;

private:
    void BuildLookup();

    // Built from listSfx on first use and kept.
    std::unordered_map<TypeSound, engine::AssetRef<engine::AudioClip>> _dictAudioClip;
    bool _lookupBuilt = false;
};

}  // namespace game

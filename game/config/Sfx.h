// The clip of one sound-effect id.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "game/config/TypeSound.h"

namespace game {

// Pairs a sound-effect id with its clip; SoundConfig turns a list of these into its lookup by id.
struct Sfx {
    engine::AssetRef<engine::AudioClip> audioClip;
    // A fresh record carries Button, the id whose clip SoundConfig::GetAudio falls back to.
    TypeSound typeSound = TypeSound::Button;

    engine::AudioClip* Audioclip() const { return audioClip.get(); }

    void Reflect(engine::Fields& f) { f("audioClip", audioClip)("typeSound", typeSound); }
};

}  // namespace game

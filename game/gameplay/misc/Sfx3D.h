// A positional one-shot sound player on its own audio source: effects by id from the sound
// configuration, or clips; its volume follows the saved effects setting.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/config/TypeSound.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class Sfx3D : public LMBehaviour {
public:
    // The object's own source unless set.
    engine::Ref<engine::AudioSource> audioSource;

    void Play(TypeSound sound);
    void Play(engine::AudioClip* clip);

    // The configuration's effects level times the saved sound volume; nothing without saved
    // settings or a configuration.
    void UpdateVolume();

    void Awake() override;
    // Applies the current volume, then follows each settings change.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

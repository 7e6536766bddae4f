// A music-like source of its own (a piano song, say) that the music setting silences: when
// enabled and on each OnUpdateSetting it plays at normalVolume while the saved music volume is
// above 0, else at 0.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BgmAudioHelper : public LMBehaviour {
public:
    // The object's own source when none is authored.
    engine::Ref<engine::AudioSource> source;
    float normalVolume = 1;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void HandleUpdateSettings();

    void Reflect(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

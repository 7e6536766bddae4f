// An object's own sound that obeys the sound setting as an on/off switch: any positive saved
// sound volume plays it at `normalVolume`, zero silences it (the source still runs).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class InteractSoundBase : public LMBehaviour {
public:
    // The object's own source unless set.
    engine::Ref<engine::AudioSource> source;
    float normalVolume = 1;

    engine::AudioSource* Source() const { return source.get(); }
    bool IsPlaying() const { return source && source->isPlaying(); }

    // From the start.
    void Play();
    void Play(engine::AudioClip* clip);
    // Only when not already playing.
    void TryPlay();
    void Stop();
    // The source's volume from the saved sound setting; nothing without saved settings.
    void UpdateSetting();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

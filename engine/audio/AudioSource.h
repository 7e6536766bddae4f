// A component that plays clips: one main clip (Play, with loop) and any number of one-shots laid
// over it (PlayOneShot). It sounds from its transform's position as far as spatialBlend says.
//
//   auto* source = go->AddComponent<engine::AudioSource>();
//   source->SetClip(clip);              // a new clip stops the one playing
//   source->SetLoop(true);
//   source->Play();                     // restarts the main clip from 0
//   source->PlayOneShot(click, 0.5f);   // on top, at half the source's volume, never loops
//   source->SetVolume(0.3f);            // applies at once to every voice of the source
//
// Playback follows real time (not the time scale) and the source's pitch; a clip that is not
// looping ends by itself. Pause/UnPause hold and resume every voice; Stop ends them. Disabling
// the source (or its object) stops it; enabling it plays the clip again when playOnAwake is set.
// A source that is not active and enabled refuses to play, with a warning.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AssetRef<AudioClip> clip);
    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed, 0..3.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Silences the source without stopping it.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0: flat (2D), 1: fully positional (3D).
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode);

    // Plays the clip from its start (restarting it when it plays already).
    void Play();
    // Plays `clip` once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(AssetRef<AudioClip> clip, float volumeScale = 1);
    // PlayOneShot at full scale, for authored calls (registered as "PlayOneShot").
    void PlayOneShotClip(AudioClip* clip) { PlayOneShot(clip, 1); }
    void Pause();
    void UnPause();
    void Stop();

    // A voice of the source sounds (not paused, not ended).
    bool isPlaying() const;
    // Seconds into the main clip; 0 when it does not play.
    float time() const;
    // The backend's id of the main clip's voice; 0 when it does not play.
    VoiceId voice() const { return main_.id; }
    // One-shots still sounding.
    int oneShotCount() const { return int(oneShots_.size()); }

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The audio system: moves the voices on by `dt` seconds (in frame `frame`) and sends the
    // position; ends clips that are over.
    void Advance(float dt, int frame, AudioBackend& backend);
    // The audio system, when its backend changed: the voices go on on the new one.
    void MoveVoices(AudioBackend& from, AudioSystem& system);

private:
    struct Voice {
        VoiceId id = 0;
        AssetRef<AudioClip> clip;
        float scale = 1;
        double time = 0;
        int startFrame = 0;
        bool oneShot = false;
        bool paused = false;
    };

    AudioSystem* System() const;
    bool CanPlay(const char* what, AudioClip* clip) const;
    bool StartVoice(Voice& voice);
    void StopVoice(Voice& voice);
    void StopAll();
    VoiceStart Describe(const Voice& voice) const;
    float VoiceVolume(const Voice& voice) const;
    VoiceSpatial Spatial() const;
    template <class F>
    void ForEachVoice(F&& f);
    void SendVolumes();
    void SendSpatial();

    AssetRef<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;

    Voice main_;  // id 0: none
    std::vector<Voice> oneShots_;
    VoiceSpatial sentSpatial_;
};

}  // namespace engine

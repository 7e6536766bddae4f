// The game's sound player: short effects by id on one source, background music on another.
//
//   AudioAssistant::Shot(TypeSound::Button);     // from anywhere; repeats within 3 frames merge
//   if (auto* audio = AudioAssistant::Instance()) audio->PlayRandomMusic();
//
// Both sources are authored on the scene component; their volumes follow the saved settings and
// are applied again whenever OnUpdateSetting is raised. Music tracks are chosen by name from the
// sound configuration and cross-faded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/config/SoundConfig.h"
#include "game/config/TypeSound.h"

namespace game {

class AudioAssistant : public engine::Behaviour {
public:
    // The de-duplication clock: a fixed step a frame, not the frame's time, so the buffer is
    // emptied every third frame whatever the frame rate.
    static constexpr float MixBufferClearDelay = 0.05f;
    static constexpr float TimeUnScaleDentaTime = 0.02f;
    static constexpr std::size_t MixBufferCapacity = 32;

    // The assistant enabled first, while it lives; null when there is none.
    static AudioAssistant* Instance();
    // The closed music mode (a popup covering the game lowers nothing but the music level).
    static bool closedBgm();
    static void SetClosedBgm(bool closed);
    // The ids played since the buffer was last emptied.
    static const std::vector<TypeSound>& MixBuffer();

    // Plays the effect of an id once: None and ids played since the buffer was last emptied
    // are skipped. The id is recorded even when nothing can play it.
    static void Shot(TypeSound typeSound);

    // The name of the last track asked for that exists.
    std::string currentTrack;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;

    // The saved music setting x volumeBgm, or volumeBgm alone without a game manager.
    float MusicVolume() const;
    SoundConfig* soundConfig() const { return _soundCfg.get(); }

    // A track of that name (a random one of several), cross-faded: `delay` is the length of
    // each fade half, `delayStartFadeOut` the pause between switching and starting the track.
    // A name that no track has changes nothing.
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    // A random track of the configuration, PlayMusic(its name, 0.3, 0).
    void PlayRandomMusic();
    // Pause and resume the music.
    void Pause();
    void PlayAgain();
    // The music at 0.1, and back at MusicVolume.
    void FadeOutMusic();
    void FadeInMusic();
    // Applies both volumes from the saved settings; listens to OnUpdateSetting.
    void UpdateSoundSetting();

    void Reflect(engine::Fields& f) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine MixBufferClock();
    engine::Routine FadeMusic(engine::AssetRef<engine::AudioClip> clip, float delay,
                              float delayStartFadeOut);

    engine::AssetRef<SoundConfig> _soundCfg;
    engine::RoutineHandle _clock;
    engine::RoutineHandle _fade;
};

}  // namespace game

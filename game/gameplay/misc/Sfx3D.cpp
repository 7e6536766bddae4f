/*
 * Plays one-shot sounds through an audio source and keeps that source's volume in step with the
 * settings. Play by id looks up the clip in the sound configuration and hands it to Play by clip,
 * which does the playing. While enabled, it listens to the hub's settings event and recomputes the
 * volume on each notice.
 */
#include "game/gameplay/misc/Sfx3D.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/config/SoundConfig.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void Sfx3D::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void Sfx3D::Play(TypeSound sound) {
    SoundConfig* config = SoundConfig::Current();
    if (!config) {
        engine::Log::Warning("Sfx3D '" + name() + "': no sound configuration");
        return;
    }
    Play(config->GetAudio(sound));
}

void Sfx3D::Play(engine::AudioClip* clip) {
    // A null clip is dropped without a warning, including one that came from the lookup by id.
    if (!clip) return;
    if (!audioSource) {
        engine::Log::Warning("Sfx3D '" + name() + "' has no audio source");
        return;
    }
    audioSource->PlayOneShot(clip);
}

void Sfx3D::UpdateVolume() {
    SoundConfig* config = SoundConfig::Current();
    if (!audioSource || !config || !GameManager::HasInstance()) return;
    // A configured level of 0.8 and a saved volume of 0.5 give 0.4.
    audioSource->SetVolume(config->volumeSfx * GameManager::Instance()->data.setting.soundVolume);
}

void Sfx3D::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.Add(this, &Sfx3D::UpdateVolume);
    // Settings changed while this was disabled sent no notice here, so the volume is read afresh.
    UpdateVolume();
}

void Sfx3D::OnDisable() {
    if (!EventGlobalManager::HasInstance()) return;
    EventGlobalManager::Instance()->OnUpdateSetting.Remove(this, &Sfx3D::UpdateVolume);
}

void Sfx3D::Reflect(engine::Fields& f) {
    f("audioSource", audioSource);
}

LUMORA_REGISTER_COMPONENT(game::Sfx3D);
LUMORA_REGISTER_OPERATION_OF(game::Sfx3D, Play, void(TypeSound));
LUMORA_REGISTER_OPERATION_OF(game::Sfx3D, Play, void(engine::AudioClip*));

}  // namespace game

/*
 * Drives one audio source whose volume follows the saved sound setting. Awake finds the source,
 * OnEnable applies the setting and subscribes to later changes, and OnDisable unsubscribes. The
 * play methods don't look at the setting, because muting is done through the volume alone.
 */
#include "game/gameplay/interact/InteractSoundBase.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void InteractSoundBase::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void InteractSoundBase::OnEnable() {
    // The event reports only later changes, so the current setting is read once here.
    UpdateSetting();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.Add(this, &InteractSoundBase::UpdateSetting);
}

void InteractSoundBase::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUpdateSetting.Remove(this,
                                                               &InteractSoundBase::UpdateSetting);
}

void InteractSoundBase::UpdateSetting() {
    if (!source || !GameManager::HasInstance()) return;
    const float saved = GameManager::Instance()->data.setting.soundVolume;
    // With a normalVolume of 0.6, a saved volume of 0.2 gives 0.6 and a saved 0 gives 0.
    source->SetVolume(saved > 0 ? normalVolume : 0);
}

void InteractSoundBase::Play() {
    if (source) source->Play();  // restarts one that plays
}

void InteractSoundBase::Play(engine::AudioClip* clip) {
    if (!source) return;
    // The clip stays on the source, so a later Play() without a clip plays this one again.
    source->SetClip(clip);
    source->Play();
}

void InteractSoundBase::TryPlay() {
    if (source && !source->isPlaying()) source->Play();
}

void InteractSoundBase::Stop() {
    if (source) source->Stop();
}

void InteractSoundBase::Reflect(engine::Fields& f) {
    f("source", source)("normalVolume", normalVolume);
}

LUMORA_REGISTER_COMPONENT(InteractSoundBase);
// Play is overloaded, so each registration names the signature it means.
LUMORA_REGISTER_OPERATION_OF(InteractSoundBase, Play, void());
LUMORA_REGISTER_OPERATION_OF(InteractSoundBase, Play, void(engine::AudioClip*));
LUMORA_REGISTER_OPERATION(InteractSoundBase, TryPlay);
LUMORA_REGISTER_OPERATION(InteractSoundBase, Stop);

}  // namespace game

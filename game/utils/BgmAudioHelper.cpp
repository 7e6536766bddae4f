#include "game/utils/BgmAudioHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void BgmAudioHelper::Play() {
    if (source) source->Play();
}

void BgmAudioHelper::Stop() {
    if (source) source->Stop();
}

bool BgmAudioHelper::IsPlaying() const {
    return source && source->isPlaying();
}

void BgmAudioHelper::HandleUpdateSettings() {
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm || !gm->GameInited() || !source) return;
    source->SetVolume(gm->Data().setting.musicVolume > 0 ? normalVolume : 0.0f);
}

void BgmAudioHelper::Reflect(engine::Fields& f) {
    f("source", source)("normalVolume", normalVolume);
}

void BgmAudioHelper::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void BgmAudioHelper::OnEnable() {
    if (EventGlobalManager* hub = Evm()) {
        hub->OnUpdateSetting.Add(this, &BgmAudioHelper::HandleUpdateSettings);
    }
    // The settings were raised at start-up, before the scene holding this source loaded: a song
    // must not sound at its authored level while the music is switched off.
    HandleUpdateSettings();
}

void BgmAudioHelper::OnDisable() {
    if (EventGlobalManager* hub = Evm()) {
        hub->OnUpdateSetting.Remove(this, &BgmAudioHelper::HandleUpdateSettings);
    }
}

LUMORA_REGISTER_COMPONENT(BgmAudioHelper);
LUMORA_REGISTER_OPERATION(BgmAudioHelper, Play);
LUMORA_REGISTER_OPERATION(BgmAudioHelper, Stop);
LUMORA_REGISTER_OPERATION(BgmAudioHelper, HandleUpdateSettings);

}  // namespace game

/*
 * Plays giggles as one-shots and the cry as a looping clip on one shared audio source, whose
 * volume follows the sound setting. The setting is listened to only between OnEnable and
 * OnDisable.
 */
#include "game/gameplay/interact/human/baby/BabySound.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void BabySound::OnEnable() {
    // The event reports only later changes, so the present setting is applied by hand; this also
    // catches a change made while the component was disabled.
    HandleSettingUpdated();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.Add(this, &BabySound::HandleSettingUpdated);
}

void BabySound::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnUpdateSetting.Remove(this,
                                                               &BabySound::HandleSettingUpdated);
}

void BabySound::HandleSettingUpdated() {
    if (!source) return;
    const float setting =
        GameManager::HasInstance() ? GameManager::Instance()->data.setting.soundVolume : 1.0f;
    // The setting is a switch here, not a scale: with normalVolume at 0.8, a setting of 0.3 still
    // gives 0.8, and 0 gives silence.
    source->SetVolume(setting > 0 ? normalVolume : 0.0f);
}

void BabySound::Giggle() {
    if (!source || giggleSounds.empty()) return;
    const auto pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(giggleSounds.size())));
    source->PlayOneShot(giggleSounds[pick]);
}

void BabySound::Cry() {
    if (_isCry) return;
    // Set before the source is checked, so IsCrying and CancelCry work even without a source. A
    // repeated Cry returns above and does not restart the loop.
    _isCry = true;
    if (!source) return;
    source->Pause();
    source->SetLoop(true);
    source->SetClip(crySound);
    source->Play();
}

void BabySound::CancelCry() {
    if (!_isCry) return;
    _isCry = false;
    if (!source) return;
    source->SetLoop(false);
    source->Stop();
}

void BabySound::Reflect(engine::Fields& f) {
    f("source", source)("giggleSounds", giggleSounds)("crySound", crySound)("normalVolume",
                                                                            normalVolume);
}

LUMORA_REGISTER_COMPONENT(BabySound);
LUMORA_REGISTER_OPERATION(BabySound, Giggle);
LUMORA_REGISTER_OPERATION(BabySound, Cry);
LUMORA_REGISTER_OPERATION(BabySound, CancelCry);

}  // namespace game

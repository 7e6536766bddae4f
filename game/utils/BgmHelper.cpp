/*
 * Forwards authored calls to the sound player and keeps no state of its own. Closed-mode changes
 * go through a shared flag and an event, while pause and resume go straight to the live player.
 */
#include "game/utils/BgmHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

void SetClosed(bool closed) {
    // The flag must change before the event is raised, because AudioAssistant's listener reads it
    // to choose the level.
    AudioAssistant::SetClosedBgm(closed);
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
}

}  // namespace

void BgmHelper::DisableClosed() {
    SetClosed(false);
}

void BgmHelper::EnableClosed() {
    SetClosed(true);
}

void BgmHelper::TurnOnBgm() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayAgain();
}

void BgmHelper::TurnOffBgm() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->Pause();
}

LUMORA_REGISTER_COMPONENT(BgmHelper);
LUMORA_REGISTER_OPERATION(BgmHelper, DisableClosed);
LUMORA_REGISTER_OPERATION(BgmHelper, EnableClosed);
LUMORA_REGISTER_OPERATION(BgmHelper, TurnOnBgm);
LUMORA_REGISTER_OPERATION(BgmHelper, TurnOffBgm);

}  // namespace game

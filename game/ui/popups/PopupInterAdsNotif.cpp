#include "game/ui/popups/PopupInterAdsNotif.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// Placeholder until the notice's panel lands: the ad follows at once.
void PopupInterAdsNotif::Show(std::function<void()> onClose, int) {
    if (onClose) onClose();
}

LUMORA_REGISTER_COMPONENT(PopupInterAdsNotif);

}  // namespace game

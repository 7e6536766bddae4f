#include "game/ui/panels/PlayScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/IGameDataOwner.h"

namespace game {

PlayScreen* PlayScreen::Instance() {
    // No panel manager creates the screen yet, so none is ever shown.
    return nullptr;
}

void PlayScreen::Show() {}

void PlayScreen::ClaimMoney(int value, const std::string& position) {
    // Without the coin effect the gain is credited at once, so it is never lost.
    if (IGameDataOwner* gm = IGameDataOwner::Current()) gm->AddMoney(value, position, false);
}

LUMORA_REGISTER_COMPONENT(PlayScreen);

}  // namespace game

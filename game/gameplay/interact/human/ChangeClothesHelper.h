// The camera and control steps around a change of clothes: the dressing camera with the hands
// hidden and interaction off, then back to the player's own view with both restored.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game/data/CharacterId.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class InteractData;

class ChangeClothesHelper : public engine::Behaviour {
public:
    static constexpr float kCamBackTime = 0.35f;
    static constexpr float kViewChangeTime = 0.5f;

    // The player is the one of `data`, else the scene's.
    static void StartChange(engine::VirtualCamera* camera, InteractData* data);
    // The hands and interaction come back once the view is the player's again.
    static void CompleteChange(InteractData* data);
    // The dressing view and the wardrobe popup for `who`; `onClosed` runs when it closes. False,
    // with nothing done, while a wardrobe is already up (it would only open again over itself).
    static bool OpenWardrobe(engine::VirtualCamera* camera, InteractData* data, CharacterId who,
                             std::function<void()> onClosed);
};

}  // namespace game

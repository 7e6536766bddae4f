// A garden icon: shown over its target while the target's check answers yes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/misc/LookAtCameraManual.h"

namespace game {

class PlantingIndicator : public engine::Behaviour {
public:
    engine::Ref<LookAtCameraManual> looker;

    // Turns the icon to the camera.
    void Tick() {
        if (looker) looker->FaceCamera();
    }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

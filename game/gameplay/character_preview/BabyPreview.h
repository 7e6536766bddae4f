// The baby's preview model beside the clothes list: it wears the baby's saved outfit, dressed
// again each time it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterSkinController;

class BabyPreview : public engine::Behaviour {
public:
    // The model's own outfit component when none is authored.
    engine::Ref<CharacterSkinController> skinController;

    void Awake() override;
    void OnEnable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// The clothes popup's preview corner, one per scene: a camera and a model switched on and off
// together.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterPreviewController : public LMSingletonDestroy<CharacterPreviewController> {
public:
    engine::Ref<engine::GameObject> previewCamera;
    engine::Ref<engine::GameObject> previewCharacter;

    void TogglePreview(bool isEnable);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// The panel templates the panel manager creates panels from.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class UIPanel;

class UiConfig : public engine::Asset {
public:
    std::vector<engine::Ref<UIPanel>> panelInstances;
    engine::Ref<engine::GameObject> prefabScreen;
    engine::Ref<engine::GameObject> prefabPopup;
    engine::Ref<engine::GameObject> prefabButton;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

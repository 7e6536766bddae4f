// A tab button of the demo shop: its highlight slides to the selected or the plain position,
// and selecting it rebuilds its tab.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class DemoTabContent;

class DemoTabButton : public LMBehaviour {
public:
    static constexpr float kSlideTime = 0.2f;

    engine::Ref<engine::Transform> graphic;
    engine::Ref<engine::Transform> selectedTrans;
    engine::Ref<engine::Transform> notSelectedTrans;
    engine::Ref<DemoTabContent> content;

    void SetSelected(bool selected);

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game

/*
 * Turns one tab on or off: its button, its sliding highlight and its content change together in
 * SetSelected. Awake must have found the button before SetSelected can lock it.
 */
#include "game/ui/demo/DemoTabButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ui/demo/DemoTabContent.h"

namespace game {

void DemoTabButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void DemoTabButton::SetSelected(bool selected) {
    // The selected tab's button is locked, so pressing it again cannot rebuild the content.
    if (_button) _button->SetInteractable(!selected);
    if (graphic) {
        // A slide still running from a quick tab change would compete with the new one for the
        // same position.
        engine::Tweens::KillTweensOf(graphic.get());
        const engine::Ref<engine::Transform>& to = selected ? selectedTrans : notSelectedTrans;
        if (to) engine::TransformTweens::Move(graphic.get(), to->position(), kSlideTime);
    }
    if (!selected) {
        if (content) content->Hide();
        return;
    }
    // Changes only the order under the parent.
    transform()->SetAsLastSibling();
    if (content) content->Show();
}

void DemoTabButton::Reflect(engine::Fields& f) {
    f("graphic", graphic)("selectedTrans", selectedTrans)("notSelectedTrans", notSelectedTrans)(
        "content", content);
}

LUMORA_REGISTER_COMPONENT(game::DemoTabButton);

}  // namespace game

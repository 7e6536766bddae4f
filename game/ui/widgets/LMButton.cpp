/*
 * Shows and hides a button, through its ButtonAnim when it has one and the caller does not want
 * the change at once.
 */
#include "game/ui/widgets/LMButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/widgets/ButtonAnim.h"

namespace game {

void LMButton::Show(bool instant) {
    gameObject()->SetActive(true);
    if (buttonAnim && !instant) {
        buttonAnim->ShowAnim(nullptr);
    } else {
        // A shrinking hide may have left the scale at 0, which would keep an active button
        // invisible.
        transform()->SetLocalScale({1, 1, 1});
    }
}

void LMButton::Hide(bool instant) {
    if (instant || !buttonAnim) {
        gameObject()->SetActive(false);
        return;
    }
    // Deactivation waits for the tween so that it can be seen; the Ref covers an object destroyed
    // meanwhile.
    buttonAnim->HideAnim([go = engine::Ref<engine::GameObject>(gameObject())] {
        if (go) go->SetActive(false);
    });
}

void LMButton::Setup() {
    buttonAnim = GetComponent<ButtonAnim>();
}

void LMButton::Reflect(engine::Fields& f) {
    engine::Button::Reflect(f);
    f("buttonAnim", buttonAnim);
}

LUMORA_REGISTER_COMPONENT(game::LMButton);
LUMORA_REGISTER_OPERATION(game::LMButton, Show);
LUMORA_REGISTER_OPERATION(game::LMButton, Hide);

}  // namespace game

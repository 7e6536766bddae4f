/*
 * Runs the shared life of a panel: Awake binds the manager and the animator, OnAppear starts it,
 * and Close ends it.
 */
#include "game/ui/UIPanel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/ui/GUIManager.h"
#include "game/ui/anim/PanelAnim.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void UIPanel::Awake() {
    gui = GUIManager::Instance();
    // Comes before the first OnAppear, because the animator needs the panel and the rest position
    // Setup stores.
    if (panelAnimator) panelAnimator->Setup(this);
}

void UIPanel::OnAppear() {
    if (panelAnimator) panelAnimator->StartAnimIn();
    RegisterEvent();
    AudioAssistant::Shot(openSound);
}

void UIPanel::OnDisappear() {
    if (panelAnimator) panelAnimator->StartAnimOut();
    UnregisterEvent();
    AudioAssistant::Shot(closeSound);
    isInited = false;
}

void UIPanel::Close() {
    OnDisappear();
    // With any other out type the animator calls Hide when its movement ends; hiding here would
    // cut it short.
    if (!panelAnimator || panelAnimator->animOut == AnimOutType::None) Hide();
    if (gui) {
        // Dismiss goes first, so this panel no longer counts as showing when the queue is checked.
        gui->Dismiss(this);
        gui->CheckPopupQueue();
    }
}

void UIPanel::Hide() {
    gameObject()->SetActive(false);
}

void UIPanel::Reflect(engine::Fields& f) {
    f("root", root)("openSound", openSound)("closeSound", closeSound)("panelAnimator",
                                                                      panelAnimator);
}

}  // namespace game

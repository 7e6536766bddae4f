/*
 * Drives the loading screen by switching its root on and off and copying the bar's value to the
 * slider in LateUpdate. Progress only starts a movement in the bar, so the slider follows on later
 * updates. The widgets are optional: a missing one is skipped.
 */
#include "game/ui/UILoading.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void UILoading::Show(bool visible) {
    if (root) root->SetActive(visible);
}

bool UILoading::showing() const {
    // False as well when a parent of the root is inactive.
    return root && root->activeInHierarchy();
}

void UILoading::Progress(float p, float speed) {
    _bar.Progress(p, speed);
}

void UILoading::SetValue(float p) {
    _bar.SetValue(p);
    // Pushes the new value to the slider now instead of at the next late update.
    LateUpdate();
}

void UILoading::LateUpdate() {
    // Without notifying, so the slider's own change listeners do not run.
    if (progressBar) progressBar->SetValueWithoutNotify(_bar.value());
}

void UILoading::Write(const std::string& text) {
    if (loadingLb) loadingLb->SetText(text);
}

void UILoading::ChangeLoadingBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (loadingBg) loadingBg->SetSprite(std::move(sprite));
}

void UILoading::Reflect(engine::Fields& f) {
    f("loadingBg", loadingBg)("loadingLb", loadingLb)("progressBar", progressBar)("root", root);
}

LUMORA_REGISTER_COMPONENT(game::UILoading);

}  // namespace game

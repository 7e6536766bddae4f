#include "game/ui/UILoading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {

void UILoading::Show(bool visible) {
    if (root) root->SetActive(visible);
}

bool UILoading::showing() const {
    return root && root->activeInHierarchy();
}

void UILoading::Progress(float p, float speed) {
    _tween.Kill();
    if (!progressBar) return;
    const float distance = std::abs(p - progressBar->value());
    if (speed <= 0 || distance <= 0) {
        progressBar->SetValue(p);
        return;
    }
    _tween = engine::UITweens::Value(progressBar.get(), p, distance / speed);
    _tween.Easing(engine::Ease::Linear);
}

void UILoading::SetValue(float p) {
    _tween.Kill();
    if (progressBar) progressBar->SetValue(p);
}

float UILoading::value() const {
    return progressBar ? progressBar->value() : 0.0f;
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

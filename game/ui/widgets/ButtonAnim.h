// A button's optional tweens: shown (fade in or pop from a scale), hidden (fade out or shrink)
// and pressed (a squeeze while held), with the release sound.
#pragma once

#include <functional>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/config/TypeSound.h"
#include "game/ui/anim/TweenEasing.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class LMButton;

// FadeIn needs a CanvasGroup and completes at once without one; FromScale works either way and
// adds a fade when there is one.
enum class ShowAnimType : int { None = 0, FadeIn = 1, FromScale = 2 };
LUMORA_ENUM(ShowAnimType, None, FadeIn, FromScale)
enum class HideAnimType : int { None = 0, FadeOut = 1, ToScale = 2 };
LUMORA_ENUM(HideAnimType, None, FadeOut, ToScale)
enum class PressAnimType : int { None = 0, Scale = 1 };
LUMORA_ENUM(PressAnimType, None, Scale)

class ButtonAnim : public LMBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    using Action = std::function<void()>;

    // Played on release, not on press, and only while the button is interactable.
    TypeSound btnSound = TypeSound::None;
    // Handed to every tween this component starts, the side fades included.
    bool unscaleTime = false;
    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    // Starting scale on all three axes for FromScale; 0 grows from nothing. FadeIn ignores it.
    float initScale = 0;
    // Makes FromScale use the X and Y easing pairs below in place of the shared one. FadeIn keeps
    // the shared pair regardless.
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimCurve = DefaultEaseCurve();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimXAxisCurve = DefaultEaseCurve();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimYAxisCurve = DefaultEaseCurve();
    // None turns off both the squeeze and the release tween.
    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    // Applies to x and y, while z is tweened to 1; 0.95 makes a held button 5% smaller.
    engine::Vector2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve pressAnimCurve = DefaultEaseCurve();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve releaseAnimCurve = DefaultEaseCurve();
    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    // Where ToScale ends; the next ShowAnim sets the scale back to 1 before it starts.
    float targetScale = 0;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimCurve = DefaultEaseCurve();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimXAxisCurve = DefaultEaseCurve();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimYAxisCurve = DefaultEaseCurve();

    // An empty onComplete is accepted. It can run before this call returns, when the type is None
    // or a fade has no canvas group, so callers must be ready for that.
    void ShowAnim(const Action& onComplete);
    void HideAnim(const Action& onComplete);
    void PointerDownAnim();
    void PointerUpAnim();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    bool Interactable() const;
    void KillTweens();

    // Both stay null until Awake, and afterwards if the object lacks the component; every use has
    // to check.
    engine::Ref<LMButton> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game

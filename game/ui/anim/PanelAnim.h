// Optional show and hide tweens of a panel: a slide from or to one screen edge, a fade, or a
// scale. A popup (an inner box) slides from just beyond the root canvas's edge; a panel without
// one slides from a whole screen away and leaves by a quarter screen, relying on its fade. With
// an out-animation the panel is hidden when the tween ends, not by Close.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/ui/anim/TweenEasing.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class UIPanel;

enum class AnimInType : int {
    None = 0,
    FromTop = 1,
    FromLeft = 2,
    FromRight = 3,
    FromBot = 4,
    FadeAlpha = 5,
    FromScale = 6
};
LUMORA_ENUM(AnimInType, None, FromTop, FromLeft, FromRight, FromBot, FadeAlpha, FromScale)
enum class AnimOutType : int {
    None = 0,
    ToTop = 1,
    ToLeft = 2,
    ToRight = 3,
    ToBot = 4,
    FadeAlpha = 5,
    ToScale = 6
};
LUMORA_ENUM(AnimOutType, None, ToTop, ToLeft, ToRight, ToBot, FadeAlpha, ToScale)

class PanelAnim : public LMBehaviour {
public:
    AnimInType animIn = AnimInType::None;
    bool animInFade = true;
    engine::Slot<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0;
    float initScale = 0;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInCurve = DefaultEaseCurve();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInXAxisCurve = DefaultEaseCurve();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animInYAxisCurve = DefaultEaseCurve();

    AnimOutType animOut = AnimOutType::None;
    bool animOutFade = true;
    engine::Slot<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutCurve = DefaultEaseCurve();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutXAxisCurve = DefaultEaseCurve();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve animOutYAxisCurve = DefaultEaseCurve();

    bool unscaleTime = false;
    // The inner box that slides or scales; without it the panel's root moves.
    engine::Ref<engine::RectTransform> popup;
    // The group whose alpha fades.
    engine::Ref<engine::CanvasGroup> rootGraphic;

    // A slide or a scale in either direction (a fade alone moves nothing).
    bool UsePopupAnim() const;

    // Takes the panel and the rest position of what moves.
    void Setup(UIPanel* target);
    void StartAnimIn();
    void StartAnimOut();
    virtual void OnAnimInComplete();
    // Raises the event, cancels what is pending here and hides the panel.
    virtual void OnAnimOutComplete();

    engine::Vector3 restPosition() const { return _initLocalPosition; }

    void Reflect(engine::Fields& f) override;

private:
    // How far the popup travels to just beyond each edge of the root canvas, and the screen.
    struct Edges {
        float top = 0, bottom = 0, left = 0, right = 0;
        float screenWidth = 0, screenHeight = 0;
    };
    Edges MeasureEdges(engine::Transform* rootT, const engine::Canvas* rootCanvas) const;
    engine::Transform* RootTransform() const;
    engine::Tween& Keep(engine::Tween tween);
    void ResetPopup();

    engine::Ref<UIPanel> _target;
    engine::Vector3 _initLocalPosition{0, 0, 0};
    std::vector<engine::Tween> _tweens;  // this component's own, so they can be cancelled
};

}  // namespace game

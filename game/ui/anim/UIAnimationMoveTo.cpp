/*
 * Moves an anchored position to a computed target, either as a tween or at once. Prepare, PlayAnim
 * and PlayInstant each call the base first so that no old stored tween keeps moving the element.
 */
#include "game/ui/anim/UIAnimationMoveTo.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace game {

engine::Vector2 UIAnimationMoveTo::GetTargetPos() const {
    // With a start of (0, -200) and an offset of (0, 200) the target is (0, 0); without the flag,
    // endAnchorPos is used as it stands.
    return endPosWithOffset ? startAnchorPos + offsetToEnd : endAnchorPos;
}

void UIAnimationMoveTo::SetToStartPos() {
    if (rectTrans) rectTrans->SetAnchoredPosition(startAnchorPos);
}

void UIAnimationMoveTo::Prepare() {
    UIAnimationBase::Prepare();
    // Does not depend on needMoveFromStart, which only PlayAnim consults.
    SetToStartPos();
}

void UIAnimationMoveTo::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!rectTrans) return;
    // Without the flag the slide sets off from wherever the element is now.
    if (needMoveFromStart) SetToStartPos();
    RunOnce(engine::UITweens::AnchoredPosition(rectTrans.get(), GetTargetPos(), animTime),
            animEaseType, animCurve);
}

void UIAnimationMoveTo::PlayInstant() {
    UIAnimationBase::PlayInstant();
    if (rectTrans) rectTrans->SetAnchoredPosition(GetTargetPos());
}

void UIAnimationMoveTo::Reflect(engine::Fields& f) {
    UIAnimationBase::Reflect(f);
    f("rectTrans", rectTrans)("startAnchorPos", startAnchorPos)("needMoveFromStart",
                                                                needMoveFromStart);
    f("endPosWithOffset", endPosWithOffset)("offsetToEnd", offsetToEnd)("endAnchorPos",
                                                                        endAnchorPos);
    f("animEaseType", animEaseType)("animCurve", animCurve);
}

LUMORA_REGISTER_COMPONENT(game::UIAnimationMoveTo);

}  // namespace game

/*
 * Plays a panel's entrance and exit with tweens on its popup, or on the panel's root when no popup
 * is set, and can fade a canvas group alongside. Setup has to run first, since it stores the panel
 * and the rest position the slides work from. Both starts put the popup back at rest, choose a
 * movement by type and hold its tweens through Keep. When an exit ends, OnAnimOutComplete fires
 * the event, drops tweens still waiting to start and hides the panel, which is why UIPanel::Close
 * leaves the hiding to it.
 */
#include "game/ui/anim/PanelAnim.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/ui/UIPanel.h"

namespace game {

namespace {

// A fade changes only alpha, so it does not count as moving the popup.
bool Moves(AnimInType t) {
    return t != AnimInType::None && t != AnimInType::FadeAlpha;
}
bool Moves(AnimOutType t) {
    return t != AnimOutType::None && t != AnimOutType::FadeAlpha;
}

engine::Vector2 RectSize(const engine::RectTransform* r) {
    if (!r) return {0, 0};
    const engine::Rect rect = r->rect();
    return {rect.width, rect.height};
}

}  // namespace

// One moving direction is enough, because entrance and exit share the same rest position.
bool PanelAnim::UsePopupAnim() const {
    return Moves(animIn) || Moves(animOut);
}

// Call it while the popup stands at its authored place: whatever position it has now becomes the
// rest position for every later show.
void PanelAnim::Setup(UIPanel* target) {
    _target = target;
    engine::Transform* moving = UsePopupAnim() && popup ? popup->transform() : transform();
    _initLocalPosition = moving->localPosition();
}

// Falls back from the panel's own canvas to the panel, and to this component's transform before
// Setup has given it a panel.
engine::Transform* PanelAnim::RootTransform() const {
    if (_target && _target->root) return _target->root->transform();
    return _target ? _target->transform() : transform();
}

// Drops finished tweens on each call, so the list does not grow with every show. The returned
// reference holds only until the next Keep, which may reallocate the vector; use it at once.
engine::Tween& PanelAnim::Keep(engine::Tween tween) {
    std::erase_if(_tweens, [](const engine::Tween& t) { return !t.alive(); });
    _tweens.push_back(std::move(tween));
    return _tweens.back();
}

// Tweens are killed before the position and scale are set, otherwise a running one would overwrite
// them on its next step.
void PanelAnim::ResetPopup() {
    if (!popup) return;
    engine::Transform* t = popup->transform();
    engine::Tweens::KillTweensOf(t);
    t->SetLocalPosition(_initLocalPosition);
    t->SetLocalScale({1, 1, 1});
}

// Gives the distance from the popup's place to just outside each side of the canvas, taking the
// popup's position as its centre. With a canvas 1920 high and a popup 400 high at y = 100, top is
// 200 + 960 - 100 = 1060: the popup ends at y = 1160 and its lower edge at 960, exactly the
// canvas's top. Bottom is 200 + 960 + 100 = 1260, which puts the upper edge at -960.
PanelAnim::Edges PanelAnim::MeasureEdges(engine::Transform* rootT,
                                         const engine::Canvas* rootCanvas) const {
    const engine::Vector2 canvas =
        rootCanvas ? engine::Vector2(rootCanvas->pixelRect().width, rootCanvas->pixelRect().height)
                   : engine::Vector2(0, 0);
    const engine::Vector2 box = RectSize(popup.get());
    const engine::Vector3 at = popup ? rootT->InverseTransformPoint(popup->transform()->position())
                                     : engine::Vector3(0, 0, 0);
    Edges e;
    e.top = box.y / 2 + canvas.y / 2 - at.y;
    e.bottom = box.y / 2 + canvas.y / 2 + at.y;
    e.left = box.x / 2 + canvas.x / 2 + at.x;
    e.right = box.x / 2 + canvas.x / 2 - at.x;
    e.screenWidth = static_cast<float>(engine::Screen::width());
    e.screenHeight = static_cast<float>(engine::Screen::height());
    return e;
}

void PanelAnim::StartAnimIn() {
    engine::Transform* rootT = RootTransform();
    const engine::Canvas* rootCanvas = _target ? _target->root.get() : nullptr;
    if (rootGraphic) {
        // An earlier exit may have left the group at alpha 0; an entrance without a fade would
        // then stay invisible.
        rootGraphic->SetAlpha(1);
        engine::Tweens::KillTweensOf(rootGraphic.get());
    }
    // Has to come before MeasureEdges, which reads the popup's current position and would
    // otherwise measure from the middle of an interrupted slide.
    ResetPopup();
    rootT->SetLocalScale({1, 1, 1});
    engine::Tweens::KillTweensOf(rootT);
    if (rootCanvas) engine::Tweens::CompleteTweensOf(rootCanvas);
    // The panel is already at rest and full scale here, so it simply shows; the completed event
    // does not fire.
    if (animIn == AnimInType::None) return;

    if (rootGraphic && animInFade) {
        rootGraphic->SetAlpha(0);
        // Shares the movement's delay but lasts three quarters of its time: with animInTime 0.4
        // the group is opaque after 0.3 s, before the movement ends.
        Keep(engine::UITweens::Fade(rootGraphic.get(), 1, 0.75f * animInTime).Delay(delayAnimIn))
            .Unscaled(unscaleTime);
    }
    const auto done = [this] { OnAnimInComplete(); };
    const Edges e = MeasureEdges(rootT, rootCanvas);
    // A slide: the popup starts `offset` from its rest and moves back by it; the panel's root
    // starts a screen away and moves to its centre.
    const auto slide = [&](engine::Vector3 offset, engine::Vector3 rootStart, bool alongX) {
        engine::Tween t;
        if (popup) {
            popup->transform()->SetLocalPosition(_initLocalPosition + offset);
            // The move is relative, so -offset cancels the offset just applied and the popup lands
            // on its rest position.
            t = engine::TransformTweens::LocalMove(popup->transform(), -offset, animInTime)
                    .Relative();
        } else {
            rootT->SetLocalPosition(rootStart);
            // Only the sliding axis is tweened; the other was set to 0 by rootStart.
            t = alongX ? engine::TransformTweens::LocalMoveX(rootT, 0, animInTime)
                       : engine::TransformTweens::LocalMoveY(rootT, 0, animInTime);
        }
        t.Delay(delayAnimIn).OnCompleted(done);
        ApplyEasing(t, animInEasingType, animInCurve, unscaleTime);
        Keep(t);
    };
    switch (animIn) {
        case AnimInType::FromTop:
            slide({0, e.top, 0}, {0, e.screenHeight, 0}, false);
            break;
        case AnimInType::FromLeft:
            // The left and bottom distances are positive lengths, so they are negated to point
            // that way.
            slide({-e.left, 0, 0}, {-e.screenWidth, 0, 0}, true);
            break;
        case AnimInType::FromRight:
            slide({e.right, 0, 0}, {e.screenWidth, 0, 0}, true);
            break;
        case AnimInType::FromBot:
            slide({0, -e.bottom, 0}, {0, -e.screenHeight, 0}, false);
            break;
        case AnimInType::FadeAlpha:
            if (rootGraphic) {
                rootGraphic->SetAlpha(0);
                engine::Tween t = engine::UITweens::Fade(rootGraphic.get(), 1, animInTime);
                t.Delay(delayAnimIn).OnCompleted(done);
                ApplyEasing(t, animInEasingType, animInCurve, unscaleTime);
                Keep(t);
            }
            break;
        case AnimInType::FromScale: {
            engine::Transform* object = popup ? popup->transform() : rootT;
            object->SetLocalScale({initScale, initScale, 1});
            if (separateAxisAnimIn) {
                engine::Tween x = ScaleAxis(object, 0, 1.0f, animInTime);
                // Only the x tween reports completion, so the event fires once; y has the same
                // delay and duration.
                x.Delay(delayAnimIn).OnCompleted(done);
                ApplyEasing(x, animInXAxisEasingType, animInXAxisCurve, unscaleTime);
                Keep(x);
                engine::Tween y = ScaleAxis(object, 1, 1.0f, animInTime);
                y.Delay(delayAnimIn);
                ApplyEasing(y, animInYAxisEasingType, animInYAxisCurve, unscaleTime);
                Keep(y);
            } else {
                engine::Tween t =
                    engine::TransformTweens::Scale(object, engine::Vector3(1, 1, 1), animInTime);
                t.Delay(delayAnimIn).OnCompleted(done);
                ApplyEasing(t, animInEasingType, animInCurve, unscaleTime);
                Keep(t);
            }
            break;
        }
        case AnimInType::None:
            break;
    }
}

// Starts without a delay, unlike the entrance. Each movement has to end in OnAnimOutComplete,
// because nothing else hides the panel once Close has seen an out type other than None.
void PanelAnim::StartAnimOut() {
    engine::Transform* rootT = RootTransform();
    const engine::Canvas* rootCanvas = _target ? _target->root.get() : nullptr;
    ResetPopup();
    if (rootCanvas) engine::Tweens::CompleteTweensOf(rootCanvas);
    // Close hides the panel itself in this case.
    if (animOut == AnimOutType::None) return;

    if (rootGraphic && animOutFade) {
        rootGraphic->SetAlpha(1);
        Keep(engine::UITweens::Fade(rootGraphic.get(), 0, 0.75f * animOutTime))
            .Unscaled(unscaleTime);
    }
    const auto done = [this] { OnAnimOutComplete(); };
    const Edges e = MeasureEdges(rootT, rootCanvas);
    // A popup leaves to just beyond the canvas's edge; the root moves a quarter screen.
    const auto slide = [&](engine::Vector3 by, float rootEnd, bool alongX) {
        engine::Tween t;
        if (popup) {
            // Relative to the rest position ResetPopup has just restored, the same place
            // MeasureEdges measured from.
            t = engine::TransformTweens::LocalMove(popup->transform(), by, animOutTime).Relative();
        } else {
            t = alongX ? engine::TransformTweens::LocalMoveX(rootT, rootEnd, animOutTime)
                       : engine::TransformTweens::LocalMoveY(rootT, rootEnd, animOutTime);
        }
        t.OnCompleted(done);
        ApplyEasing(t, animOutEasingType, animOutCurve, unscaleTime);
        Keep(t);
    };
    switch (animOut) {
        case AnimOutType::ToTop:
            // The popup uses the first value and the root the second: on a screen 1920 high the
            // root moves up to y = 480.
            slide({0, e.top, 0}, 0.25f * e.screenHeight, false);
            break;
        case AnimOutType::ToLeft:
            slide({-e.left, 0, 0}, -0.25f * e.screenWidth, true);
            break;
        case AnimOutType::ToRight:
            slide({e.right, 0, 0}, 0.25f * e.screenWidth, true);
            break;
        case AnimOutType::ToBot:
            slide({0, -e.bottom, 0}, -0.25f * e.screenHeight, false);
            break;
        case AnimOutType::FadeAlpha:
            if (rootGraphic) {
                rootGraphic->SetAlpha(1);
                engine::Tween t = engine::UITweens::Fade(rootGraphic.get(), 0, animOutTime);
                t.OnCompleted(done).Unscaled(unscaleTime);
                Keep(t);
            } else {
                // With nothing to fade the exit ends at once, so the panel still gets hidden. This
                // happens inside OnDisappear, before UnregisterEvent.
                OnAnimOutComplete();
            }
            break;
        case AnimOutType::ToScale: {
            engine::Transform* object = popup ? popup->transform() : rootT;
            // ResetPopup does nothing without a popup, so the root's scale needs its own reset.
            object->SetLocalScale({1, 1, 1});
            if (separateAxisAnimOut) {
                engine::Tween x = ScaleAxis(object, 0, targetScale, animOutTime);
                // As on the way in, one axis reports the end, so the panel is hidden once.
                x.OnCompleted(done);
                ApplyEasing(x, animOutXAxisEasingType, animOutXAxisCurve, unscaleTime);
                Keep(x);
                engine::Tween y = ScaleAxis(object, 1, targetScale, animOutTime);
                ApplyEasing(y, animOutYAxisEasingType, animOutYAxisCurve, unscaleTime);
                Keep(y);
            } else {
                engine::Tween t = engine::TransformTweens::Scale(
                    object, engine::Vector3(targetScale, targetScale, targetScale), animOutTime);
                t.OnCompleted(done);
                ApplyEasing(t, animOutEasingType, animOutCurve, unscaleTime);
                Keep(t);
            }
            break;
        }
        case AnimOutType::None:
            break;
    }
}

void PanelAnim::OnAnimInComplete() {
    animInCompletedEvent.Invoke();
}

void PanelAnim::OnAnimOutComplete() {
    // Listeners run first, before this method hides the panel.
    animOutCompletedEvent.Invoke();
    // What is still to come of this component (a delayed fade of an earlier show) is dropped.
    std::vector<engine::Tween> pending;
    // The list is emptied before the loop, so it walks a local copy that no callback can change.
    // Tweens that have already started are left to run.
    pending.swap(_tweens);
    for (engine::Tween& t : pending)
        if (t.alive() && !t.isStarted()) t.Kill();
    // The popup stays where the exit left it; the next StartAnimIn brings it back to rest.
    if (_target) _target->Hide();
}

void PanelAnim::Reflect(engine::Fields& f) {
    f("animIn", animIn)("animInFade", animInFade)("animInCompletedEvent", animInCompletedEvent);
    f("animInTime", animInTime)("delayAnimIn", delayAnimIn)("initScale", initScale);
    f("separateAxisAnimIn", separateAxisAnimIn)("animInEasingType", animInEasingType);
    f("animInCurve", animInCurve)("animInXAxisEasingType", animInXAxisEasingType);
    f("animInXAxisCurve", animInXAxisCurve)("animInYAxisEasingType", animInYAxisEasingType);
    f("animInYAxisCurve", animInYAxisCurve);
    f("animOut", animOut)("animOutFade", animOutFade)("animOutCompletedEvent",
                                                      animOutCompletedEvent);
    f("animOutTime", animOutTime)("targetScale", targetScale);
    f("separateAxisAnimOut", separateAxisAnimOut)("animOutEasingType", animOutEasingType);
    f("animOutCurve", animOutCurve)("animOutXAxisEasingType", animOutXAxisEasingType);
    f("animOutXAxisCurve", animOutXAxisCurve)("animOutYAxisEasingType", animOutYAxisEasingType);
    f("animOutYAxisCurve", animOutYAxisCurve);
    f("unscaleTime", unscaleTime)("popup", popup)("rootGraphic", rootGraphic);
}

LUMORA_REGISTER_COMPONENT(game::PanelAnim);

}  // namespace game

/*
 * Shows one marker as its caller directs: position, on-screen or edge part, scale and alpha arrive
 * through separate calls, and nothing here looks up a target. Visibility works through the canvas
 * group's alpha, apart from SetActive, which switches the whole object.
 */
#include "game/ui/indicators/Indicator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Indicator::UpdatePositionAndRotation(const engine::Vector3& screenPosition,
                                          const engine::Vector3& eulerAngles,
                                          bool isTargetVisible) {
    _screenPosition = screenPosition;
    _onScreen = isTargetVisible;
    // An overlay canvas's world space is screen pixels; the depth is not a UI position.
    transform()->SetPosition({screenPosition.x, screenPosition.y, 0});
    if (onScreenIndicator) onScreenIndicator->SetActive(isTargetVisible);
    if (offScreenIndicator) offScreenIndicator->SetActive(!isTargetVisible);
    // While the target is on screen the edge part is hidden, so its last angle is kept.
    if (isTargetVisible) return;
    _arrowAngle = eulerAngles.z;
    if (offScreenRotate) offScreenRotate->SetLocalEulerAngles(eulerAngles);
    // Sets the identity as the world rotation. It has to follow the frame's turn, so that an icon
    // parented under the frame does not tilt with it.
    if (offScreenIcon) offScreenIcon->SetRotation(engine::Quaternion(1, 0, 0, 0));
}

void Indicator::UpdateVisibility(bool isVisible, bool isFade) {
    if (!canvasGroup) return;
    // Hidden wins over faded.
    canvasGroup->SetAlpha(!isVisible ? 0.0f : isFade ? kFadedAlpha : 1.0f);
}

void Indicator::UpdateScale(float scale) {
    transform()->SetLocalScale({scale, scale, scale});
}

void Indicator::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

bool Indicator::isActive() const {
    return gameObject()->activeSelf();
}

float Indicator::alpha() const {
    return canvasGroup ? canvasGroup->alpha() : 1.0f;
}

// Unlike isActive, this also counts a switched-off parent.
float Indicator::shownAlpha() const {
    if (!gameObject()->activeInHierarchy()) return 0;
    return engine::CanvasGroup::EffectiveAlpha(gameObject());
}

void Indicator::Reflect(engine::Fields& f) {
    engine::Behaviour::Reflect(f);
    f("onScreenIndicator", onScreenIndicator)("offScreenIndicator", offScreenIndicator);
    f("offScreenRotate", offScreenRotate)("canvasGroup", canvasGroup);
    f("offScreenIcon", offScreenIcon);
}

LUMORA_REGISTER_COMPONENT(Indicator);

}  // namespace game

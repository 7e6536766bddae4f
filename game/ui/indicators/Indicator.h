// One pooled world marker: the part shown over a target on screen, and the edge arrow shown
// while it is off screen, whose frame turns toward the target while its icon stays upright.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Indicator : public engine::Behaviour {
public:
    static constexpr float kFadedAlpha = 0.6f;

    engine::Ref<engine::GameObject> onScreenIndicator;
    engine::Ref<engine::GameObject> offScreenIndicator;
    engine::Ref<engine::Transform> offScreenRotate;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> offScreenIcon;

    // Moves the marker to a screen point and shows its on-screen or its edge part; the edge
    // frame turns by `eulerAngles` (degrees) and its icon stays upright.
    void UpdatePositionAndRotation(const engine::Vector3& screenPosition,
                                   const engine::Vector3& eulerAngles, bool isTargetVisible);
    // Alpha 0 when not visible, dimmed when faded (something stands in front), else 1.
    void UpdateVisibility(bool isVisible, bool isFade);
    void UpdateScale(float scale);
    void SetActive(bool isActive);

    // What the marker shows now, for tools and tests.
    bool isActive() const;
    bool onScreen() const { return _onScreen; }
    float alpha() const;
    // The alpha it is drawn with, the groups above it included; 0 while switched off.
    float shownAlpha() const;
    engine::Vector3 screenPosition() const { return _screenPosition; }
    // The edge arrow's turn, in degrees about the view axis.
    float arrowAngle() const { return _arrowAngle; }

    void Reflect(engine::Fields& f) override;

private:
    bool _onScreen = true;
    engine::Vector3 _screenPosition{0, 0, 0};
    float _arrowAngle = 0;
};

}  // namespace game

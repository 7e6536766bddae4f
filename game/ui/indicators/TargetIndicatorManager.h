// The gameplay's world markers: one pooled Indicator per marked target, placed after every
// frame's updates (over the target while it is on screen, as an edge arrow toward it while it
// is not), dimmed when a wall stands in front and smaller when far away.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

class Indicator;
class IndicatorTarget;

class TargetIndicatorManager : public LMSingletonDestroy<TargetIndicatorManager> {
public:
    struct Entry {
        engine::Ref<IndicatorTarget> target;
        engine::Ref<Indicator> indicator;
    };

    engine::CanvasGroup* MainCanvasGroup() const { return _mainCanvasGroup.get(); }
    void SetMainCanvasGroup(engine::CanvasGroup* group);
    // Margin of the edge-arrow rectangle from the screen edges, in canvas units.
    engine::Vector2 screenBoundOffset{60, 60};
    // Layers that hide a target from the camera (bits; content may name them "obstacleLayers").
    int obstacleLayerMask = 0;
    float minScale = 0.6f;
    float minScaleDistance = 12;
    float maxScaleDistance = 3;

    // The target's indicator, spawned from its template on first registration.
    Indicator* AddTarget(IndicatorTarget* target);
    void RemoveTarget(IndicatorTarget* target);
    // The first registered target whose indicator this is.
    bool TryGetTarget(const Indicator* indicator, IndicatorTarget*& target) const;
    // Keeps the top `padding` canvas units (a banner) free of edge arrows.
    void SetPadding(float padding);
    void ReloadCamera();
    void DrawIndicators();

    // Registered targets in registration order, for tools and tests.
    const std::vector<Entry>& targets() const { return _targetIndicatorMap; }
    engine::Camera* camera() const { return _mainCam.get(); }
    // The edge-arrow rectangle: its centre and half-extents in screen pixels.
    engine::Vector3 arrowCenter() const { return _screenCenter + _screenCenterOffset; }
    engine::Vector3 arrowBounds() const { return _screenBound; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void TakeScreen();
    void Listen(bool on);
    void DrawIndicator(IndicatorTarget& target, Indicator& indicator);

    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    std::vector<Entry> _targetIndicatorMap;
    engine::Ref<engine::Camera> _mainCam;
    float _screenWidth = 0;
    float _screenHeight = 0;
    float _offsetFactor = 1;
    float _padding = 0;
    engine::Vector3 _screenCenter{0, 0, 0};
    engine::Vector3 _screenCenterOffset{0, 0, 0};
    engine::Vector3 _screenBound{0, 0, 0};
    bool _started = false;
    bool _listening = false;
};

}  // namespace game

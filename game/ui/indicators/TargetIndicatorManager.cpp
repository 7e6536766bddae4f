/*
 * Pairs each marked target with a pooled marker and places all of them once per frame. Targets
 * join and leave through AddTarget and RemoveTarget; IndicatorDrawSystem calls DrawIndicators,
 * which clears out dead pairs and then projects each target through the main camera. Nothing is
 * placed until ReloadCamera has found a camera. The screen measures are cached by TakeScreen and
 * taken again when the size or the padding changes.
 */
#include "game/ui/indicators/TargetIndicatorManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/LayerNamesField.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Platform.h"
#include "engine/core/System.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/indicators/TargetIndicatorUtils.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

constexpr float kRadToDeg = 57.29578f;

// Places the markers after every update of the frame, the cameras' included, and before the
// frame is drawn, so a marker never trails its target by a frame.
class IndicatorDrawSystem final : public engine::System {
public:
    static constexpr engine::SystemSlot kSlot = engine::SystemSlot::Game;

    void Add(TargetIndicatorManager* manager) {
        if (std::find(_managers.begin(), _managers.end(), manager) == _managers.end())
            _managers.emplace_back(manager);
    }
    // Managers that have been destroyed are dropped along the way.
    void Remove(TargetIndicatorManager* manager) {
        std::erase_if(_managers, [manager](const engine::Ref<TargetIndicatorManager>& m) {
            return !m || m.get() == manager;
        });
    }
    void OnStage(engine::FrameStage stage, engine::World&) override {
        if (stage != engine::FrameStage::AfterLateUpdate) return;
        // A copy, so a manager that is switched off while drawing can leave the list without
        // breaking the loop.
        const std::vector<engine::Ref<TargetIndicatorManager>> managers = _managers;
        for (const engine::Ref<TargetIndicatorManager>& m : managers)
            if (m) m->DrawIndicators();
    }

private:
    std::vector<engine::Ref<TargetIndicatorManager>> _managers;
};

// With `make` false a missing system stays missing, so leaving does not create one just to be
// removed from it.
IndicatorDrawSystem* DrawSystem(bool make) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return make ? &world->GetSystem<IndicatorDrawSystem>()
                : world->FindSystem<IndicatorDrawSystem>();
}

float ScaleFactor() {
    GUIManager* gui = GUIManager::HasInstance() ? GUIManager::Instance() : nullptr;
    const float factor = Utils::GetCanvasScaleFactor(gui ? gui->rootCanvasScaler.get() : nullptr);
    // TakeScreen divides by this, so zero and negative factors become 1.
    return factor > 0 ? factor : 1.0f;
}

}  // namespace

void TargetIndicatorManager::SetMainCanvasGroup(engine::CanvasGroup* group) {
    _mainCanvasGroup = group;
}

// Listening begins here rather than in the first OnEnable, once the screen has been measured;
// _started lets later enables listen again.
void TargetIndicatorManager::Start() {
    _started = true;
    TakeScreen();
    Listen(true);
}

void TargetIndicatorManager::OnEnable() {
    if (_started) Listen(true);
}

void TargetIndicatorManager::OnDisable() {
    Listen(false);
}

void TargetIndicatorManager::OnDestroy() {
    Listen(false);
}

void TargetIndicatorManager::Listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    if (on) {
        if (EventGlobalManager* hub = EventGlobalManager::Instance())
            hub->OnFinishLoadScene.Add(this, &TargetIndicatorManager::ReloadCamera);
        if (IndicatorDrawSystem* system = DrawSystem(true)) system->Add(this);
        return;
    }
    // Leaving asks whether the hub exists before touching it, as it may be gone before this
    // manager.
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnFinishLoadScene.Remove(
            this, &TargetIndicatorManager::ReloadCamera);
    if (IndicatorDrawSystem* system = DrawSystem(false)) system->Remove(this);
}

// The padding is a strip kept free at the top. The centre moves down by half of it and the bound
// shrinks by the same half, so the bottom edge stays put. At 1920x1080 with a scale factor of 2,
// padding 100 and bound offset (40, 40), the offset factor is 0.5, the centre's y is 540 - 25 =
// 515 and the bound's y is 540 - 20 - 25 = 495. That spans y from 20 to 1010: a 20 margin below,
// and 20 plus the strip's 50 above.
void TargetIndicatorManager::TakeScreen() {
    _screenWidth = static_cast<float>(engine::Screen::width());
    _screenHeight = static_cast<float>(engine::Screen::height());
    _offsetFactor = 1.0f / ScaleFactor();
    _screenCenter = {_screenWidth / 2, _screenHeight / 2, 0};
    _screenCenterOffset = {0, -_offsetFactor * _padding / 2, 0};
    _screenBound = {
        _screenCenter.x - _offsetFactor * screenBoundOffset.x,
        _screenCenter.y - _offsetFactor * screenBoundOffset.y - _offsetFactor * _padding / 2, 0};
}

void TargetIndicatorManager::SetPadding(float padding) {
    // Kept, so a later change of the screen size keeps the banner's strip free too.
    _padding = padding;
    TakeScreen();
}

void TargetIndicatorManager::ReloadCamera() {
    _mainCam = engine::Camera::main();
}

// Adding a target twice returns the marker it already has, so callers need not check first. Null
// comes back when there is no target, no template or no Indicator on the copy.
Indicator* TargetIndicatorManager::AddTarget(IndicatorTarget* target) {
    if (!target) return nullptr;
    for (const Entry& e : _targetIndicatorMap)
        if (e.target.get() == target) return e.indicator.get();
    Indicator* prefab = target->IndicatorPrefab();
    if (!prefab) {
        engine::Log::Warning("TargetIndicatorManager: " + target->gameObject()->name() +
                             " has no indicator template; it is not marked");
        return nullptr;
    }
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(prefab->gameObject(), transform());
    Indicator* indicator = copy ? copy->GetComponent<Indicator>() : nullptr;
    if (!indicator) return nullptr;
    _targetIndicatorMap.push_back({target, indicator});
    return indicator;
}

void TargetIndicatorManager::RemoveTarget(IndicatorTarget* target) {
    auto it = std::find_if(_targetIndicatorMap.begin(), _targetIndicatorMap.end(),
                           [target](const Entry& e) { return e.target.get() == target; });
    if (it == _targetIndicatorMap.end()) return;
    // Taken out before the erase, which invalidates `it`.
    engine::Ref<Indicator> indicator = it->indicator;
    _targetIndicatorMap.erase(it);
    if (indicator) engine::ObjectPool::Get().Despawn(indicator->gameObject());
}

// On failure `target` is set to null as well, so no old value is left in it.
bool TargetIndicatorManager::TryGetTarget(const Indicator* indicator,
                                          IndicatorTarget*& target) const {
    for (const Entry& e : _targetIndicatorMap) {
        if (e.indicator.get() == indicator && e.target) {
            target = e.target.get();
            return true;
        }
    }
    target = nullptr;
    return false;
}

// The clean-up comes before the camera check, so markers of lost targets go back to the pool even
// while there is no camera.
void TargetIndicatorManager::DrawIndicators() {
    // A target destroyed without leaving (its scene went away) gives its marker back.
    for (auto it = _targetIndicatorMap.begin(); it != _targetIndicatorMap.end();) {
        if (it->target && it->indicator) {
            ++it;
            continue;
        }
        if (it->indicator) engine::ObjectPool::Get().Despawn(it->indicator->gameObject());
        it = _targetIndicatorMap.erase(it);
    }
    if (!_mainCam) return;
    if (static_cast<float>(engine::Screen::width()) != _screenWidth ||
        static_cast<float>(engine::Screen::height()) != _screenHeight)
        TakeScreen();
    // Works on a copy, and tests both Refs again, in case drawing one marker changes the list or
    // destroys a later entry.
    const std::vector<Entry> entries = _targetIndicatorMap;
    for (const Entry& e : entries)
        if (e.target && e.indicator) DrawIndicator(*e.target, *e.indicator);
}

void TargetIndicatorManager::DrawIndicator(IndicatorTarget& target, Indicator& indicator) {
    const engine::Vector3 targetPosition = target.transform()->position();
    engine::Vector3 screen = _mainCam->WorldToScreenPoint(targetPosition);
    // The depth test is needed because a point behind the camera can still project inside the
    // screen. A point exactly on the border counts as off screen.
    const bool visible = screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < _screenWidth &&
                         screen.y < _screenHeight;
    float angle = 0;
    if (!visible) {
        // Rewrites `screen` to the arrow's place on the edge and fills `angle` in radians, which
        // is converted to degrees below.
        TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(
            screen, angle, _screenCenter + _screenCenterOffset, _screenBound);
    }
    indicator.UpdatePositionAndRotation(screen, {0, 0, angle * kRadToDeg}, visible);

    const engine::Vector3 from = _mainCam->transform()->position();
    const engine::Vector3 toTarget = targetPosition - from;
    const float distance = glm::length(toTarget);
    // The ray stops at the target's distance, so things behind it do not fade the marker. The
    // distance test guards the division for a target at the camera's own position, and an empty
    // mask turns fading off.
    const bool faded =
        distance > 0 && obstacleLayerMask != 0 &&
        engine::Physics::Raycast(from, toTarget / distance, distance, obstacleLayerMask);

    // t runs from 0 at minScaleDistance to 1 at maxScaleDistance. With minScale 0.5 and distances
    // 30 and 10, a target 20 away gets t = (30 - 20) / (30 - 10) = 0.5 and scale 0.5 + 0.5 * 0.5 =
    // 0.75; beyond 30 it stays at 0.5, nearer than 10 at 1.
    float t = 0;
    if (minScaleDistance != maxScaleDistance) {
        t = std::clamp((minScaleDistance - distance) / (minScaleDistance - maxScaleDistance), 0.0f,
                       1.0f);
    } else {
        // Equal distances would divide by zero, so the scale switches at that distance instead of
        // blending.
        t = distance <= maxScaleDistance ? 1.0f : 0.0f;
    }
    indicator.UpdateScale(minScale + (1 - minScale) * t);
    // An off-screen target that wants no edge arrow is still placed each frame, but at alpha 0.
    indicator.UpdateVisibility(visible || target.NeedOffscreenIndicator(), faded);
}

void TargetIndicatorManager::Reflect(engine::Fields& f) {
    f("MainCanvasGroup", _mainCanvasGroup)("screenBoundOffset", screenBoundOffset);
    f("obstacleLayerMask", obstacleLayerMask);
    // A second way to give the same mask, by layer names; both fields work on obstacleLayerMask.
    engine::LayerNamesField(f, "obstacleLayers", obstacleLayerMask);
    f("minScale", minScale)("minScaleDistance", minScaleDistance);
    f("maxScaleDistance", maxScaleDistance);
}

LUMORA_REGISTER_COMPONENT(TargetIndicatorManager);
LUMORA_REGISTER_OPERATION(TargetIndicatorManager, SetPadding);
LUMORA_REGISTER_OPERATION(TargetIndicatorManager, ReloadCamera);

}  // namespace game

/*
 * Keeps one pooled icon for each registered world object and moves it every frame through a matrix
 * from world x and z to map x and y. World objects register and leave through AddWorldObject and
 * RemoveWorldObject, keyed by instance id. Once the icons are placed, Update shifts and turns the
 * whole content rectangle around the followed icon, so that step must come last.
 */
#include "game/ui/hud/minimap/MinimapController.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/minimap/MinimapIcon.h"
#include "game/ui/hud/minimap/MinimapWorldObject.h"

namespace game {

void MinimapController::Start() {
    ComputeMatrix();
}

// The result is kept: a later change to the corners or to the content's size shows only after this
// runs again.
void MinimapController::ComputeMatrix() {
    const engine::Vector2 size =
        contentRectTrans ? contentRectTrans->rect().size() : engine::Vector2(0, 0);
    engine::Vector2 d = maxWorldPos - minWorldPos;
    // A map of no extent would divide by zero: it then shows everything at its centre.
    if (std::abs(d.x) < 1e-6f) d.x = 1e-6f;
    if (std::abs(d.y) < 1e-6f) d.y = 1e-6f;
    engine::Matrix4x4 m(1.0f);
    m[0][0] = size.x / d.x;
    m[1][1] = size.y / d.y;
    m[2][2] = 0;
    // Maps the corners to minus and plus half the content size. With corners -10 and 10 and a
    // width of 200, the scale is 10 and this offset is 0, so world x 10 lands at 100, the right
    // edge.
    m[3][0] = size.x * (-0.5f - minWorldPos.x / d.x);
    m[3][1] = size.y * (-0.5f - minWorldPos.y / d.y);
    _worldToMapMatrix = m;
    _matrixReady = true;
}

engine::Vector2 MinimapController::WorldPosToMapPos(const engine::Vector3& world) {
    // Covers calls that come before Start.
    if (!_matrixReady) ComputeMatrix();
    // World height is dropped: z takes the place of y on the flat map.
    const engine::Vector4 p = _worldToMapMatrix * engine::Vector4(world.x, world.z, 0, 1);
    return {p.x, p.y};
}

void MinimapController::AddWorldObject(MinimapWorldObject* obj) {
    // A second registration is ignored, so an object never gets two icons.
    if (!obj || _objectIconMap.count(obj->GetInstanceID())) return;
    if (!obj->IconPrefab) return;
    engine::Transform* parent = contentRectTrans ? contentRectTrans->transform() : transform();
    engine::GameObject* copy =
        engine::ObjectPool::Get().Spawn(obj->IconPrefab->gameObject(), parent);
    auto* icon = copy ? copy->GetComponent<MinimapIcon>() : nullptr;
    if (!icon) return;
    _objectIconMap[obj->GetInstanceID()] = {engine::Ref<MinimapWorldObject>(obj),
                                            engine::Ref<MinimapIcon>(icon)};
    // The latest registered object with Follow set takes over the centring.
    if (obj->Follow) _followIcon = icon;
}

void MinimapController::RemoveWorldObject(MinimapWorldObject* obj) {
    if (!obj) return;
    auto it = _objectIconMap.find(obj->GetInstanceID());
    if (it == _objectIconMap.end()) return;
    MinimapIcon* icon = it->second.second.get();
    // Cleared before the icon returns to the pool; otherwise the map could go on following it
    // after it is reused for another object.
    if (icon == _followIcon.get()) _followIcon = nullptr;
    if (icon) engine::ObjectPool::Get().Despawn(icon->gameObject());
    _objectIconMap.erase(it);
}

MinimapIcon* MinimapController::IconOf(const MinimapWorldObject* obj) const {
    if (!obj) return nullptr;
    auto it = _objectIconMap.find(obj->GetInstanceID());
    return it == _objectIconMap.end() ? nullptr : it->second.second.get();
}

void MinimapController::Update() {
    if (!_matrixReady) ComputeMatrix();
    for (auto& [id, entry] : _objectIconMap) {
        MinimapWorldObject* obj = entry.first.get();
        MinimapIcon* icon = entry.second.get();
        // An entry that cannot be drawn is passed over but stays in the map until it is removed.
        if (!obj || !icon || !icon->RectTrans) continue;
        icon->RectTrans->SetAnchoredPosition(WorldPosToMapPos(obj->transform()->position()));
        // Heading turns about the vertical axis, clockwise from above, while a positive UI angle
        // turns counterclockwise, hence the minus sign below.
        const float yaw = obj->RotateToDirection ? obj->transform()->eulerAngles().y : 0.0f;
        icon->RectTrans->transform()->SetLocalEulerAngles({0, 0, -yaw});
    }
    if (!_followIcon || !_followIcon->RectTrans || !contentRectTrans) return;
    const engine::Vector2 size = contentRectTrans->rect().size();
    const engine::Vector2 p = _followIcon->RectTrans->anchoredPosition();
    if (size.x > 0 && size.y > 0)
        contentRectTrans->SetPivot({p.x / size.x + 0.5f, p.y / size.y + 0.5f});
    contentRectTrans->SetAnchoredPosition({0, 0});
    // The opposite of the icon's own angle, so the two cancel and the followed icon stays upright
    // while the map turns.
    contentRectTrans->transform()->SetLocalEulerAngles(
        -_followIcon->RectTrans->transform()->localEulerAngles());
}

void MinimapController::Reflect(engine::Fields& f) {
    f("contentRectTrans", contentRectTrans)("minWorldPos", minWorldPos)("maxWorldPos", maxWorldPos);
}

LUMORA_REGISTER_COMPONENT(game::MinimapController);

}  // namespace game

// The minimap: a picture of the house seen from above whose icons follow their world objects;
// the map turns and slides under the followed icon (the player) so it stays centred, pointing up.
#pragma once

#include <map>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/utilities/SingletonDestroy.h"

namespace engine {
class RectTransform;
}

namespace game {

class MinimapIcon;
class MinimapWorldObject;

class MinimapController : public SingletonDestroy<MinimapController> {
public:
    engine::Ref<engine::RectTransform> contentRectTrans;
    // World (x, z) of the map's lower-left and upper-right corners.
    engine::Vector2 minWorldPos{-10, -10};
    engine::Vector2 maxWorldPos{10, 10};

    void AddWorldObject(MinimapWorldObject* obj);
    void RemoveWorldObject(MinimapWorldObject* obj);
    engine::Vector2 WorldPosToMapPos(const engine::Vector3& world);
    // The icon of a registered object, or null.
    MinimapIcon* IconOf(const MinimapWorldObject* obj) const;
    size_t iconCount() const { return _objectIconMap.size(); }

    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    void ComputeMatrix();

    engine::Matrix4x4 _worldToMapMatrix{1.0f};
    bool _matrixReady = false;
    // By instance id, so the order is the order objects were made.
    std::map<int, std::pair<engine::Ref<MinimapWorldObject>, engine::Ref<MinimapIcon>>>
        _objectIconMap;
    engine::Ref<MinimapIcon> _followIcon;
};

}  // namespace game

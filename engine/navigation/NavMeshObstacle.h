// A shape that, while carving, cuts itself out of the navigation mesh (grown by the baked agent
// radius, so agents keep clear of it) and puts the mesh back when it stops. The shape stands
// upright: a box turned about the world up axis with its object, or a capsule taken as an
// upright cylinder. A carving obstacle that moves further than carvingMoveThreshold, or turns,
// is carved again where it is. Obstacles that do not carve leave the mesh alone.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct NavMeshBuildSettings;

enum class NavMeshObstacleShape { Capsule, Box };
LUMORA_ENUM(NavMeshObstacleShape, Capsule, Box)

class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape() const { return shape_; }
    void SetShape(NavMeshObstacleShape shape);
    // In the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Box.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    // Capsule.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    bool carving() const { return carving_; }
    void SetCarving(bool carving);
    float carvingMoveThreshold = 0.1f;

    // Whether it is cut out of the mesh now.
    bool isCarved() const { return carved_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    friend class NavMeshSystem;
    // The carved volume in world space, grown for agents of the baked settings.
    struct Carve {
        bool box = true;
        Vector3 center{0.0f};       // box
        Vector3 halfExtents{0.0f};  // box
        float yaw = 0;              // box, degrees
        Vector3 bottom{0.0f};       // cylinder
        float radius = 0;           // cylinder
        float height = 0;           // cylinder
    };
    Carve CarveShape(const NavMeshBuildSettings& settings) const;
    // Moved or turned enough since it was carved to carve it again.
    bool MovedSinceCarved() const;
    void Changed();

    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Box;
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool carving_ = false;
    unsigned carved_ = 0;  // the tile cache's handle while carved
    Vector3 carvedPosition_{0.0f};
    float carvedYaw_ = 0;
};

}  // namespace engine

/*
 * Turns an obstacle's local shape into a volume to cut from the mesh and decides when that cut is
 * out of date. Enabling registers the obstacle with the NavMeshSystem, and shape changes go
 * through Changed(), which makes the system cut again. The system calls CarveShape() for the
 * volume, stores the handle, position and yaw here, and later asks MovedSinceCarved() whether they
 * still fit.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

namespace {

constexpr float kTurnToCarveAgain = 1.0f;  // degrees

// Heading of the object about the world up axis, from its forward (its right when it looks
// straight up or down).
float Yaw(const Transform& t) {
    // With forward nearly vertical its x and z are too small to give a heading. A right vector
    // along +x gives 90 - 90 = 0, the same as forward along +z.
    Vector3 f = t.forward();
    if (std::hypot(f.x, f.z) < 1e-4f) {
        const Vector3 r = t.right();
        return glm::degrees(std::atan2(r.x, r.z)) - 90.0f;
    }
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

void NavMeshObstacle::SetShape(NavMeshObstacleShape shape) {
    shape_ = shape;
    Changed();
}

void NavMeshObstacle::SetCenter(const Vector3& center) {
    center_ = center;
    Changed();
}

void NavMeshObstacle::SetSize(const Vector3& size) {
    size_ = glm::abs(size);
    Changed();
}

void NavMeshObstacle::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    Changed();
}

void NavMeshObstacle::SetHeight(float height) {
    height_ = std::fabs(height);
    Changed();
}

void NavMeshObstacle::SetCarving(bool carving) {
    // Setting the same value again would otherwise cut the mesh anew for nothing.
    if (carving_ == carving) return;
    carving_ = carving;
    Changed();
}

// A disabled obstacle needs no notice: OnEnable() registers it with the values it has by then.
void NavMeshObstacle::Changed() {
    if (!isActiveAndEnabled()) return;
    if (NavMeshSystem* s = gameObject()->world()->FindSystem<NavMeshSystem>())
        s->ObstacleChanged(*this);
}

// A unit box centred at height 0.5 with the default settings: grow is 0.6, so the half width is
// 1.1; the cut runs from -2.0 to 1.4, giving a centre at -0.3 and a half height of 1.7.
NavMeshObstacle::Carve NavMeshObstacle::CarveShape(const NavMeshBuildSettings& s) const {
    const Transform& t = *transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    const Vector3 center = t.TransformPoint(center_);
    Carve c;
    // Agents stand on what lies below within their height, so the cut reaches that far down;
    // it is grown by the agent radius as the walls are, in whole voxels.
    const float grow = s.WallClearance();
    float bottom, top;
    if (shape_ == NavMeshObstacleShape::Box) {
        const Vector3 half = size_ * 0.5f * scale;
        bottom = center.y - half.y;
        top = center.y + half.y;
        c.box = true;
        c.yaw = Yaw(t);
        // The height is left at 0 here and filled in below, once bottom and top have been
        // extended.
        c.halfExtents = Vector3(half.x + grow, 0, half.z + grow);
    } else {
        const float height = height_ * scale.y;
        bottom = center.y - height * 0.5f;
        top = center.y + height * 0.5f;
        c.box = false;
        // A cylinder cannot be stretched into an ellipse, so the larger horizontal scale is used
        // and covers the whole shape.
        c.radius = radius_ * std::max(scale.x, scale.z) + grow;
    }
    bottom -= s.agentHeight;
    top += s.agentClimb;
    c.center = Vector3(center.x, (bottom + top) * 0.5f, center.z);
    c.halfExtents.y = (top - bottom) * 0.5f;
    c.bottom = Vector3(center.x, bottom, center.z);
    c.height = top - bottom;
    return c;
}

bool NavMeshObstacle::MovedSinceCarved() const {
    // The centre offset is included, so turning an object whose shape sits off its origin can
    // count as a move.
    const Vector3 at = transform()->TransformPoint(center_);
    if (glm::distance(at, carvedPosition_) > carvingMoveThreshold) return true;
    if (shape_ != NavMeshObstacleShape::Box) return false;
    // Headings wrap around: from 359 to 1 the difference is -358, which the remainder makes 2, a
    // real turn above the limit.
    const float turn = std::fabs(std::remainder(Yaw(*transform()) - carvedYaw_, 360.0f));
    return turn > kTurnToCarveAgain;
}

void NavMeshObstacle::OnEnable() {
    gameObject()->world()->GetSystem<NavMeshSystem>().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavMeshSystem* s = gameObject()->world()->FindSystem<NavMeshSystem>())
        s->RemoveObstacle(*this);
}

// Loaded or edited values go through the setters, so an active obstacle is cut again. The
// threshold is a plain field, read at the next move check.
void NavMeshObstacle::Reflect(Fields& f) {
    f.Property(
        "shape", [this] { return shape_; }, [this](NavMeshObstacleShape v) { SetShape(v); });
    f.Property(
        "center", [this] { return center_; }, [this](const Vector3& v) { SetCenter(v); });
    f.Property(
        "size", [this] { return size_; }, [this](const Vector3& v) { SetSize(v); });
    f.Property(
        "radius", [this] { return radius_; }, [this](float v) { SetRadius(v); });
    f.Property(
        "height", [this] { return height_; }, [this](float v) { SetHeight(v); });
    f.Property(
        "carving", [this] { return carving_; }, [this](bool v) { SetCarving(v); });
    f("carvingMoveThreshold", carvingMoveThreshold);
}

LUMORA_REGISTER_COMPONENT(NavMeshObstacle);

}  // namespace engine

// A collider made of triangles built at run time. Convex ones collide as the hull of their
// vertices; others are surfaces that only static colliders and kinematic bodies may have, and
// that cannot be triggers (such a mesh falls back to its hull, with a warning).
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return shape().mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    void Reflect(Fields& f) override;

protected:
    void PrepareShape() override;

private:
    bool convex_ = false;
    bool warned_ = false;
};

}  // namespace engine

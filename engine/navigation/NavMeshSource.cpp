/*
 * Turns the colliders and renderers of an object, and optionally its children, into triangles for
 * the navigation mesh. Enabling a source only registers it with the world's NavMeshSystem; the
 * geometry is gathered when Collect runs. Collect picks the objects, CollectObject filters their
 * components, and AddCollider converts each collider shape to world space. Everything one source
 * adds carries the same area.
 */
#include "engine/navigation/NavMeshSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

namespace engine {

namespace {

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Boxes and meshes go through the full matrix, while spheres and capsules are reduced to world
// sizes first. A collider of another kind adds nothing.
void AddCollider(const Collider& c, int area, NavMeshGeometry& out) {
    const Transform& t = *c.transform();
    const Matrix4x4 toWorld = t.localToWorldMatrix();
    const Vector3 scale = t.lossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        out.AddBox(toWorld, box->center(), box->size(), area);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere stays a sphere under uneven scale by taking the largest axis: scale (1, -3, 2)
        // multiplies the radius by 3. Absolute values keep mirrored objects from giving a negative
        // radius.
        const float s = std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
        out.AddSphere(t.TransformPoint(sphere->center()), sphere->radius() * s, area);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        const int dir = capsule->direction();
        Vector3 axis(0.0f);
        axis[dir] = 1.0f;
        const float along = std::fabs(scale[dir]);
        // The two axes other than `dir`, wrapped around: for dir 1 these are 2 and 0. With scale
        // (2, 1, 3), a radius of 0.5 becomes 1.5 and a height of 2 stays 2.
        const float across = MaxAbs(scale[(dir + 1) % 3], scale[(dir + 2) % 3]);
        out.AddCapsule(t.TransformPoint(capsule->center()), t.TransformDirection(axis),
                       capsule->radius() * across, capsule->height() * along, area);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        if (const auto& shared = mesh->sharedMesh()) {
            out.AddMesh(shared->vertices, shared->triangles, toWorld, area);
        }
    }
}

}  // namespace

void NavMeshSource::SetArea(int area) {
    if (!NavMeshArea::Valid(area)) {
        Log::Warning("NavMeshSource '" + name() + "': area " + std::to_string(area) +
                     " is outside 0-15; kept " + std::to_string(area_));
        return;
    }
    area_ = area;
}

void NavMeshSource::Collect(NavMeshGeometry& out) const {
    if (includeChildren) {
        for (const Transform* t : gameObject()->GetComponentsInChildren<Transform>()) {
            CollectObject(*t->gameObject(), out);
        }
    } else {
        CollectObject(*gameObject(), out);
    }
}

// Each object is judged by itself, so an obstacle on a parent does not leave out its children.
void NavMeshSource::CollectObject(const GameObject& go, NavMeshGeometry& out) const {
    if (!go.activeInHierarchy()) return;
    // What carries an obstacle moves (a door leaf, a drawer): its carving stands for it, and
    // baking it where it stood at load would leave a hole that never closes.
    if (go.GetComponent<NavMeshObstacle>()) return;
    // Each of the two blocks is skipped only for the opposite choice, so Both runs both, and an
    // object with a collider and a renderer then adds its shape from each.
    if (geometry != NavMeshSourceGeometry::Renderers) {
        for (const Collider* c : go.GetComponents<Collider>()) {
            if (!c->enabled() || c->isTrigger()) continue;
            if (dynamic_cast<const CharacterController*>(c)) continue;
            AddCollider(*c, area_, out);
        }
    }
    if (geometry != NavMeshSourceGeometry::Colliders) {
        for (const MeshRenderer* r : go.GetComponents<MeshRenderer>()) {
            if (!r->enabled()) continue;
            if (const Mesh* mesh = r->mesh()) {
                out.AddMesh(mesh->vertices(), mesh->triangles(),
                            r->transform()->localToWorldMatrix(), area_);
            }
        }
    }
}

void NavMeshSource::OnEnable() {
    gameObject()->world()->GetSystem<NavMeshSystem>().AddSource(*this);
}

void NavMeshSource::OnDisable() {
    // The lookup may give null, so a source can still be disabled when the world has no navigation
    // system.
    if (auto* system = gameObject()->world()->FindSystem<NavMeshSystem>()) {
        system->RemoveSource(*this);
    }
}

void NavMeshSource::Reflect(Fields& f) {
    // Goes through SetArea so that a value set by reflection is checked like one set from code.
    f.Property(
        "area", [this] { return area_; }, [this](int v) { SetArea(v); });
    f("includeChildren", includeChildren)("geometry", geometry);
}

LUMORA_REGISTER_COMPONENT(NavMeshSource);

}  // namespace engine

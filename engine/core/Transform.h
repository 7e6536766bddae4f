// Position, rotation and scale of a game object, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;
    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // Moves on whenever the world pose may have changed: a change of this transform's local pose
    // or parent, or of any ancestor's; also when its object's layer changes. Equal counts mean
    // an equal world pose and layer, so a reader that keeps the count it last saw skips what
    // stood still. A reader following a few transforms among many watches them and takes the
    // world's list of those whose count moved (TransformChanges).
    std::uint32_t changeCount() const { return changeCount_; }

    // World pose (kept until this transform or an ancestor changes).
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& dir);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values. A parent that
    // would make a cycle is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class TransformChanges;
    friend class World;
    void Unlink();  // leaves the parent without touching the local pose or activation
    // The world pose of this transform and everything below it must be worked out again.
    void Changed();
    // Moves the change count on (and lists a watched transform in the world's changes).
    void MoveChangeCount();
    void UpdateWorldPose() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = glm::identity<Quaternion>();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world pose as last worked out, computed exactly as from scratch. While `poseStale_`
    // (which implies every descendant is stale too) it is out of date.
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Quaternion worldRotation_ = glm::identity<Quaternion>();
    mutable Vector3 worldScale_{1, 1, 1};
    mutable Matrix4x4 worldMatrix_{1.0f};
    mutable bool poseStale_ = true;
    mutable bool matrixStale_ = true;
    std::uint32_t changeCount_ = 1;
    std::uint16_t watchers_ = 0;  // readers of TransformChanges that follow it
    bool listed_ = false;         // in the world's TransformChanges until taken
};

}  // namespace engine

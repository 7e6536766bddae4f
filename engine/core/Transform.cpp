/*
 * Keeps the position, rotation and scale of objects in a parent tree and converts between local
 * and world space. Local values are the source; the world pose and the world matrix are two
 * separate caches, filled on demand from the parents up to the root. A setter that alters a local
 * value calls Changed, which marks both caches stale here and below and moves the change count.
 * World-space setters convert into the parent's space and then go through the local setters, so
 * they share that path.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Bit for bit: a write of the same value changes nothing, and -0 still replaces 0.
template <class T>
bool Same(const T& a, const T& b) {
    for (typename T::length_type i = 0; i < T::length(); ++i) {
        // Comparing bits also makes a NaN equal to an identical NaN, so writing it again is no
        // change. The components must be 32 bits wide for the cast to compile.
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    }
    return true;
}

// An axis with a zero divisor gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) is (3, 0,
// 5).
Vector3 SafeDivide(const Vector3& v, const Vector3& by) {
    return {by.x != 0 ? v.x / by.x : 0.0f, by.y != 0 ? v.y / by.y : 0.0f,
            by.z != 0 ? v.z / by.z : 0.0f};
}

}  // namespace

// The change list must not keep a pointer to a dead transform. A listed one still needs its game
// object and world here.
Transform::~Transform() {
    if (listed_) gameObject()->world()->transformChanges().Forget(*this);
}

// Filling a cache fills the same cache in the parents first, so a fresh child never sits below a
// stale parent; the early return relies on that. If just one of the two caches is stale, the walk
// still has to go down.
void Transform::Changed() {
    // Stale already: so is everything below, and the count has moved on since it was read.
    if (poseStale_ && matrixStale_) return;
    poseStale_ = true;
    matrixStale_ = true;
    MoveChangeCount();
    for (Transform* child : children_)
        child->Changed();
}

void Transform::MoveChangeCount() {
    // Steps over 0 when the counter wraps, so the count is never 0 after a change. The world is
    // told only about a watched transform that is not on its list yet.
    if (++changeCount_ == 0) changeCount_ = 1;
    if (watchers_ > 0 && !listed_) gameObject()->world()->transformChanges().Note(*this);
}

void Transform::UpdateWorldPose() const {
    if (!poseStale_) return;
    // The same arithmetic as walking the parents each time, so cached reads match it bit for bit.
    if (parent_) {
        parent_->UpdateWorldPose();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Scales multiply axis by axis, so the skew of a rotated child under an unevenly scaled
        // parent shows in the matrix but not here.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    poseStale_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    const Quaternion n = glm::normalize(q);
    if (Same(n, localRotation_)) return;
    localRotation_ = n;
    Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    Changed();
}

Vector3 Transform::localEulerAngles() const {
    return QuaternionMath::EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    const Quaternion q = QuaternionMath::Euler(degrees);
    if (Same(q, localRotation_)) return;
    localRotation_ = q;
    Changed();
}

Vector3 Transform::position() const {
    UpdateWorldPose();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorldPose();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's rotation off the left: for a wanted 120 degrees under a parent at 90
    // about the same axis, the local rotation is 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::eulerAngles() const {
    return QuaternionMath::EulerAngles(rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(QuaternionMath::Euler(degrees));
}

Vector3 Transform::lossyScale() const {
    UpdateWorldPose();
    return worldScale_;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}

void Transform::SetForward(const Vector3& dir) {
    // A squared length under 1e-12, a vector shorter than about 1e-6, gives no usable direction,
    // so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(QuaternionMath::LookRotation(dir, Vector3(0, 1, 0)));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (matrixStale_) {
        // Scale applies first, then rotation, then translation, the same order as in
        // TransformPoint.
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(Matrix4x4(1.0f), localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        matrixStale_ = false;
    }
    return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // With local position x = 1, scale 2 and no rotation, x = 3 becomes 1 + 2 * 3 = 7 in the
    // parent's space.
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Undoes TransformPoint in reverse order, the parents first: 7 goes back to (7 - 1) / 2 = 3.
    // An axis with zero scale has no inverse and gives 0.
    return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Rotation only, so the length is kept; TransformVector applies the scales as well.
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 inParent = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so it stays a distance in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion q = QuaternionMath::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplied on the right, q turns about the transform's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then adds the point back: from (2, 0, 0) around (1, 0, 0),
    // 90 degrees about Y lead to (1, 0, -1).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(QuaternionMath::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

// A null parent makes this a root. Without `worldPositionStays` the local values are kept, so the
// object moves with its new parent's space.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent refused: '" + name() + "' cannot be parented under itself");
        return;
    }
    if (parent && parent->gameObject()->world() != gameObject()->world()) {
        Log::Error("SetParent refused: '" + name() + "' and its parent are in other worlds");
        return;
    }
    // Read before Unlink, which changes what the world pose works out to.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Unlink();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ =
            glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot);
        // World scale 6 under a parent of 2 gives a local 3.
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed for a former root, where Unlink returns early; otherwise the caches are stale already
    // and this stops at once.
    Changed();
    gameObject()->OnParentChanged();
}

// Leaves the local values alone, so the world pose may jump; SetParent corrects it when asked to.
void Transform::Unlink() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Changed();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range on '" + name() +
                   "'");
        return nullptr;
    }
    return children_[std::size_t(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        // Takes one name per round: "Body/Arm" looks for "Body" among the direct children, then
        // "Arm" among its children. The first child with the name wins, with no step back to try a
        // namesake.
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path gives null, not this transform.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: in A, B, C, moving A to 2
    // gives B, C, A.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count still includes this transform, so it is one too high and the clamp brings it to
    // the end.
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent takes the child out of `children_`, which ends the loop; a plain walk over the
    // list would be invalidated.
    while (!children_.empty())
        children_.back()->SetParent(nullptr, true);
}

}  // namespace engine

#include "engine/physics/CharacterMotor.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

// Sweeps stop this far short of what they hit, so the next sweep starts clear of it.
constexpr float kGap = 0.01f;
constexpr float kMinMove = 1e-5f;
constexpr int kSlideIterations = 4;

struct Capsule {
    explicit Capsule(const MotorShape& s)
        : radius(std::max(s.radius + std::max(s.skinWidth - kGap, 0.0f), 1e-3f)),
          shape(radius, std::max(s.height - 2.0f * s.radius, 0.0f)) {}
    float radius;
    btCapsuleShape shape;
};

enum class Pass { Up, Side, Down };

struct Mover {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    Capsule& capsule;
    float walkableCos;
    std::uint8_t flags = 0;

    // Moves as far as possible; sideways passes slide along what they hit.
    void Slide(Vector3& center, Vector3 motion, Pass pass) {
        const Vector3 first = motion;
        for (int i = 0; i < kSlideIterations; ++i) {
            float len = glm::length(motion);
            if (len < kMinMove) break;
            Vector3 dir = motion / len;
            QueryHit hit;
            if (!world.Sweep(capsule.shape, center, Quaternion(1, 0, 0, 0), dir, len + kGap, filter,
                             hit, false)) {
                center += motion;
                break;
            }
            Vector3 n = hit.normal;
            if (glm::dot(n, dir) > 0) n = -n;
            float travel = std::clamp(hit.distance - kGap, 0.0f, len);
            center += dir * travel;
            Classify(n, pass);
            if (pass != Pass::Side) {
                if (pass == Pass::Down && n.y < walkableCos && n.y > 0.0f) {
                    // Too steep to stand on: keep sliding down along it.
                    Vector3 rest = dir * (len - travel);
                    motion = rest - n * glm::dot(rest, n);
                    continue;
                }
                break;
            }
            Vector3 rest = dir * (len - travel);
            if (n.y < walkableCos) {
                // Walls and steep slopes block like vertical walls: no climbing up them.
                Vector3 flat(n.x, 0, n.z);
                float fl = glm::length(flat);
                if (fl > 1e-4f) n = flat / fl;
            }
            motion = rest - n * glm::dot(rest, n);
            if (glm::dot(motion, first) <= 0) break;  // never turn back against the input
        }
    }

    void Classify(const Vector3& n, Pass pass) {
        if (pass == Pass::Down) {
            if (n.y > 0.05f) flags |= kMotorBelow;
            return;
        }
        if (pass == Pass::Up) {
            if (n.y < -0.05f) flags |= kMotorAbove;
            return;
        }
        if (n.y >= walkableCos) {
            flags |= kMotorBelow;
        } else if (n.y < -0.05f) {
            flags |= kMotorAbove;
        } else {
            flags |= kMotorSides;
        }
    }
};

}  // namespace

Vector3 CharacterMotor::Depenetrate(const PhysicsWorld& world, const QueryFilter& filter,
                                    const MotorShape& shape, const Vector3& center) {
    Capsule capsule(shape);
    Vector3 c = center;
    std::vector<QueryHit> hits;
    for (int i = 0; i < 4; ++i) {
        world.Overlap(capsule.shape, c, Quaternion(1, 0, 0, 0), filter, hits);
        const QueryHit* deepest = nullptr;
        for (const QueryHit& h : hits) {
            if (h.distance > 1e-4f && (!deepest || h.distance > deepest->distance)) deepest = &h;
        }
        if (!deepest) break;
        c += deepest->normal * (deepest->distance + kGap * 0.5f);
    }
    return c;
}

MotorResult CharacterMotor::Move(const PhysicsWorld& world, const QueryFilter& filter,
                                 const MotorShape& shape, const Vector3& center,
                                 const Vector3& motion, bool wasGrounded) {
    Capsule capsule(shape);
    Mover mover{world, filter, capsule,
                std::cos(glm::radians(std::clamp(shape.slopeLimit, 0.0f, 180.0f)))};
    MotorResult result;
    Vector3 c = Depenetrate(world, filter, shape, center);

    Vector3 horizontal(motion.x, 0, motion.z);
    bool walking = glm::length(horizontal) > kMinMove;
    float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    float step = walking && wasGrounded ? std::max(shape.stepOffset, 0.0f) : 0.0f;

    float lifted = 0;
    if (up + step > kMinMove) {
        Vector3 before = c;
        mover.Slide(c, Vector3(0, up + step, 0), Pass::Up);
        // Only the part of the lift that went beyond the asked motion is the step to undo.
        lifted = std::max(c.y - before.y - up, 0.0f);
    }
    if (walking) mover.Slide(c, horizontal, Pass::Side);
    if (down + lifted > kMinMove) mover.Slide(c, Vector3(0, -(down + lifted), 0), Pass::Down);

    result.center = c;
    result.flags = mover.flags;
    return result;
}

}  // namespace engine::detail

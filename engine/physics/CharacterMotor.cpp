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
// A move this close to square with a contact's normal runs along it.
constexpr float kAlongContact = 1e-3f;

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
    Vector3 stepDirection{0, 0, 0};  // set while climbing: the way over an edge
    float groundY = 0;               // height of the ground under the feet where the move began
    float stepOffset = 0;
    std::uint8_t flags = 0;
    bool walkableBelow = false;  // the downward pass stopped on walkable ground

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
                if (pass == Pass::Down && n.y < walkableCos && n.y > 0.0f && OnStepEdge(hit)) {
                    walkableBelow = true;  // standing on the edge of a step: it holds
                    break;
                }
                if (pass == Pass::Down && n.y < walkableCos && n.y > 0.0f) {
                    // Too steep to stand on: keep sliding down along it.
                    Vector3 rest = dir * (len - travel);
                    motion = rest - n * glm::dot(rest, n);
                    continue;
                }
                break;
            }
            if (travel <= 0 && glm::dot(dir, n) > -kAlongContact) {
                // Touching it and moving along it, not into it: the sweep keeps meeting the
                // contact it starts from (the corner of a low lip does this). Step clear of it.
                center += n * kGap;
                continue;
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

    // Whether a steep contact met while climbing is the edge of flat ground: a short probe just
    // past it finds walkable ground at about its height.
    bool OnStepEdge(const QueryHit& hit) const {
        if (glm::dot(stepDirection, stepDirection) == 0) return false;
        if (hit.point.y - groundY > stepOffset + kGap) return false;  // too high a step
        Vector3 from = hit.point + stepDirection * (2 * kGap) + Vector3(0, 5 * kGap, 0);
        QueryHit ground;
        if (!world.Raycast(from, Vector3(0, -1, 0), 10 * kGap, filter, ground)) return false;
        return ground.normal.y >= walkableCos;
    }

    void Classify(const Vector3& n, Pass pass) {
        if (pass == Pass::Down) {
            if (n.y > 0.05f) flags |= kMotorBelow;
            if (n.y >= walkableCos) walkableBelow = true;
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
    const float walkableCos = std::cos(glm::radians(std::clamp(shape.slopeLimit, 0.0f, 180.0f)));
    const Vector3 start = Depenetrate(world, filter, shape, center);

    Vector3 horizontal(motion.x, 0, motion.z);
    const float along = glm::length(horizontal);
    const bool walking = along > kMinMove;
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);

    struct Attempt {
        Vector3 center;
        std::uint8_t flags;
        bool walkable;
    };
    // Lift by `lift` (and the upward motion), move sideways, then come down by the lift and the
    // downward motion.
    auto attempt = [&](float lift) {
        Mover mover{world, filter, capsule, walkableCos};
        if (lift > 0) mover.stepDirection = horizontal / along;
        mover.groundY = start.y - shape.height * 0.5f - shape.skinWidth;
        mover.stepOffset = std::max(shape.stepOffset, 0.0f);
        Vector3 c = start;
        float lifted = 0;
        if (up + lift > kMinMove) {
            mover.Slide(c, Vector3(0, up + lift, 0), Pass::Up);
            lifted = std::max(c.y - start.y - up, 0.0f);
        }
        if (walking) mover.Slide(c, horizontal, Pass::Side);
        if (down + lifted > kMinMove) mover.Slide(c, Vector3(0, -(down + lifted), 0), Pass::Down);
        return Attempt{c, mover.flags, mover.walkableBelow};
    };

    Attempt chosen = attempt(0);
    const float step = std::max(shape.stepOffset, 0.0f);
    if (walking && wasGrounded && step > 0 && (chosen.flags & kMotorSides)) {
        // Blocked: try climbing over it. The climb counts only when it gets further and ends
        // standing on walkable ground no higher than the step allows.
        // Lifted a little more than the step so a step of exactly that height clears.
        Attempt climbed = attempt(step + 2 * kGap);
        Vector3 dir = horizontal / along;
        float plainGain = glm::dot(chosen.center - start, dir);
        float climbGain = glm::dot(climbed.center - start, dir);
        float rise = climbed.center.y - start.y;
        if (climbed.walkable && climbGain > plainGain + 1e-3f && rise <= step + up + kGap) {
            chosen = climbed;
        }
    }
    MotorResult result;
    result.center = chosen.center;
    result.flags = chosen.flags;
    return result;
}

}  // namespace engine::detail

/*
 * Emits particles, moves them on the CPU and reports collisions and stops to listeners. Play, Stop
 * and Pause mostly set flags; the work happens in Simulate, which ages and moves the living
 * particles, drops the dead, emits for the time that passed, tells listeners of hits and finally
 * completes a pending stop. Both a Stop and the end of a duration that doesn't loop set
 * stopPending_, and the stop action waits until particles_ is empty. Particles are stored in the
 * simulation space, so collisions are converted to world space and back.
 */
#include "engine/rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/ParticleSystemListener.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
constexpr float kMinDuration = 0.01f;
// Particles that can be emitted in one step at most, however large the step or the rate.
constexpr int kMaxEmitPerStep = 10000;
}  // namespace

void ParticleBurst::Reflect(Fields& f) {
    f("time", time)("count", count)("cycleCount", cycleCount)("repeatInterval", repeatInterval)(
        "probability", probability);
}

void ParticleSystem::Reflect(Fields& f) {
    f("duration", duration)("loop", loop)("startDelay", startDelay)("startLifetime", startLifetime)(
        "startSpeed", startSpeed)("startSize", startSize)("startColor", startColor)(
        "gravityModifier", gravityModifier)("simulationSpace", simulationSpace)(
        "playOnAwake", playOnAwake)("maxParticles", maxParticles)("stopAction", stopAction)(
        "useUnscaledTime", useUnscaledTime)("randomSeed", randomSeed);
    f("emissionEnabled", emissionEnabled)("rateOverTime", rateOverTime)("bursts", bursts);
    f("shapeType", shapeType)("shapeRadius", shapeRadius)("shapeAngle", shapeAngle)("shapeBoxSize",
                                                                                    shapeBoxSize);
    f("collisionEnabled", collisionEnabled)("collidesWith", collidesWith)(
        "sendCollisionMessages", sendCollisionMessages)("bounce", bounce)("lifetimeLoss",
                                                                          lifetimeLoss);
    // The asset is what gets read and written; the run-time material is taken from it on
    // assignment, and an empty reference clears it. Setting the material field directly leaves the
    // asset as it was.
    f.Property(
        "material", [this] { return materialAsset_; },
        [this](AssetRef<MaterialAsset> a) {
            materialAsset_ = a;
            material = a ? a->material() : nullptr;
        });
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // An idle, empty system is left alone: were it marked paused, the next Play would only
        // lift the pause instead of starting it.
        if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Reseed() {
    // Only a fresh start reseeds, so with a fixed non-zero seed each start begins from the same
    // random sequence, while a resume continues the current one.
    rng_.Seed(randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(GetInstanceID()));
}

void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) {
        // Stopped but still dying out: emitting again cancels the stop.
        if (stopPending_ || !emitting_) {
            stopPending_ = false;
            emitting_ = true;
        }
        return;
    }
    Reseed();
    playing_ = true;
    emitting_ = true;
    stopPending_ = false;
    delayLeft_ = std::max(0.0f, startDelay);
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // A pause has to be lifted, since Simulate does nothing while paused and the remaining
    // particles would never die out.
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    if (!playing_) return;  // nothing was playing: no stop to report
    playing_ = false;
    emitting_ = false;
    stopPending_ = true;  // the stop action runs on the step that finds no particle left
}

void ParticleSystem::Emit(int count) {
    // The cap holds for each call; a count of zero or less emits nothing.
    count = std::min(count, kMaxEmitPerStep);
    for (int i = 0; i < count; ++i)
        EmitOne();
}

// Adds one particle, or none once maxParticles are alive. The random draws run in a fixed order,
// shape, speed, lifetime, size, so reordering them changes what a given seed produces.
void ParticleSystem::EmitOne() {
    if (particleCount() >= maxParticles) return;
    Vector3 pos(0.0f), dir(0, 0, 1);
    switch (shapeType) {
        case ParticleSystemShapeType::Point:
            break;
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            pos = rng_.insideUnitSphere() * shapeRadius;
            // Folds the half behind the origin onto the front one, so the direction taken from the
            // position also points towards +Z.
            if (shapeType == ParticleSystemShapeType::Hemisphere) pos.z = std::fabs(pos.z);
            dir = VectorMath::Normalized(pos);
            // At the very centre, which with radius 0 is every particle, there is no outward
            // direction to take.
            if (dir == Vector3(0.0f)) dir = Vector3(0, 0, 1);
            break;
        }
        case ParticleSystemShapeType::Cone: {
            const Vector2 disc = rng_.insideUnitCircle();
            pos = Vector3(disc * shapeRadius, 0);
            // The same disc point gives position and lean: the middle flies straight, the rim
            // leans by the full angle. At 45 degrees the tangent is 1, so disc point (1, 0) gives
            // direction (1, 0, 1) before normalising. The clamp stays clear of 90 degrees, where
            // the tangent has no finite value.
            const float spread = std::tan(glm::radians(Mathf::Clamp(shapeAngle, 0.0f, 89.0f)));
            dir = VectorMath::Normalized(Vector3(disc * spread, 1));
            break;
        }
        case ParticleSystemShapeType::Box:
            pos =
                Vector3(rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f)) *
                shapeBoxSize;
            break;
    }
    Particle p;
    const float speed = startSpeed.Pick(rng_);
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, startLifetime.Pick(rng_));
    p.size = startSize.Pick(rng_);
    p.color = startColor;
    // World particles are placed once and stay behind when the object moves; local ones are kept
    // relative to it.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

// Emits what falls due between two times of the current cycle, first by rate, then by bursts, both
// drawing on one budget. While emission is disabled the clock still runs, so bursts passed in that
// time are lost.
void ParticleSystem::Emission(float from, float to) {
    if (!emissionEnabled) return;
    int budget = kMaxEmitPerStep;
    // The fraction is carried over so that low rates work with short steps: at 10 per second and
    // 0.016 s steps each adds 0.16, the seventh reaches 1.12, one particle is emitted and 0.12
    // remains.
    emitCarry_ += std::max(0.0f, rateOverTime) * (to - from);
    const float whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    // Limited while still a float, as converting a value too large for an int is undefined.
    // Particles above the budget are dropped, not carried over.
    const int n = static_cast<int>(std::min(whole, static_cast<float>(budget)));
    for (int i = 0; i < n; ++i)
        EmitOne();
    budget -= n;
    const float length = std::max(duration, kMinDuration);
    for (const ParticleBurst& b : bursts) {
        // The minimum keeps t rising with k, which the break below relies on.
        const float interval = std::max(b.repeatInterval, 1e-3f);
        const int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 20;
        for (int k = 0; k < cycles; ++k) {
            const float t = b.time + static_cast<float>(k) * interval;
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once. With time 0 and interval 0.5, the window 0.4 to 0.6 fires only k = 1.
            if (t >= length || t >= to) break;
            if (t < from) continue;
            // One roll decides the whole burst of this repeat, not each particle.
            if (b.probability < 1 && rng_.value() > b.probability) continue;
            const int count = std::min(b.count, budget);
            for (int i = 0; i < count; ++i)
                EmitOne();
            budget -= count;
        }
    }
}

void ParticleSystem::Simulate(float dt, const ParticleCollisionQuery& collide) {
    // A step of 0 passes: nothing ages, but a pending stop can still complete.
    if (paused_ || !std::isfinite(dt) || dt < 0) return;
    const bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 gravity(0, kGravity * gravityModifier, 0);
    // Turned into the object's space so that local particles fall along the world's down however
    // the object is rotated.
    if (!world) gravity = transform()->InverseTransformDirection(gravity);

    hits_.clear();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        const Vector3 before = p.position;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (!collisionEnabled || !collide) continue;
        const Vector3 from = world ? before : transform()->TransformPoint(before);
        const Vector3 to = world ? p.position : transform()->TransformPoint(p.position);
        ParticleHit hit;
        if (!collide(from, to, collidesWith, hit)) continue;
        Vector3 velocity = world ? p.velocity : transform()->TransformDirection(p.velocity);
        // Bounce scales the whole reflected velocity, not just the part along the normal: (3, -4,
        // 0) on a floor with bounce 0.5 becomes (1.5, 2, 0).
        velocity = VectorMath::Reflect(velocity, hit.normal) * bounce;
        // Set slightly off the surface, so that the next step's segment doesn't start on it.
        const Vector3 at = hit.point + hit.normal * 1e-3f;
        p.position = world ? at : transform()->InverseTransformPoint(at);
        p.velocity = world ? velocity : transform()->InverseTransformDirection(velocity);
        // A loss of 0.25 costs a particle born with 4 seconds 1 second per hit; a loss of 1 kills
        // it at once, removed by the erase below.
        p.remainingLifetime -= lifetimeLoss * p.startLifetime;
        if (sendCollisionMessages && hit.object) hits_.push_back({Ref<GameObject>(hit.object)});
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    // Emission follows the movement, so new particles are first aged and moved in the next step.
    if (playing_ && emitting_) {
        float step = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= step;
            // Only the time beyond the delay emits: with 0.1 s left, a 0.25 s step emits for 0.15
            // s.
            step = delayLeft_ < 0 ? -delayLeft_ : 0;
            if (delayLeft_ < 0) delayLeft_ = 0;
        }
        const float length = std::max(duration, kMinDuration);
        int guard = 0;
        // Splits the step where the cycle ends: at 4.9 of a looping 5 seconds, a 0.3 s step emits
        // for 4.9 to 5, then 0 to 0.2. The guard bounds the cycles one huge step can run through.
        while (step > 0 && emitting_ && guard++ < 1000) {
            const float chunk = std::min(step, length - time_);
            Emission(time_, time_ + chunk);
            time_ += chunk;
            step -= chunk;
            if (time_ < length) break;
            if (loop) {
                time_ = 0;
            } else {
                time_ = length;
                emitting_ = false;
                stopPending_ = true;  // the duration is over: it stops once the last particle dies
            }
        }
    }

    // Listeners may disable or destroy things: act on a copy, checking each object still lives.
    if (!hits_.empty()) {
        const std::vector<Hit> hits = hits_;
        hits_.clear();
        Ref<GameObject> self(gameObject());
        for (const Hit& h : hits) {
            if (!self || !h.other) break;
            for (ParticleSystemListener* l : gameObject()->GetComponents<ParticleSystemListener>())
                l->OnParticleCollision(*h.other);
            if (!self || !h.other) break;
            for (ParticleSystemListener* l : h.other->GetComponents<ParticleSystemListener>())
                l->OnParticleCollision(*self);
        }
        // A listener destroyed the object, so the stop below must not run on it.
        if (!self) return;
    }

    if (stopPending_ && particles_.empty()) FinishStop();
}

void ParticleSystem::FinishStop() {
    // The flags are cleared before the action, so a listener that calls Play from the callback
    // gets a fresh start, and the action can't run twice for one stop.
    playing_ = false;
    emitting_ = false;
    stopPending_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback: {
            Ref<ParticleSystem> self(this);
            for (ParticleSystemListener* l :
                 gameObject()->GetComponents<ParticleSystemListener>()) {
                if (!self) break;
                l->OnParticleSystemStopped(*this);
            }
            break;
        }
    }
}

void ParticleSystem::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
    // Starts this system alone; those on child objects play through their own OnEnable.
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Switched off: the effect ends where it is, with no stop to report.
    particles_.clear();
    playing_ = emitting_ = paused_ = stopPending_ = false;
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

void ParticleSystem::OnDestroy() {
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

LUMORA_REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine

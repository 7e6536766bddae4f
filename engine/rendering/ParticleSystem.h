// A particle emitter with a small CPU simulation: enough that counts, lifetimes, bursts, stops
// and collisions behave; the front-end draws the particles it holds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/RandomGenerator.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"

namespace engine {

class MaterialAsset;

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
LUMORA_ENUM(ParticleSystemStopAction, None, Disable, Destroy, Callback)
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
LUMORA_ENUM(ParticleSystemSimulationSpace, Local, World)
enum class ParticleSystemShapeType { Point, Sphere, Hemisphere, Cone, Box };
LUMORA_ENUM(ParticleSystemShapeType, Point, Sphere, Hemisphere, Cone, Box)

// A constant (min == max) or a value picked between two constants per particle.
struct ParticleRange {
    float min = 0;
    float max = 0;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomGenerator& rng) const { return min == max ? min : rng.Range(min, max); }
};

// A range is written as a number when constant, else as [min, max].
template <>
struct JsonCodec<ParticleRange> {
    static Json Write(const ParticleRange& r) {
        if (r.min == r.max) return ToJson(r.min);
        Json a = Json::array();
        a.push_back(ToJson(r.min));
        a.push_back(ToJson(r.max));
        return a;
    }
    static bool Read(const Json& json, ParticleRange& out) {
        float lo = 0, hi = 0;
        if (json.is_array() && json.size() == 2 && FromJson(json[0], lo) && FromJson(json[1], hi)) {
            out = {lo, hi};
            return true;
        }
        if (!FromJson(json, lo)) return false;
        out = {lo, lo};
        return true;
    }
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system
    int count = 30;
    int cycleCount = 1;  // 0 repeats for the whole duration
    float repeatInterval = 0.01f;
    float probability = 1;

    void Reflect(Fields& f);
};

struct Particle {
    Vector3 position{0, 0, 0};  // in the simulation space
    Vector3 velocity{0, 0, 0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    Color color{1, 1, 1, 1};
};

// What a particle hit, from the collision query (physics when it is present).
struct ParticleHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    GameObject* object = nullptr;
};
using ParticleCollisionQuery =
    std::function<bool(const Vector3& from, const Vector3& to, int layerMask, ParticleHit& hit)>;

class ParticleSystem : public Behaviour {
public:
    // Main.
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;  // plays whenever it is enabled
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    bool useUnscaledTime = false;
    std::uint32_t randomSeed = 0;  // 0: from the object's id

    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // Shape, in the object's space, emitting along +Z.
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  // cone half-angle, degrees
    Vector3 shapeBoxSize{1, 1, 1};

    // Collision with the world.
    bool collisionEnabled = false;
    int collidesWith = -1;
    bool sendCollisionMessages = false;
    float bounce = 1;
    float lifetimeLoss = 0;  // fraction of its start lifetime a particle loses on each hit

    std::shared_ptr<Material> material;

    // "material" is an authored material asset.
    void Reflect(Fields& f) override;

    // Starts (or resumes from pause) this system and, by default, those below it. A system
    // already playing carries on.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive die out (or are cleared). Once none is left the
    // stop action runs, once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Emitting or holding live particles.
    bool IsAlive() const { return (playing_ && emitting_) || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One simulation step; the render world calls it each frame after LateUpdate.
    void Simulate(float dt, const ParticleCollisionQuery& collide);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void EmitOne();
    void Emission(float from, float to);
    void FinishStop();
    void Reseed();

    AssetRef<MaterialAsset> materialAsset_;
    std::vector<Particle> particles_;
    RandomGenerator rng_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool stopPending_ = false;  // stopped emitting; the stop action waits for the last particle
    float delayLeft_ = 0;
    float time_ = 0;
    float emitCarry_ = 0;
    struct Hit {
        Ref<GameObject> other;
    };
    std::vector<Hit> hits_;
};

}  // namespace engine

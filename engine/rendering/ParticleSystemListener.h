// Implemented by components that want to hear of a particle system on their object (or of one
// whose particles hit their object).
#pragma once

namespace engine {

class GameObject;
class ParticleSystem;

class ParticleSystemListener {
public:
    virtual ~ParticleSystemListener() = default;
    // The system on this object stopped (stop action Callback): it stopped emitting and its
    // last particle died.
    virtual void OnParticleSystemStopped(ParticleSystem& system) { (void)system; }
    // A particle hit `other` (when the system sends collision messages). The system's object
    // hears of the object hit; the object hit hears of the system's object.
    virtual void OnParticleCollision(GameObject& other) { (void)other; }
};

}  // namespace engine

// A camera placement the main camera can take: a pose (its object's), a lens and a priority.
// Of the enabled ones on active objects, the highest priority is live, and among equals the
// one enabled most recently.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rendering/CameraMath.h"

namespace engine {

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float orthographicSize = 5;

    CameraPose pose() const;
    // Activation order: larger is more recent; 0 while disabled.
    int activationSerial() const { return activationSerial_; }
    // Makes it the most recent of its priority without toggling it.
    void Prioritize();
    // Live on the brain that follows it.
    bool IsLive() const;

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int activationSerial_ = 0;
};

}  // namespace engine

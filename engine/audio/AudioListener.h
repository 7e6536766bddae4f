// Where the world is heard from: sources fade and pan around the active listener's transform.
// One listener is active at a time (the first enabled of those still enabled; enabling a second
// logs a warning). The static volume and pause are the master controls of every source.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume of the current world, 0..1.
    static float volume();
    static void SetVolume(float volume);
    // Holds every source where it is (their voices keep their place) while true.
    static bool pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

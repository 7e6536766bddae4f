/*
 * Passes the static master controls to the current world's AudioSystem, and enters or removes each
 * listener in the system of its own world.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    // Without a current world the volume reads as full and the setters do nothing.
    return system ? system->volume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(volume);
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->paused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(paused);
}

void AudioListener::OnEnable() {
    if (World* world = gameObject()->world()) AudioSystem::Of(*world).Add(this);
}

void AudioListener::OnDisable() {
    // FindSystem may return null, whereas Of in OnEnable makes the system when it is missing.
    if (World* world = gameObject()->world())
        if (AudioSystem* system = world->FindSystem<AudioSystem>()) system->Remove(this);
}

LUMORA_REGISTER_COMPONENT(AudioListener);

}  // namespace engine

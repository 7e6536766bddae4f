/*
 * Keeps the lists of enabled sources and listeners and drives the backend from them. At the end of
 * a frame the listener goes out first, then each source advances its voices, and Mix comes last,
 * so it works with that frame's state. Changes to the master volume, pause or listeners are also
 * sent as they happen.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

AudioSystem& AudioSystem::Of(World& world) {
    return world.GetSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world ? &Of(*world) : nullptr;
}

void AudioSystem::SetBackend(AudioBackend* backend) {
    // Taken before backend_ changes, because the sources must stop their voices on the old
    // backend.
    AudioBackend& from = this->backend();
    AudioBackend& to = backend ? *backend : null_;
    if (&from == &to) return;
    backend_ = backend;
    // The new backend has prepared no clips yet, so each must be offered again.
    prepared_.clear();
    // Forced, since the state may equal the one last sent, which went to the old backend.
    SendListener(true);
    // Walks a copy, so a source added or removed meanwhile does not upset the loop.
    walk_ = sources_;
    for (AudioSource* source : walk_)
        source->MoveVoices(from, *this);
}

void AudioSystem::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("AudioListener: volume is not a number; kept " + std::to_string(volume_));
        return;
    }
    volume_ = Mathf::Clamp01(volume);
    SendListener(false);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    SendListener(false);
}

AudioListener* AudioSystem::activeListener() const {
    return listeners_.empty() ? nullptr : listeners_.front();
}

ListenerState AudioSystem::listenerState() const {
    ListenerState state;
    if (AudioListener* listener = activeListener()) {
        state.present = true;
        state.position = listener->transform()->position();
        state.rotation = listener->transform()->rotation();
    }
    state.volume = volume_;
    state.paused = paused_;
    return state;
}

void AudioSystem::SendListener(bool force) {
    const ListenerState now = listenerState();
    // The first state is sent even if it equals the default sent_, which no backend has received.
    if (!force && listenerSent_ && now == sent_) return;
    sent_ = now;
    listenerSent_ = true;
    backend().SetListener(now);
}

void AudioSystem::Prepare(AudioClip& clip) {
    // insert reports true only for an id not yet in the set, so each clip is prepared once per
    // installed backend.
    if (prepared_.insert(clip.GetInstanceID()).second) backend().PrepareClip(clip);
}

void AudioSystem::OnStage(FrameStage stage, World& world) {
    if (stage != FrameStage::EndOfFrame) return;
    SendListener(false);
    const TimeState& t = world.time();
    // Under the master pause voices gain no time and none end, but Mix is still called.
    if (!paused_) {
        walk_ = sources_;
        for (AudioSource* source : walk_)
            source->Advance(t.unscaledDeltaTime, t.frameCount, backend());
    }
    backend().Mix(t.unscaledDeltaTime);
}

void AudioSystem::Add(AudioSource* source) {
    AddOnce(sources_, source);
}

void AudioSystem::Remove(AudioSource* source) {
    RemoveItem(sources_, source);
}

void AudioSystem::Add(AudioListener* listener) {
    AddOnce(listeners_, listener);
    // Warns as the count reaches two; a third listener adds no further warning.
    if (listeners_.size() == 2) {
        Log::Warning("AudioListener '" + listener->name() + "': '" + listeners_.front()->name() +
                     "' is already listening; only one listener is heard through");
    }
    SendListener(false);
}

void AudioSystem::Remove(AudioListener* listener) {
    // If the active listener leaves, the next one in enabling order takes over and its pose is
    // sent at once.
    RemoveItem(listeners_, listener);
    SendListener(false);
}

}  // namespace engine

/*
 * Stands in for a sound output by keeping two records: plays_, a log of starts that grows until
 * cleared, and voices_, the current settings of voices not yet stopped. It does not time clips
 * itself; a voice leaves the map when StopVoice is called.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<PlayRecord> NullAudioBackend::PlaysOf(const std::string& clip) const {
    std::vector<PlayRecord> out;
    for (const PlayRecord& r : plays_)
        if (r.clip == clip) out.push_back(r);
    return out;
}

const NullVoice* NullAudioBackend::FindVoice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const NullVoice* NullAudioBackend::FindVoiceOf(const std::string& clip) const {
    // Ids from AudioSystem count upwards and the map is sorted by id, so the first match from the
    // back is the newest voice.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->second.clip == clip) return &it->second;
    return nullptr;
}

void NullAudioBackend::StartVoice(VoiceId id, const VoiceStart& start) {
    NullVoice voice;
    voice.clip = start.clip ? start.clip->name() : std::string();
    voice.source = start.sourceName;
    voice.volume = start.volume;
    voice.pitch = start.pitch;
    voice.loop = start.loop;
    voice.oneShot = start.oneShot;
    voice.paused = start.paused;
    voice.spatial = start.spatial;
    voices_[id] = voice;

    // A voice carried over from another backend is logged as a play too, as it arrives through the
    // same call.
    PlayRecord record;
    record.voice = id;
    record.time = Time::timeAsDouble();
    record.frame = Time::frameCount();
    record.clip = voice.clip;
    record.source = voice.source;
    record.volume = voice.volume;
    record.pitch = voice.pitch;
    record.loop = voice.loop;
    record.oneShot = voice.oneShot;
    plays_.push_back(record);
    // The callback gets a reference into plays_, valid only until the list is cleared or grows.
    if (onPlay) onPlay(plays_.back());
}

void NullAudioBackend::StopVoice(VoiceId id) {
    voices_.erase(id);
}

// The setters ignore ids that are not playing and leave the log alone, so a PlayRecord keeps its
// values from the start.
void NullAudioBackend::SetVoicePaused(VoiceId id, bool paused) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}
void NullAudioBackend::SetVoiceVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = volume;
}
void NullAudioBackend::SetVoicePitch(VoiceId id, float pitch) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.pitch = pitch;
}
void NullAudioBackend::SetVoiceLoop(VoiceId id, bool loop) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.loop = loop;
}
void NullAudioBackend::SetVoiceSpatial(VoiceId id, const VoiceSpatial& spatial) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.spatial = spatial;
}

}  // namespace engine

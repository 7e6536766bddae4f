/*
 * Keeps a map of voices and adds them into a stereo buffer on request. Callers start, change and
 * stop voices by id, while Render walks the same map and advances each position, so both sides
 * take mutex_. Stereo gains are worked out when a voice starts or when its spatial settings or the
 * listener change, which leaves Render only multiplying. A voice that runs out is marked ended but
 * stays in the map until Stop erases its id or Start replaces it.
 */
#include "frontend/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// The finite test comes first because a NaN would pass through clamp and spread into the mixed
// output. A NaN volume becomes 0, a NaN pitch 1.
float Sane(float v, float lo, float hi, float fallback) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

}  // namespace

AudioMixer::AudioMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 48000) {}

// Reads listener_, so the caller must already hold mutex_; the mutex is not recursive and cannot
// be taken again here.
void AudioMixer::UpdateGains(Voice& v) const {
    v.gains = engine::AudioSpatial::Gains(v.spatial, listener_);
}

void AudioMixer::Start(engine::VoiceId id, std::shared_ptr<const ClipSamples> clip,
                       const engine::VoiceStart& start) {
    std::lock_guard lock(mutex_);
    Voice v;
    v.clip = std::move(clip);
    v.volume = Sane(start.volume, 0, 1, 0);
    v.pitch = Sane(start.pitch, 0, 3, 1);
    v.loop = start.loop;
    v.paused = start.paused;
    v.spatial = start.spatial;
    if (v.clip && v.clip->frames() > 0) {
        // Seconds become clip frames: 1.5 s of a 44100 Hz clip is frame 66150.
        const double at =
            std::max(0.0, double(Sane(start.startTime, 0, 1e7f, 0))) * v.clip->frequency;
        // A looping voice wraps, so 5 s into a 2 s clip starts at 1 s; one that does not loop
        // stays past the end and is marked ended below.
        v.position = v.loop ? std::fmod(at, double(v.clip->frames())) : at;
    }
    v.ended = !v.clip || v.clip->frames() == 0 || v.position >= double(v.clip->frames());
    UpdateGains(v);
    voices_[id] = std::move(v);
}

void AudioMixer::Stop(engine::VoiceId id) {
    std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void AudioMixer::SetPaused(engine::VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void AudioMixer::SetVolume(engine::VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = Sane(volume, 0, 1, 0);
}

void AudioMixer::SetPitch(engine::VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.pitch = Sane(pitch, 0, 3, 1);
}

void AudioMixer::SetLoop(engine::VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) it->second.loop = loop;
}

void AudioMixer::SetSpatial(engine::VoiceId id, const engine::VoiceSpatial& spatial) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.spatial = spatial;
        UpdateGains(it->second);
    }
}

void AudioMixer::SetListener(const engine::ListenerState& listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
    for (auto& [id, v] : voices_)
        UpdateGains(v);
}

void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    // The buffer is already silent, and positions do not move, so voices resume where they were.
    if (listener_.paused) return;
    const float master = Sane(listener_.volume, 0, 1, 1);
    for (auto& [id, v] : voices_) {
        if (v.paused || v.ended || !v.clip) continue;
        const ClipSamples& c = *v.clip;
        const size_t length = c.frames();
        if (length == 0 || c.channels <= 0) {
            v.ended = true;
            continue;
        }
        // Clip frames per output frame: 44100 Hz at pitch 2 on a 48000 Hz output steps 1.8375.
        const double step = double(v.pitch) * double(c.frequency) / double(rate_);
        const float left = v.volume * master * v.gains.left;
        const float right = v.volume * master * v.gains.right;
        const size_t ch = size_t(c.channels);
        for (int i = 0; i < frames; ++i) {
            if (v.position >= double(length)) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                // Keeps the fraction, so frame 100.5 of a 100-frame clip continues at 0.5 without
                // a jump.
                v.position = std::fmod(v.position, double(length));
            }
            const size_t i0 = size_t(v.position);
            size_t i1 = i0 + 1;
            // The last frame has no successor: a loop blends into the first frame, otherwise the
            // frame blends with itself.
            if (i1 >= length) i1 = v.loop ? 0 : i0;
            const float t = float(v.position - double(i0));
            const float* a = &c.samples[i0 * ch];
            const float* b = &c.samples[i1 * ch];
            const float l = a[0] + (b[0] - a[0]) * t;
            // Mono feeds both sides; channels after the second are not read.
            const float r = ch > 1 ? a[1] + (b[1] - a[1]) * t : l;
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
            v.position += step;
        }
    }
    // Clamped only after all voices are summed, since several together can exceed the range.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

size_t AudioMixer::soundingCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [id, v] : voices_)
        if (!v.paused && !v.ended) ++n;
    return n;
}

}  // namespace frontend

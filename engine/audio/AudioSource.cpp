/*
 * Runs one main voice and a list of one-shots, and tells the backend of each start, stop and
 * change. A voice is live while its id is not 0. Setters store the value first and then pass it to
 * the live voices, so a source without a world simply keeps its settings for later. The source
 * itself counts how far each voice has got: Advance, called by AudioSystem at the end of a frame,
 * adds the time and ends voices that are over. That count is also what lets MoveVoices carry on in
 * another backend.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Non-numbers are refused with a warning; the setting keeps its value.
bool Finite(const AudioSource& source, const char* what, float value) {
    // Infinities are refused as well as NaN, since clamping would turn an infinity into a
    // plausible setting.
    if (std::isfinite(value)) return true;
    Log::Warning("AudioSource '" + source.name() + "': " + what +
                 " is not a number; kept the old value");
    return false;
}

}  // namespace

AudioSystem* AudioSource::System() const {
    World* world = gameObject() ? gameObject()->world() : nullptr;
    return world ? &AudioSystem::Of(*world) : nullptr;
}

// Visits the live voices only. One-shots need no id check: they enter the list after a successful
// start, and StopAll and Advance take them out once they end. The callback must not add or remove
// one-shots, as that would break the loop over the vector.
template <class F>
void AudioSource::ForEachVoice(F&& f) {
    if (main_.id) f(main_);
    for (Voice& v : oneShots_)
        f(v);
}

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    // Setting the same clip again leaves it playing. One-shots hold their own clip reference, so a
    // change of clip does not touch them.
    if (clip == clip_) return;
    // The main voice belongs to the old clip.
    if (main_.id) StopVoice(main_);
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    if (!Finite(*this, "volume", volume)) return;
    volume_ = Mathf::Clamp01(volume);
    SendVolumes();
}

void AudioSource::SetPitch(float pitch) {
    if (!Finite(*this, "pitch", pitch)) return;
    // At pitch 0 Advance adds no time, so a voice stays where it is, does not end and still counts
    // as playing.
    pitch_ = Mathf::Clamp(pitch, 0.0f, 3.0f);
    if (AudioSystem* system = System())
        ForEachVoice([&](Voice& v) { system->backend().SetVoicePitch(v.id, pitch_); });
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    // Only the main voice is told, because Describe starts every one-shot with loop off.
    if (main_.id)
        if (AudioSystem* system = System()) system->backend().SetVoiceLoop(main_.id, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    SendVolumes();
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!Finite(*this, "spatialBlend", blend)) return;
    spatialBlend_ = Mathf::Clamp01(blend);
    SendSpatial();
}

void AudioSource::SetMinDistance(float distance) {
    if (!Finite(*this, "minDistance", distance)) return;
    // The minimum may end up above the maximum; AudioSpatial::Attenuation copes by raising the
    // maximum to the minimum.
    minDistance_ = std::max(0.0f, distance);
    SendSpatial();
}

void AudioSource::SetMaxDistance(float distance) {
    if (!Finite(*this, "maxDistance", distance)) return;
    maxDistance_ = std::max(0.0f, distance);
    SendSpatial();
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    rolloffMode_ = mode;
    SendSpatial();
}

bool AudioSource::CanPlay(const char* what, AudioClip* clip) const {
    const std::string prefix = "AudioSource '" + name() + "': " + what + " ignored: ";
    if (!isActiveAndEnabled()) {
        Log::Warning(prefix + "the source is not active and enabled");
        return false;
    }
    if (!clip) {
        Log::Warning(prefix + "no clip");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play", clip_.get())) return;
    // The old voice is stopped while main_ still holds its id. If the clip then proves to have no
    // length, the source is left with no main voice.
    if (main_.id) StopVoice(main_);
    main_ = Voice{};
    main_.clip = clip_;
    StartVoice(main_);
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip.get())) return;
    if (!Finite(*this, "PlayOneShot volume scale", volumeScale)) return;
    Voice voice;
    voice.clip = clip;
    // The scale has no upper limit, so a voice can be louder than the source: volume 0.5 with
    // scale 3 gives 1.5.
    voice.scale = std::max(0.0f, volumeScale);
    voice.oneShot = true;
    // The voice is built locally and listed only once it has started, which keeps dead entries out
    // of oneShots_.
    if (StartVoice(voice)) oneShots_.push_back(voice);
}

bool AudioSource::StartVoice(Voice& voice) {
    AudioSystem* system = System();
    if (!system) return false;
    // Must come before the length check: a backend that decodes the file here may set the clip's
    // samples, and its length with them.
    system->Prepare(*voice.clip);
    if (!(voice.clip->length() > 0)) {
        Log::Warning("AudioSource '" + name() + "': clip '" + voice.clip->name() +
                     "' has no length; nothing to play");
        voice.id = 0;
        return false;
    }
    voice.id = system->NextVoiceId();
    // Advance skips a voice in the frame it started, so the time that passed before the start is
    // not counted as played.
    voice.startFrame = gameObject()->world()->time().frameCount;
    voice.time = 0;
    voice.paused = false;
    SendSpatial();  // the voices already playing first
    // SendSpatial returns early when nothing plays, so the value is refreshed here for Describe to
    // read. Done before SendSpatial, this would hide the change from the voices already playing.
    sentSpatial_ = Spatial();
    system->backend().StartVoice(voice.id, Describe(voice));
    return true;
}

// Clears the id only; taking a one-shot out of the list is left to the caller.
void AudioSource::StopVoice(Voice& voice) {
    if (!voice.id) return;
    if (AudioSystem* system = System()) system->backend().StopVoice(voice.id);
    voice.id = 0;
}

void AudioSource::StopAll() {
    StopVoice(main_);
    for (Voice& v : oneShots_)
        StopVoice(v);
    oneShots_.clear();
}

// Pausing marks the voices, not the source: a clip started afterwards plays at once. Voices
// already paused are skipped, so the backend hears of each change once.
void AudioSource::Pause() {
    AudioSystem* system = System();
    ForEachVoice([&](Voice& v) {
        if (v.paused) return;
        v.paused = true;
        if (system) system->backend().SetVoicePaused(v.id, true);
    });
}

void AudioSource::UnPause() {
    AudioSystem* system = System();
    ForEachVoice([&](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        if (system) system->backend().SetVoicePaused(v.id, false);
    });
}

void AudioSource::Stop() {
    StopAll();
}

// Looks only at the voices' own pause flags, so a source that is muted or held by the master pause
// still reports that it plays.
bool AudioSource::isPlaying() const {
    if (main_.id && !main_.paused) return true;
    for (const Voice& v : oneShots_)
        if (!v.paused) return true;
    return false;
}

float AudioSource::time() const {
    return main_.id ? float(main_.time) : 0.0f;
}

float AudioSource::VoiceVolume(const Voice& voice) const {
    return mute_ ? 0.0f : volume_ * voice.scale;
}

VoiceSpatial AudioSource::Spatial() const {
    VoiceSpatial s;
    s.position = transform() ? transform()->position() : Vector3(0);
    s.spatialBlend = spatialBlend_;
    s.minDistance = minDistance_;
    s.maxDistance = maxDistance_;
    s.rolloffMode = rolloffMode_;
    return s;
}

VoiceStart AudioSource::Describe(const Voice& voice) const {
    VoiceStart start;
    start.clip = voice.clip.get();
    start.sourceName = name();
    start.volume = VoiceVolume(voice);
    start.pitch = pitch_;
    start.loop = !voice.oneShot && loop_;
    start.oneShot = voice.oneShot;
    start.paused = voice.paused;
    // 0 for a fresh voice; for one handed over by MoveVoices, the place it had reached.
    start.startTime = float(voice.time);
    start.spatial = sentSpatial_;
    return start;
}

void AudioSource::SendVolumes() {
    AudioSystem* system = System();
    if (!system) return;
    ForEachVoice([&](Voice& v) { system->backend().SetVoiceVolume(v.id, VoiceVolume(v)); });
}

void AudioSource::SendSpatial() {
    AudioSystem* system = System();
    if (!system || (!main_.id && oneShots_.empty())) return;
    const VoiceSpatial now = Spatial();
    // Advance calls this every frame, so the backend is told only when the position or a spatial
    // setting has changed.
    if (now == sentSpatial_) return;
    sentSpatial_ = now;
    ForEachVoice([&](Voice& v) { system->backend().SetVoiceSpatial(v.id, sentSpatial_); });
}

// Moves each voice on by dt times pitch. With dt 0.5, pitch 2 and a clip of 0.8 s, a voice at 0
// reaches 1.0: a looping main voice wraps to 0.2, any other is stopped in the backend and dropped.
void AudioSource::Advance(float dt, int frame, AudioBackend& backend) {
    auto step = [&](Voice& v) -> bool {  // false: the voice is over
        if (v.paused || v.startFrame == frame) return true;
        v.time += double(dt) * pitch_;
        const double length = v.clip ? double(v.clip->length()) : 0.0;
        if (v.time < length) return true;
        if (!v.oneShot && loop_ && length > 0) {
            // The remainder keeps the overshoot, so loops do not drift, even when one step spans
            // several lengths.
            v.time = std::fmod(v.time, length);
            return true;
        }
        backend.StopVoice(v.id);
        v.id = 0;
        return false;
    };
    if (main_.id && !step(main_)) main_ = Voice{};
    for (std::size_t i = 0; i < oneShots_.size();) {
        if (step(oneShots_[i])) {
            ++i;
        } else {
            // The next one-shot slides into slot i, so the index stays put.
            oneShots_.erase(oneShots_.begin() + std::ptrdiff_t(i));
        }
    }
    SendSpatial();
}

// Voices keep their ids across the change, so an id read from voice() stays valid. The system must
// already have switched to the new backend, since the voices are prepared and started there.
void AudioSource::MoveVoices(AudioBackend& from, AudioSystem& system) {
    ForEachVoice([&](Voice& v) {
        from.StopVoice(v.id);
        if (v.clip) system.Prepare(*v.clip);
        system.backend().StartVoice(v.id, Describe(v));
    });
}

void AudioSource::Reflect(Fields& f) {
    // Clamped settings go through their setters, so authored values meet the same checks as those
    // set in code.
    f.Property(
        "clip", [this] { return clip_; }, [this](AssetRef<AudioClip> c) { SetClip(c); });
    f.Property(
        "volume", [this] { return volume_; }, [this](float v) { SetVolume(v); });
    f.Property(
        "pitch", [this] { return pitch_; }, [this](float v) { SetPitch(v); });
    f("loop", loop_)("mute", mute_)("playOnAwake", playOnAwake_);
    f.Property(
        "spatialBlend", [this] { return spatialBlend_; }, [this](float v) { SetSpatialBlend(v); });
    f.Property(
        "minDistance", [this] { return minDistance_; }, [this](float v) { SetMinDistance(v); });
    f.Property(
        "maxDistance", [this] { return maxDistance_; }, [this](float v) { SetMaxDistance(v); });
    f("rolloffMode", rolloffMode_);
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = System()) system->Add(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Voices must end before the source leaves the system, because after that Advance no longer
    // runs to end them.
    StopAll();
    if (World* world = gameObject() ? gameObject()->world() : nullptr)
        if (AudioSystem* system = world->FindSystem<AudioSystem>()) system->Remove(this);
}

LUMORA_REGISTER_COMPONENT(AudioSource);
LUMORA_REGISTER_OPERATION(AudioSource, Play);
LUMORA_REGISTER_OPERATION(AudioSource, Pause);
LUMORA_REGISTER_OPERATION(AudioSource, UnPause);
LUMORA_REGISTER_OPERATION(AudioSource, Stop);
// The constant exists for its initialiser, which registers PlayOneShotClip under the name
// PlayOneShot at static initialisation.
[[maybe_unused]] static const bool kPlayOneShotOperation = TypeRegistry::Get().AddOperation(
    detail::MakeOperation<&AudioSource::PlayOneShotClip>("AudioSource", "PlayOneShot"));

}  // namespace engine

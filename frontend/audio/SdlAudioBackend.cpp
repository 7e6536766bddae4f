/*
 * Opens an SDL output device whose thread pulls sound from an AudioMixer, and turns the engine's
 * voice calls into calls on that mixer. PrepareClip decodes a clip's file into the clip;
 * StartVoice then gives the mixer a shared copy of the samples, so the device's thread does not
 * read the engine's clip. The mixer's lock is what keeps the two threads apart; clips_ and warned_
 * have no lock, and the device callback does not touch them.
 */
#include "frontend/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace frontend {

// Converts only the sample format, to native 32-bit float; channel count and rate stay the file's,
// and the mixer resamples later. The three outputs are written only on success.
bool DecodeWav(const std::filesystem::path& path, std::vector<float>& samples, int& channels,
               int& frequency, std::string* error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        if (error) *error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest stage of the conversion, not just
    // the source: 1000 bytes of 16-bit sound end up as 2000 bytes of float.
    std::vector<Uint8> work(size_t(length) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // len_cvt is filled in by the conversion, so a file already in native float uses its loaded
    // length.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    samples.resize(size_t(bytes) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    channels = spec.channels;
    frequency = spec.freq;
    return true;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    constexpr int kRate = 48000;
    // The mixer exists before the device so the device's thread always has one to read.
    auto mixer = std::make_unique<AudioMixer>(kRate);
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // In frames: at 48000 Hz each callback covers about 21 ms.
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    // This address stays good when the unique_ptr is moved into the backend below, since only the
    // pointer's owner changes.
    want.userdata = mixer.get();
    // No changes allowed: the device converts from what is asked for.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(device, std::move(mixer)));
    // SDL opens devices paused, so the callback starts running only here, once the backend owns
    // the mixer.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(SDL_AudioDeviceID device, std::unique_ptr<AudioMixer> mixer)
    : device_(device), mixer_(std::move(mixer)) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing waits for the device's thread, after which the mixer can go.
    SDL_CloseAudioDevice(device_);
}

// The length is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
void SdlAudioBackend::Callback(void* mixer, Uint8* stream, int length) {
    const int frames = length / int(2 * sizeof(float));
    static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::PrepareClip(engine::AudioClip& clip) {
    // Clips without a file and clips that already have samples are left alone, so repeated calls
    // do not decode again.
    if (clip.file().empty() || !clip.samples().empty()) return;
    const std::filesystem::path path = root_ / clip.file();
    std::vector<float> samples;
    int channels = 1, frequency = 44100;
    std::string error;
    if (!DecodeWav(path, samples, channels, frequency, &error)) {
        // A failed clip stays empty and is tried again on the next call, but insert reports a new
        // name only once, so the warning is not repeated.
        if (warned_.insert(clip.file()).second)
            engine::Log::Warning("frontend: sound '" + clip.file() + "' cannot be played (" +
                                 error + ")");
        return;
    }
    clip.SetSamples(std::move(samples), channels, frequency);
}

// Reuses the earlier copy only while a voice still holds it and the clip's sample storage has the
// same address and size. Otherwise a new copy is made, and voices already playing keep the old one
// through their own pointers.
std::shared_ptr<const ClipSamples> SdlAudioBackend::SamplesOf(engine::AudioClip& clip) {
    const std::vector<float>& s = clip.samples();
    Cached& c = clips_[&clip];
    if (auto shared = c.samples.lock(); shared && c.data == s.data() && c.size == s.size())
        return shared;
    auto copy = std::make_shared<ClipSamples>();
    copy->samples = s;
    copy->channels = clip.channels();
    copy->frequency = clip.frequency();
    // Only a weak pointer is cached, so the samples go with their last voice. The local `copy`
    // keeps this entry from being swept out below.
    c.samples = copy;
    c.data = s.data();
    c.size = s.size();
    // Forget clips whose sound nothing plays any more.
    std::erase_if(clips_, [](const auto& kv) { return kv.second.samples.expired(); });
    return copy;
}

void SdlAudioBackend::StartVoice(engine::VoiceId id, const engine::VoiceStart& start) {
    std::shared_ptr<const ClipSamples> samples;
    // Without a clip the mixer gets null and stores the voice as already ended.
    if (start.clip) samples = SamplesOf(*start.clip);
    mixer_->Start(id, std::move(samples), start);
}

void SdlAudioBackend::StopVoice(engine::VoiceId id) {
    mixer_->Stop(id);
}
void SdlAudioBackend::SetVoicePaused(engine::VoiceId id, bool paused) {
    mixer_->SetPaused(id, paused);
}
void SdlAudioBackend::SetVoiceVolume(engine::VoiceId id, float volume) {
    mixer_->SetVolume(id, volume);
}
void SdlAudioBackend::SetVoicePitch(engine::VoiceId id, float pitch) {
    mixer_->SetPitch(id, pitch);
}
void SdlAudioBackend::SetVoiceLoop(engine::VoiceId id, bool loop) {
    mixer_->SetLoop(id, loop);
}
void SdlAudioBackend::SetVoiceSpatial(engine::VoiceId id, const engine::VoiceSpatial& spatial) {
    mixer_->SetSpatial(id, spatial);
}
void SdlAudioBackend::SetListener(const engine::ListenerState& listener) {
    mixer_->SetListener(listener);
}
// Nothing to do per tick: the device's thread asks for sound through Callback.
void SdlAudioBackend::Mix(float) {}

}  // namespace frontend

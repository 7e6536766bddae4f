// The backend of a world without sound output (tests, headless): it plays nothing and records
// every voice started, with the game time, frame, clip name and volume, and keeps the settings
// of the voices still playing so that their volume can be read as it changes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct PlayRecord {
    VoiceId voice = 0;
    double time = 0;  // game time when it started
    int frame = 0;
    std::string clip;
    std::string source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
};

struct NullVoice {
    std::string clip;
    std::string source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    VoiceSpatial spatial;
};

class NullAudioBackend final : public AudioBackend {
public:
    // Every start, oldest first.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    // Starts of one clip.
    std::vector<PlayRecord> PlaysOf(const std::string& clip) const;
    void ClearPlays() { plays_.clear(); }
    // Called with each record as it is made (the headless runner prints them).
    std::function<void(const PlayRecord&)> onPlay;

    // Voices still playing, by id.
    const std::map<VoiceId, NullVoice>& voices() const { return voices_; }
    const NullVoice* FindVoice(VoiceId id) const;
    // The playing voice of a clip started last; null when none plays it.
    const NullVoice* FindVoiceOf(const std::string& clip) const;
    const ListenerState& listener() const { return listener_; }
    int mixCount() const { return mixCount_; }

    void StartVoice(VoiceId id, const VoiceStart& start) override;
    void StopVoice(VoiceId id) override;
    void SetVoicePaused(VoiceId id, bool paused) override;
    void SetVoiceVolume(VoiceId id, float volume) override;
    void SetVoicePitch(VoiceId id, float pitch) override;
    void SetVoiceLoop(VoiceId id, bool loop) override;
    void SetVoiceSpatial(VoiceId id, const VoiceSpatial& spatial) override;
    void SetListener(const ListenerState& listener) override { listener_ = listener; }
    void Mix(float) override { ++mixCount_; }

private:
    std::vector<PlayRecord> plays_;
    std::map<VoiceId, NullVoice> voices_;
    ListenerState listener_;
    int mixCount_ = 0;
};

}  // namespace engine

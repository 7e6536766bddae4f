// The audio-ad SDK of a desktop: placements fill after the settings' latency with the settings'
// fill rate (a generator of its own with a fixed seed); a shown ad is an icon (AudioAdIcon) on
// the game's rectangle for adSeconds of game time, then it closes and the placement fills
// again. Every call and report is in the call log; the app key never shows in clear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "services/ads/AudioAds.h"

namespace engine {
class GameObject;
}

namespace services {

class ServiceHub;

// "AudioBanner", "RewardedAudioBanner", "AudioIcon", "RewardedAudioIcon".
const char* AudioAdKindName(AudioAdKind kind);

class LocalAudioAds final : public IAudioAds {
public:
    static constexpr const char* kService = "audioAds";
    static constexpr std::uint64_t kFillSeed = 20240612;
    // The code a failed start-up answers with.
    static constexpr int kInitFailedCode = 1;

    explicit LocalAudioAds(ServiceHub& hub) : hub_(hub) {}

    void SetDebugLogging(bool debug) override;
    void Initialize(engine::Object* owner, const std::string& appKey,
                    std::function<void(const ServiceResult&, int errorCode)> done) override;
    bool initialized() const override { return initialized_; }
    void CreateAdUnit(const std::string& placementId, AudioAdKind kind) override;
    bool HasPlacement(const std::string& placementId) const override;
    void Subscribe(const std::string& placementId, engine::Object* owner,
                   AudioAdListener listener) override;
    bool IsAdAvailable(const std::string& placementId) const override;
    void ShowAd(const std::string& placementId, engine::Canvas* canvas,
                engine::RectTransform* rect) override;
    void RemoveAd(const std::string& placementId) override;
    void SetPaused(bool paused) override;

    bool paused() const { return paused_; }
    // The placement's icon on screen; null while none shows.
    engine::GameObject* icon(const std::string& placementId) const;

private:
    struct Placement {
        std::string id;
        AudioAdKind kind = AudioAdKind::AudioIcon;
        bool available = false;
        bool filling = false;
        bool showing = false;
        int showId = 0;  // an end waiting for an older show is void
        engine::Ref<engine::GameObject> icon;
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        AudioAdListener listener;
    };

    Placement* Find(const std::string& placementId);
    const Placement* Find(const std::string& placementId) const;
    const AudioAdListener* ListenerOf(const std::string& placementId) const;
    engine::Object* OwnerOf(const std::string& placementId) const;
    void Fill(const std::string& placementId);
    // Takes the icon off the screen.
    void EndShow(Placement& placement);
    void FailShow(const std::string& placementId, const std::string& why);
    std::string ImpressionLine(const Placement& placement, int transaction) const;

    ServiceHub& hub_;
    bool initialized_ = false;
    bool paused_ = false;
    int sessions_ = 0;
    int impressions_ = 0;
    std::vector<Placement> placements_;
    engine::RandomGenerator fill_{kFillSeed};
};

}  // namespace services

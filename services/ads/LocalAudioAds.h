// The audio-ad SDK of a desktop: it starts, knows the placements the game creates and records
// what it is asked; no audio ad is ever available.
#pragma once

#include <map>
#include <set>
#include <string>

#include "services/ads/AudioAds.h"

namespace services {

class ServiceHub;

class LocalAudioAds final : public IAudioAds {
public:
    static constexpr const char* kService = "audioAds";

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

private:
    ServiceHub& hub_;
    bool initialized_ = false;
    std::set<std::string> placements_;
};

}  // namespace services

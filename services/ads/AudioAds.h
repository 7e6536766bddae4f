// The audio-ad SDK: short audio ads behind a small icon laid over a rectangle of the game's UI.
#pragma once

#include <functional>
#include <string>

#include "services/core/ServiceResult.h"

namespace engine {
class Object;
class RectTransform;
class Canvas;
}  // namespace engine

namespace services {

enum class AudioAdKind { AudioBanner, RewardedAudioBanner, AudioIcon, RewardedAudioIcon };

// The placement's reports, at a later frame; dropped once the owner is gone.
struct AudioAdListener {
    std::function<void(const std::string& placementId)> shown;
    std::function<void(const std::string& placementId, const std::string& error)> showFailed;
    std::function<void(const std::string& placementId, bool available)> availabilityChanged;
    std::function<void(const std::string& placementId)> closed;
    // The impression line: session id, placement type, placement id, country, payable amount,
    // transaction id and custom tag.
    std::function<void(const std::string& impressionLine)> impression;
};

class IAudioAds {
public:
    virtual ~IAudioAds() = default;

    virtual void SetDebugLogging(bool debug) = 0;
    // Starts the SDK with the app key (a setting, never logged in clear); `done` answers with the
    // failure's message and code on failure.
    virtual void Initialize(engine::Object* owner, const std::string& appKey,
                            std::function<void(const ServiceResult&, int errorCode)> done) = 0;
    virtual bool initialized() const = 0;

    virtual void CreateAdUnit(const std::string& placementId, AudioAdKind kind) = 0;
    virtual bool HasPlacement(const std::string& placementId) const = 0;
    virtual void Subscribe(const std::string& placementId, engine::Object* owner,
                           AudioAdListener listener) = 0;
    virtual bool IsAdAvailable(const std::string& placementId) const = 0;
    // Shows the icon ad over `rect` of `canvas`, at the rectangle's top centre.
    virtual void ShowAd(const std::string& placementId, engine::Canvas* canvas,
                        engine::RectTransform* rect) = 0;
    virtual void RemoveAd(const std::string& placementId) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace services

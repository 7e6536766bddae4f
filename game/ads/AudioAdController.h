// Hosts the audio-ad SDK: starts it with the app key of the services settings, creates the icon
// placement and offers an icon ad over a rectangle of the UI 120 s after start-up and again 120 s
// after every show, failed show or unavailable attempt, while ads are on.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/utilities/Singleton.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class AudioAdController : public Singleton<AudioAdController> {
public:
    // Real seconds between two offers of the icon ad.
    static constexpr float ShowDelay = 120;

    std::string placementId;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rect;
    // Remote key "EnableAudioAds".
    bool enableAds = true;

    // GameManager::EnableAds and enableAds.
    bool CanShowAd() const;
    bool IsInitialized() const;

    // Starts the SDK when CanShowAd; the icon cycle starts once it reports success.
    void Init();
    void PlayIconAd();
    void RemoveIconAd();
    void ShowAd(const std::string& adID);
    // Offers the icon ad ShowDelay real seconds from now, when CanShowAd.
    void DelayShowAd();
    void CreateAdUnit(const std::string& id);
    void SubscribePlacement(const std::string& id);

    void OnApplicationPause(bool paused) override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine ShowLater();
    void OnInitialised();

    bool _initialising = false;
    engine::RoutineHandle _pendingShow;
};

}  // namespace game

// The ad-mediation SDK as the game's ad code sees it: start-up, the full-screen units
// (interstitial, rewarded, app-open) that load and show, and the one banner.
//
// Every report (loaded, displayed, reward...) reaches the listener of its format at a later
// frame, never inside the call that caused it, and is dropped when the listener's owner is gone.
// Secrets (the SDK key) never reach the call log in clear.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/core/ServiceResult.h"

namespace engine {
class Object;
}

namespace services {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

// "interstitial", "rewarded", "appOpen", "banner": the names of the settings and the log.
const char* AdFormatName(AdFormat format);

// What the SDK tells of one ad: the unit, the network that filled it, the placement it was shown
// for (empty until shown) and what its impression paid.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

// The SDK's reports for one format; a report the format does not have is never raised (a banner
// is never displayed or hidden, only a rewarded ad grants a reward). Unset members are ignored.
struct AdListener {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const std::string& error)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> rewardReceived;
    std::function<void(const AdInfo&)> revenuePaid;
    // Banner only.
    std::function<void(const AdInfo&)> expanded;
    std::function<void(const AdInfo&)> collapsed;
};

enum class BannerCorner { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

struct BannerOptions {
    BannerCorner corner = BannerCorner::TopRight;
    float widthUnits = 320;  // density-independent units
    float backgroundRgba[4] = {0, 0, 0, 0};
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

// One unit as the SDK holds it, for the headless `ads` command and the debug overlay.
struct AdUnitState {
    std::string unitId;
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
    bool showing = false;
    bool bannerVisible = false;
    bool autoRefresh = false;
};

// The full-screen ad on screen now.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    double secondsLeft = 0;  // until the ad ends by itself (and, rewarded, grants its reward)
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the SDK with the key from the settings. `done` runs at a later frame, unless
    // `owner` is gone by then.
    virtual void Initialize(engine::Object* owner, Done done) = 0;
    virtual bool initialized() const = 0;
    // The country the SDK's configuration reports ("" before start-up).
    virtual std::string countryCode() const = 0;

    // Replaces the listener of a format; its reports are dropped once `owner` is gone.
    virtual void SetListener(AdFormat format, engine::Object* owner, AdListener listener) = 0;

    // Full-screen units. A load answers with loaded or loadFailed; a load before start-up, without
    // a unit id or while the unit already holds or loads an ad fails (the last: ignored).
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    // Shows the unit's ad for the placement: displayed (or displayFailed when none is ready),
    // then, when it ends or the player closes it, hidden; a rewarded ad that ran to its end
    // grants rewardReceived first. Every impression reports revenuePaid.
    virtual void Show(const std::string& unitId, const std::string& placement) = 0;

    // The banner: created once, then it loads and refreshes on its own while auto-refresh is on.
    virtual void CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
    // The banner layout's height in density-independent units (0 before it is created), and the
    // screen's pixels per unit.
    virtual float BannerHeightUnits(const std::string& unitId) const = 0;
    virtual float ScreenDensity() const = 0;

    // The full-screen ad on screen, if any, and the player's close (false: none was showing).
    virtual std::optional<ShowingAd> Showing() const = 0;
    virtual bool CloseShowing() = 0;
    // Every unit the game has loaded or created, in the order first seen.
    virtual std::vector<AdUnitState> Units() const = 0;
};

}  // namespace services

// An ad-mediation SDK whose answers the test gives. It records every call the game makes, holds
// the listeners and answers nothing by itself, unless told to: the test starts it
// (Initialised), ends loads (FinishLoad, or FillNextLoads for every load from then on), and plays
// a show through (Display, GrantReward, Hide...).
//
// Timing: the answers a test gives reach the listener at once, inside the test's own call, so the
// next line of the test sees their effect (the game never calls these, so no report ever runs
// inside the game call that caused it). The answers the double gives by itself (the auto modes,
// and the refusals the real SDK gives: a load before start-up or without a unit id) come at a
// later frame through ServiceHub::Post, as the real SDK's do, and are in the hub's call log.
//
//   services::ServiceHub& hub = services::ServiceHub::Of(world);
//   services::testing::ScriptedAdMediation& sdk = services::testing::ScriptedAdMediation::In(hub);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ads/AdMediation.h"

namespace services {
class ServiceHub;
}

namespace services::testing {

class ScriptedAdMediation final : public IAdMediation {
public:
    static constexpr const char* kService = "ads";
    static constexpr const char* kNetwork = "ScriptedNetwork";

    // One call the game made: "Initialize", "Load", "Show", "CreateBanner", "ShowBanner",
    // "HideBanner", "StartBannerAutoRefresh", "StopBannerAutoRefresh", "CloseShowing".
    struct Call {
        std::string name;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        std::string placement;  // Show only
    };

    explicit ScriptedAdMediation(ServiceHub& hub) : hub_(hub) {}
    // Installs a new double in the hub and returns it (the hub owns it).
    static ScriptedAdMediation& In(ServiceHub& hub);

    // --- IAdMediation -------------------------------------------------------------------------
    void Initialize(engine::Object* owner, Done done) override;
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override { return initialized_ ? country_ : ""; }
    void SetListener(AdFormat format, engine::Object* owner, AdListener listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, const BannerOptions& options) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void StartBannerAutoRefresh(const std::string& unitId) override;
    void StopBannerAutoRefresh(const std::string& unitId) override;
    float BannerHeightUnits(const std::string& unitId) const override;
    float ScreenDensity() const override { return density_; }
    std::optional<ShowingAd> Showing() const override;
    // The player's close: the showing ad is hidden (no reward). False when none shows.
    bool CloseShowing() override;
    std::vector<AdUnitState> Units() const override;

    // --- the test's side ----------------------------------------------------------------------
    // Answers the pending Initialize (success starts the SDK); false when none is pending.
    bool Initialised(bool ok = true, const std::string& error = "the SDK would not start");
    // From now on every Initialize succeeds by itself at a later frame.
    void AutoInitialise(bool on) { autoInitialise_ = on; }
    // From now on every load ends by itself at a later frame, filled or not ("no fill");
    // nullopt: loads wait for FinishLoad again.
    void FillNextLoads(std::optional<bool> fill) { autoFill_ = fill; }
    // Ends the unit's pending load: loaded, or loadFailed with the error. False when the unit
    // has no load pending.
    bool FinishLoad(const std::string& unitId, bool ok, const std::string& error = "no fill");
    // The showing unit's ad is on screen: displayed. False when the unit is not showing.
    bool Display(const std::string& unitId);
    // The showing unit's ad could not be shown: displayFailed, and it no longer shows.
    bool FailDisplay(const std::string& unitId, const std::string& error = "display failed");
    // The unit's last shown ad grants its reward, as often as called (a faulty SDK may repeat
    // it). False when the unit was never shown.
    bool GrantReward(const std::string& unitId);
    // The showing unit's ad closes: hidden. False when the unit is not showing.
    bool Hide(const std::string& unitId);
    // An impression of the format paid `value` dollars: revenuePaid with the format's last unit
    // and placement. False when the game has no unit of the format.
    // The unit's loaded ad expires: it is no longer ready, and nothing is reported.
    bool Expire(const std::string& unitId);
    bool PayRevenue(AdFormat format, double value);
    // The banner (re)loaded: its listener's loaded. False when the banner was never created.
    bool BannerLoaded(const std::string& unitId);
    void SetScreenDensity(float density) { density_ = density; }
    void SetBannerHeightUnits(float units) { bannerHeightUnits_ = units; }
    void SetCountryCode(std::string country) { country_ = std::move(country); }

    const std::vector<Call>& Calls() const { return calls_; }
    // The calls of one name, in order.
    std::vector<Call> CallsNamed(const std::string& name) const;
    // The options of the unit's banner; null when it was never created.
    const BannerOptions* BannerOptionsOf(const std::string& unitId) const;
    bool initializePending() const { return pendingInit_.has_value(); }

private:
    struct Listener {
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        AdListener events;
    };
    struct Unit {
        AdUnitState state;
        AdInfo info;
        bool shown = false;  // shown at least once
        BannerOptions banner;
    };
    struct PendingInit {
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        Done done;
    };

    Unit* Find(const std::string& unitId);
    const Unit* Find(const std::string& unitId) const;
    Unit& UnitOf(AdFormat format, const std::string& unitId);
    // The format's listener, null when unset or its owner is gone.
    const AdListener* ListenerOf(AdFormat format) const;
    void Record(const std::string& name, AdFormat format, const std::string& unitId,
                const std::string& placement = {});
    // Answers a load at a later frame (refusals and the auto mode).
    void AnswerLater(AdFormat format, const std::string& unitId, bool ok, const std::string& error);
    bool EndShow(const std::string& unitId, bool failed, const std::string& error);

    ServiceHub& hub_;
    bool initialized_ = false;
    bool autoInitialise_ = false;
    std::optional<bool> autoFill_;
    std::optional<PendingInit> pendingInit_;
    std::map<AdFormat, Listener> listeners_;
    std::vector<Unit> units_;
    std::vector<Call> calls_;
    std::string showingUnit_;
    float density_ = 1;
    float bannerHeightUnits_ = 50;
    std::string country_ = "US";
};

}  // namespace services::testing

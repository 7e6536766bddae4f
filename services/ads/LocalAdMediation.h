// The ad mediation of a desktop: a house-ad network with no network behind it. Loads answer
// after the settings' latency and fill with the settings' fill rate (drawn from a generator of
// its own with a fixed seed, so a run repeats and the game's random numbers stay untouched). A
// full-screen ad runs its format's length in game time as a house card (AdCardView) that the
// player may close; the banner is a strip in its corner (BannerView) that loads again every
// bannerRefreshSeconds while auto-refresh is on and it is visible. Every impression pays the
// settings' revenue of its format. Every call and report is in the call log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "services/ads/AdMediation.h"

namespace services {

class AdCardView;
class BannerView;
class ServiceHub;

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr const char* kService = "ads";
    static constexpr std::uint64_t kFillSeed = 20240611;

    explicit LocalAdMediation(ServiceHub& hub);
    ~LocalAdMediation() override;

    void Initialize(engine::Object* owner, Done done) override;
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override;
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
    float ScreenDensity() const override;

    std::optional<ShowingAd> Showing() const override;
    bool CloseShowing() override;
    std::vector<AdUnitState> Units() const override;

    // The card on screen (null while none is drawn) and a banner's strip (null before it is
    // created), for tests and the debug overlay.
    AdCardView* card() const;
    BannerView* bannerView(const std::string& unitId) const;

private:
    struct Listener {
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        AdListener events;
    };
    struct Unit {
        AdUnitState state;
        AdInfo info;
        // Banner only.
        bool created = false;
        float heightUnits = 0;
        int refreshRound = 0;  // a refresh waiting for an older round is void
        engine::Ref<BannerView> view;
    };
    struct OnScreen {
        int id = 0;
        AdFormat format = AdFormat::Interstitial;
        AdInfo info;
        double endsAt = 0;  // game time
        engine::Ref<AdCardView> card;
    };

    Unit* Find(const std::string& unitId);
    const Unit* Find(const std::string& unitId) const;
    Unit& Add(AdFormat format, const std::string& unitId);
    const AdListener* ListenerOf(AdFormat format) const;
    engine::Object* OwnerOf(AdFormat format) const;
    // Answers a call at the next frame with `answer` and runs `report` on the format's listener.
    void Report(AdFormat format, std::string_view call, std::string arguments, std::string answer,
                std::function<void(const AdListener&)> report);
    bool Fills(double rate);
    double Now() const;
    double SecondsOf(AdFormat format) const;
    double RevenueOf(AdFormat format) const;
    // Ends the show on screen: its card goes at once.
    OnScreen EndShow();
    void LoadBanner(const std::string& unitId);
    void ScheduleRefresh(const std::string& unitId);
    // The banner unit of `unitId` when it was created; otherwise records why `call` fails.
    Unit* CreatedBanner(std::string_view call, const std::string& unitId);

    ServiceHub& hub_;
    bool initialized_ = false;
    std::vector<std::pair<AdFormat, Listener>> listeners_;
    std::vector<Unit> units_;
    std::optional<OnScreen> showing_;
    int lastShowId_ = 0;
    engine::RandomGenerator fill_{kFillSeed};
};

}  // namespace services

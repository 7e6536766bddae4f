// The ad mediation of a desktop: no network, so loads are answered after the settings' latency
// with the settings' success or failure, and a shown ad stays "on screen" for a few seconds of
// game time. Loads before the SDK is initialised fail.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ads/AdMediation.h"

namespace services {

class ServiceHub;

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr const char* kService = "ads";
    static constexpr double kAdSeconds = 5;

    explicit LocalAdMediation(ServiceHub& hub) : hub_(hub) {}

    void Initialize(engine::Object* owner, Done done) override;
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override { return initialized_ ? "US" : ""; }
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
    float ScreenDensity() const override { return 1; }

    std::optional<ShowingAd> Showing() const override;
    bool CloseShowing() override;
    std::vector<AdUnitState> Units() const override;

private:
    struct Listener {
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        AdListener events;
    };
    struct Unit {
        AdUnitState state;
        AdInfo info;
    };

    Unit& UnitOf(AdFormat format, const std::string& unitId);
    const AdListener* ListenerOf(AdFormat format) const;
    // Runs a report of the format's listener at a later frame.
    void Report(AdFormat format, std::string_view call, std::string arguments,
                std::function<void(const AdListener&)> report);
    void EndShow(bool completed);

    ServiceHub& hub_;
    bool initialized_ = false;
    std::map<AdFormat, Listener> listeners_;
    std::vector<Unit> units_;
    std::optional<ShowingAd> showing_;
    int showId_ = 0;
};

}  // namespace services

#include "services/ads/LocalAdMediation.h"

#include <algorithm>
#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appOpen";
        case AdFormat::Banner:
            return "banner";
    }
    return "unknown";
}

namespace {
constexpr const char* kNetwork = "LocalHouseAds";
}

void LocalAdMediation::Initialize(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Initialize");
    const ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    hub_.Post(kService, "Initialize", "sdkKey " + CallText::Secret(hub_.settings().ads.sdkKey),
              behaviour.latency, owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   initialized_ = true;
                   return std::string("initialised");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

void LocalAdMediation::SetListener(AdFormat format, engine::Object* owner, AdListener listener) {
    listeners_[format] =
        Listener{engine::Ref<engine::Object>(owner), owner != nullptr, std::move(listener)};
}

const AdListener* LocalAdMediation::ListenerOf(AdFormat format) const {
    auto it = listeners_.find(format);
    if (it == listeners_.end()) return nullptr;
    if (it->second.hasOwner && !it->second.owner) return nullptr;
    return &it->second.events;
}

LocalAdMediation::Unit& LocalAdMediation::UnitOf(AdFormat format, const std::string& unitId) {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&unitId](const Unit& u) { return u.state.unitId == unitId; });
    if (it != units_.end()) return *it;
    Unit unit;
    unit.state.unitId = unitId;
    unit.state.format = format;
    unit.info.adUnitId = unitId;
    unit.info.networkName = kNetwork;
    units_.push_back(unit);
    return units_.back();
}

void LocalAdMediation::Report(AdFormat format, std::string_view call, std::string arguments,
                              std::function<void(const AdListener&)> report) {
    auto it = listeners_.find(format);
    engine::Object* owner = it != listeners_.end() ? it->second.owner.get() : nullptr;
    hub_.Post(kService, call, std::move(arguments), 0, owner,
              {[] { return std::string("reported"); },
               [this, format, report = std::move(report)] {
                   if (const AdListener* listener = ListenerOf(format)) report(*listener);
               }});
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Load");
    ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    if (!initialized_) result = ServiceResult::Failure("the SDK is not initialised");
    if (unitId.empty()) result = ServiceResult::Failure("no ad unit id");
    if (!unitId.empty()) UnitOf(format, unitId).state.loading = result.ok;
    hub_.Post(kService, "Load", std::string(AdFormatName(format)) + " " + CallText::Quoted(unitId),
              behaviour.latency, nullptr,
              {[this, format, unitId, result] {
                   if (!unitId.empty()) {
                       Unit& unit = UnitOf(format, unitId);
                       unit.state.loading = false;
                       unit.state.ready = result.ok;
                   }
                   return result.ok ? std::string("loaded") : CallText::Failed(result.error);
               },
               [this, format, unitId, result] {
                   const AdListener* listener = ListenerOf(format);
                   if (!listener) return;
                   if (result.ok && listener->loaded) listener->loaded(UnitOf(format, unitId).info);
                   if (!result.ok && listener->loadFailed) listener->loadFailed(result.error);
               }});
}

bool LocalAdMediation::IsReady(const std::string& unitId) const {
    return std::any_of(units_.begin(), units_.end(), [&unitId](const Unit& u) {
        return u.state.unitId == unitId && u.state.ready;
    });
}

void LocalAdMediation::Show(const std::string& unitId, const std::string& placement) {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&unitId](const Unit& u) { return u.state.unitId == unitId; });
    const std::string args = CallText::Quoted(unitId) + " at " + CallText::Quoted(placement);
    if (it == units_.end() || !it->state.ready || showing_) {
        const AdFormat format = it != units_.end() ? it->state.format : AdFormat::Interstitial;
        AdInfo info;
        info.adUnitId = unitId;
        info.placement = placement;
        Report(format, "Show", args + ": not ready", [info](const AdListener& l) {
            if (l.displayFailed) l.displayFailed(info, "no ad is ready");
        });
        return;
    }
    Unit& unit = *it;
    unit.state.ready = false;
    unit.state.showing = true;
    unit.info.placement = placement;
    showing_ = ShowingAd{unit.state.format, unit.info, kAdSeconds};
    const int show = ++showId_;
    const AdFormat format = unit.state.format;
    const AdInfo info = unit.info;
    Report(format, "Show", args, [info](const AdListener& l) {
        if (l.displayed) l.displayed(info);
        if (l.revenuePaid) l.revenuePaid(info);
    });
    hub_.Post(kService, "AdEnds", args, kAdSeconds, nullptr,
              {[] { return std::string("ran to its end"); },
               [this, show] {
                   if (show == showId_ && showing_) EndShow(true);
               }});
}

void LocalAdMediation::EndShow(bool completed) {
    if (!showing_) return;
    const ShowingAd ended = *showing_;
    showing_.reset();
    ++showId_;
    for (Unit& unit : units_)
        if (unit.state.unitId == ended.info.adUnitId) unit.state.showing = false;
    Report(ended.format, completed ? "AdEnded" : "AdClosed", CallText::Quoted(ended.info.adUnitId),
           [ended, completed](const AdListener& l) {
               if (completed && ended.format == AdFormat::Rewarded && l.rewardReceived)
                   l.rewardReceived(ended.info);
               if (l.hidden) l.hidden(ended.info);
           });
}

std::optional<ShowingAd> LocalAdMediation::Showing() const {
    return showing_;
}

bool LocalAdMediation::CloseShowing() {
    if (!showing_) return false;
    EndShow(false);
    return true;
}

void LocalAdMediation::CreateBanner(const std::string& unitId, const BannerOptions&) {
    Unit& unit = UnitOf(AdFormat::Banner, unitId);
    unit.state.ready = initialized_ && !unitId.empty();
    unit.state.autoRefresh = true;
    const AdInfo info = unit.info;
    hub_.Record(kService, "CreateBanner", CallText::Quoted(unitId), "created");
    if (unit.state.ready) {
        Report(AdFormat::Banner, "BannerLoaded", CallText::Quoted(unitId),
               [info](const AdListener& l) {
                   if (l.loaded) l.loaded(info);
                   if (l.revenuePaid) l.revenuePaid(info);
               });
    }
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    UnitOf(AdFormat::Banner, unitId).state.bannerVisible = true;
    hub_.Record(kService, "ShowBanner", CallText::Quoted(unitId), "shown");
}

void LocalAdMediation::HideBanner(const std::string& unitId) {
    UnitOf(AdFormat::Banner, unitId).state.bannerVisible = false;
    hub_.Record(kService, "HideBanner", CallText::Quoted(unitId), "hidden");
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& unitId) {
    UnitOf(AdFormat::Banner, unitId).state.autoRefresh = true;
    hub_.Record(kService, "StartBannerAutoRefresh", CallText::Quoted(unitId), "refreshing");
}

void LocalAdMediation::StopBannerAutoRefresh(const std::string& unitId) {
    UnitOf(AdFormat::Banner, unitId).state.autoRefresh = false;
    hub_.Record(kService, "StopBannerAutoRefresh", CallText::Quoted(unitId), "stopped");
}

float LocalAdMediation::BannerHeightUnits(const std::string& unitId) const {
    return std::any_of(units_.begin(), units_.end(),
                       [&unitId](const Unit& u) {
                           return u.state.unitId == unitId && u.state.format == AdFormat::Banner;
                       })
               ? 50.0f
               : 0.0f;
}

std::vector<AdUnitState> LocalAdMediation::Units() const {
    std::vector<AdUnitState> states;
    for (const Unit& unit : units_)
        states.push_back(unit.state);
    return states;
}

}  // namespace services

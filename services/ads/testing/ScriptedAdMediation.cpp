/*
 * Turns the game's ad calls into flags on per-unit records, and the test's calls into listener
 * reports. A unit goes from loading (Load) to ready (FinishLoad) to showing (Show) and back to
 * idle (Hide or FailDisplay); showingUnit_ names the ad on screen and blocks a second Show. A Load
 * is accepted once Initialised has succeeded. Reports change the flags first, copy the ad info,
 * then call the format's listener, because a handler may call back in here and add units.
 */
#include "services/ads/testing/ScriptedAdMediation.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services::testing {

ScriptedAdMediation& ScriptedAdMediation::In(ServiceHub& hub) {
    auto sdk = std::make_unique<ScriptedAdMediation>(hub);
    // Taken before the move: the double stays at its heap address when the hub takes the pointer,
    // so the reference holds for as long as the hub keeps it.
    ScriptedAdMediation& kept = *sdk;
    hub.Use(std::move(sdk));
    return kept;
}

void ScriptedAdMediation::Record(const std::string& name, AdFormat format,
                                 const std::string& unitId, const std::string& placement) {
    calls_.push_back(Call{name, format, unitId, placement});
}

std::vector<ScriptedAdMediation::Call> ScriptedAdMediation::CallsNamed(
    const std::string& name) const {
    std::vector<Call> named;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(named),
                 [&name](const Call& call) { return call.name == name; });
    return named;
}

ScriptedAdMediation::Unit* ScriptedAdMediation::Find(const std::string& unitId) {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&unitId](const Unit& u) { return u.state.unitId == unitId; });
    return it != units_.end() ? &*it : nullptr;
}

const ScriptedAdMediation::Unit* ScriptedAdMediation::Find(const std::string& unitId) const {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&unitId](const Unit& u) { return u.state.unitId == unitId; });
    return it != units_.end() ? &*it : nullptr;
}

// Finds the unit by id alone, so an id already known keeps its first format whatever is passed
// here. The reference is good until the next new unit, as push_back may move units_.
ScriptedAdMediation::Unit& ScriptedAdMediation::UnitOf(AdFormat format, const std::string& unitId) {
    if (Unit* unit = Find(unitId)) return *unit;
    Unit unit;
    unit.state.unitId = unitId;
    unit.state.format = format;
    unit.info.adUnitId = unitId;
    unit.info.networkName = kNetwork;
    units_.push_back(unit);
    return units_.back();
}

const AdListener* ScriptedAdMediation::ListenerOf(AdFormat format) const {
    auto it = listeners_.find(format);
    if (it == listeners_.end()) return nullptr;
    // A listener set without an owner is always reported to; one whose owner has since gone is
    // skipped. hasOwner tells the two apart, as the reference is null in both.
    if (it->second.hasOwner && !it->second.owner) return nullptr;
    return &it->second.events;
}

// --- start-up ---------------------------------------------------------------------------------

void ScriptedAdMediation::Initialize(engine::Object* owner, Done done) {
    Record("Initialize", AdFormat::Interstitial, "");
    // A second Initialize before the answer replaces the first, whose done then never runs.
    pendingInit_ =
        PendingInit{engine::Ref<engine::Object>(owner), owner != nullptr, std::move(done)};
    if (!autoInitialise_) return;
    hub_.Post(kService, "Initialize", "scripted", 0, nullptr,
              {[] { return std::string("initialised by itself"); }, [this] { Initialised(true); }});
}

bool ScriptedAdMediation::Initialised(bool ok, const std::string& error) {
    if (!pendingInit_) return false;
    // Moved out and reset before done runs, so that done may call Initialize again without its new
    // request being wiped.
    PendingInit pending = std::move(*pendingInit_);
    pendingInit_.reset();
    if (ok) initialized_ = true;
    // The start-up counts as answered even when its owner is gone: initialized_ is already set and
    // just the callback is dropped.
    if (pending.hasOwner && !pending.owner) return true;
    if (pending.done) pending.done(ok ? ServiceResult::Success() : ServiceResult::Failure(error));
    return true;
}

void ScriptedAdMediation::SetListener(AdFormat format, engine::Object* owner, AdListener listener) {
    listeners_[format] =
        Listener{engine::Ref<engine::Object>(owner), owner != nullptr, std::move(listener)};
}

// --- loads ------------------------------------------------------------------------------------

void ScriptedAdMediation::AnswerLater(AdFormat format, const std::string& unitId, bool ok,
                                      const std::string& error) {
    hub_.Post(kService, "Load", std::string(AdFormatName(format)) + " " + CallText::Quoted(unitId),
              0, nullptr,
              {[ok, error] { return ok ? std::string("loaded") : CallText::Failed(error); },
               [this, unitId, format, ok, error] {
                   // Looked up when the answer arrives, not when it was posted: the test may have
                   // ended the load meanwhile, and a success with nothing pending is dropped. A
                   // refused load never marked its unit as loading, so its failure goes straight
                   // to the listener.
                   if (Find(unitId) && Find(unitId)->state.loading) {
                       FinishLoad(unitId, ok, error);
                   } else if (!ok) {
                       if (const AdListener* listener = ListenerOf(format))
                           if (listener->loadFailed) listener->loadFailed(error);
                   }
               }});
}

void ScriptedAdMediation::Load(AdFormat format, const std::string& unitId) {
    Record("Load", format, unitId);
    // Refused before UnitOf, so a refused load adds no unit. With both faults present, the missing
    // id is the one reported.
    if (!initialized_ || unitId.empty()) {
        AnswerLater(format, unitId, false,
                    unitId.empty() ? "no ad unit id" : "the SDK is not initialised");
        return;
    }
    Unit& unit = UnitOf(format, unitId);
    if (unit.state.loading || unit.state.ready) return;  // ignored, as the real SDK does
    // A showing unit may load its next ad, since showing isn't checked; that ad then waits until
    // the current one ends.
    unit.state.loading = true;
    if (autoFill_) AnswerLater(format, unitId, *autoFill_, "no fill");
}

bool ScriptedAdMediation::FinishLoad(const std::string& unitId, bool ok, const std::string& error) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->state.loading) return false;
    // Flags change before the report, so a loaded handler can Show at once and a loadFailed
    // handler can Load again.
    unit->state.loading = false;
    unit->state.ready = ok;
    const AdFormat format = unit->state.format;
    // A copy, since a handler that loads a new unit may move units_ and leave the unit pointer
    // dangling.
    const AdInfo info = unit->info;
    if (const AdListener* listener = ListenerOf(format)) {
        if (ok && listener->loaded) listener->loaded(info);
        if (!ok && listener->loadFailed) listener->loadFailed(error);
    }
    return true;
}

bool ScriptedAdMediation::IsReady(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    return unit && unit->state.ready;
}

// --- shows ------------------------------------------------------------------------------------

void ScriptedAdMediation::Show(const std::string& unitId, const std::string& placement) {
    Unit* unit = Find(unitId);
    Record("Show", unit ? unit->state.format : AdFormat::Interstitial, unitId, placement);
    // A refused Show leaves its record and nothing else: with A showing, Show of a ready B reports
    // nothing and B stays ready.
    if (!unit || !unit->state.ready || !showingUnit_.empty()) return;  // the test fails it
    // One load pays for one show; the unit needs another Load before it is ready again.
    unit->state.ready = false;
    unit->state.showing = true;
    unit->shown = true;
    unit->info.placement = placement;
    showingUnit_ = unitId;
}

// Changes no flag, so it may be repeated, and Hide works without it.
bool ScriptedAdMediation::Display(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->state.showing) return false;
    const AdInfo info = unit->info;
    if (const AdListener* listener = ListenerOf(unit->state.format))
        if (listener->displayed) listener->displayed(info);
    return true;
}

bool ScriptedAdMediation::EndShow(const std::string& unitId, bool failed,
                                  const std::string& error) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->state.showing) return false;
    unit->state.showing = false;
    // Cleared before the listener runs, so a hidden or displayFailed handler can Show another
    // ready unit straight away.
    showingUnit_.clear();
    const AdInfo info = unit->info;
    if (const AdListener* listener = ListenerOf(unit->state.format)) {
        if (failed && listener->displayFailed) listener->displayFailed(info, error);
        if (!failed && listener->hidden) listener->hidden(info);
    }
    return true;
}

bool ScriptedAdMediation::FailDisplay(const std::string& unitId, const std::string& error) {
    return EndShow(unitId, true, error);
}

bool ScriptedAdMediation::Hide(const std::string& unitId) {
    return EndShow(unitId, false, {});
}

bool ScriptedAdMediation::GrantReward(const std::string& unitId) {
    const Unit* unit = Find(unitId);
    // Tests shown, not showing, so the reward may come before or after Hide; the info carries the
    // placement of the latest accepted Show.
    if (!unit || !unit->shown) return false;
    const AdInfo info = unit->info;
    if (const AdListener* listener = ListenerOf(unit->state.format))
        if (listener->rewardReceived) listener->rewardReceived(info);
    return true;
}

bool ScriptedAdMediation::Expire(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit || !unit->state.ready) return false;
    unit->state.ready = false;
    return true;
}

bool ScriptedAdMediation::PayRevenue(AdFormat format, double value) {
    // Searches from the back for the unit added last, not the one shown last: with A then B added
    // in one format, the revenue is reported for B even if A was just shown.
    auto it = std::find_if(units_.rbegin(), units_.rend(),
                           [format](const Unit& u) { return u.state.format == format; });
    if (it == units_.rend()) return false;
    AdInfo info = it->info;
    // Set on the copy, so the unit's later reports don't carry this revenue.
    info.revenue = value;
    if (const AdListener* listener = ListenerOf(format))
        if (listener->revenuePaid) listener->revenuePaid(info);
    return true;
}

std::optional<ShowingAd> ScriptedAdMediation::Showing() const {
    const Unit* unit = showingUnit_.empty() ? nullptr : Find(showingUnit_);
    if (!unit) return std::nullopt;
    return ShowingAd{unit->state.format, unit->info, 0};
}

bool ScriptedAdMediation::CloseShowing() {
    Record("CloseShowing", AdFormat::Interstitial, showingUnit_);
    if (showingUnit_.empty()) return false;
    // Passes a copy, because EndShow clears showingUnit_ and a reference to it would turn empty
    // midway.
    return Hide(std::string(showingUnit_));
}

// --- banner -----------------------------------------------------------------------------------

void ScriptedAdMediation::CreateBanner(const std::string& unitId, const BannerOptions& options) {
    Record("CreateBanner", AdFormat::Banner, unitId);
    Unit& unit = UnitOf(AdFormat::Banner, unitId);
    unit.banner = options;
    // A banner needs no Load: it is ready at creation if the SDK has started. Creating it again
    // replaces the options and turns auto refresh back on, but leaves its visibility as it was.
    unit.state.ready = initialized_ && !unitId.empty();
    unit.state.autoRefresh = true;
}

// Reports without touching flags, so a test can call it once per refresh, whether the banner is
// visible or not.
bool ScriptedAdMediation::BannerLoaded(const std::string& unitId) {
    const Unit* unit = Find(unitId);
    if (!unit || unit->state.format != AdFormat::Banner) return false;
    const AdInfo info = unit->info;
    if (const AdListener* listener = ListenerOf(AdFormat::Banner))
        if (listener->loaded) listener->loaded(info);
    return true;
}

void ScriptedAdMediation::ShowBanner(const std::string& unitId) {
    Record("ShowBanner", AdFormat::Banner, unitId);
    // Adds the unit if the id is new, so ShowBanner followed by CreateBanner still ends with a
    // visible banner.
    UnitOf(AdFormat::Banner, unitId).state.bannerVisible = true;
}

void ScriptedAdMediation::HideBanner(const std::string& unitId) {
    Record("HideBanner", AdFormat::Banner, unitId);
    UnitOf(AdFormat::Banner, unitId).state.bannerVisible = false;
}

void ScriptedAdMediation::StartBannerAutoRefresh(const std::string& unitId) {
    Record("StartBannerAutoRefresh", AdFormat::Banner, unitId);
    // Sets a flag that Units shows; no timer runs here, and refreshes come from BannerLoaded.
    UnitOf(AdFormat::Banner, unitId).state.autoRefresh = true;
}

void ScriptedAdMediation::StopBannerAutoRefresh(const std::string& unitId) {
    Record("StopBannerAutoRefresh", AdFormat::Banner, unitId);
    UnitOf(AdFormat::Banner, unitId).state.autoRefresh = false;
}

float ScriptedAdMediation::BannerHeightUnits(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    // Visibility plays no part: a hidden banner reports the same height as a shown one, 50 units
    // unless the test sets another.
    return unit && unit->state.format == AdFormat::Banner ? bannerHeightUnits_ : 0.0f;
}

const BannerOptions* ScriptedAdMediation::BannerOptionsOf(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    // Points into units_, so read it before a new unit is added.
    return unit && unit->state.format == AdFormat::Banner ? &unit->banner : nullptr;
}

// Returns copies in the order the units were first used; later calls don't change them.
std::vector<AdUnitState> ScriptedAdMediation::Units() const {
    std::vector<AdUnitState> states;
    states.reserve(units_.size());
    for (const Unit& unit : units_)
        states.push_back(unit.state);
    return states;
}

}  // namespace services::testing

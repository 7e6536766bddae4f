/*
 * Simulates ad loads, shows and banners by posting jobs to the hub: a job's first function changes
 * state and returns the log answer, its second tells the format's listener. Jobs carry ids instead
 * of pointers and look units, shows and listeners up again when they run, since these may have
 * changed meanwhile. A full-screen unit goes from Load to ready to Show, and ends by its AdEnd job
 * or by CloseShowing, whichever comes first. A banner starts with CreateBanner, which loads it and
 * begins a chain of refresh jobs. Initialize must succeed before units can be added.
 */
#include "services/ads/LocalAdMediation.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/ads/AdCardView.h"
#include "services/ads/BannerView.h"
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
    // Only a value outside the enum gets here. The result is never null, so callers can build a
    // std::string from it directly.
    return "unknown";
}

namespace {

// "rewarded \"unit-7\"": every log line names the format and the unit.
std::string Describe(AdFormat format, const std::string& unitId) {
    return std::string(AdFormatName(format)) + " " + CallText::Quoted(unitId);
}

std::string Dollars(double revenue) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6g", revenue);
    return std::string("$") + buffer;
}

}  // namespace

LocalAdMediation::LocalAdMediation(ServiceHub& hub) : hub_(hub) {}

LocalAdMediation::~LocalAdMediation() = default;

// Game time, the clock that endsAt is measured on. Without a current world it reads 0, so an ad's
// remaining time then stays at its full length.
double LocalAdMediation::Now() const {
    const engine::World* world = engine::World::Current();
    return world ? world->time().time : 0.0;
}

// Empty until an initialisation has succeeded, even though the settings already hold the code.
std::string LocalAdMediation::countryCode() const {
    return initialized_ ? hub_.settings().ads.countryCode : "";
}

float LocalAdMediation::ScreenDensity() const {
    return static_cast<float>(hub_.settings().ads.screenDensity);
}

// Banner has no length of its own and falls through to the interstitial value; Show refuses
// banners before it asks.
double LocalAdMediation::SecondsOf(AdFormat format) const {
    const AdSeconds& seconds = hub_.settings().ads.adSeconds;
    switch (format) {
        case AdFormat::Rewarded:
            return seconds.rewarded;
        case AdFormat::AppOpen:
            return seconds.appOpen;
        case AdFormat::Interstitial:
        case AdFormat::Banner:
            break;
    }
    return seconds.interstitial;
}

double LocalAdMediation::RevenueOf(AdFormat format) const {
    const AdRevenue& revenue = hub_.settings().ads.revenue;
    switch (format) {
        case AdFormat::Interstitial:
            return revenue.interstitial;
        case AdFormat::Rewarded:
            return revenue.rewarded;
        case AdFormat::AppOpen:
            return revenue.appOpen;
        case AdFormat::Banner:
            return revenue.banner;
    }
    // A format outside the enum earns nothing.
    return 0;
}

bool LocalAdMediation::Fills(double rate) {
    // The ends draw nothing, so a sure fill or a sure miss leaves the sequence where it was.
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    // At a rate of 0.75 a draw of 0.6 fills and one of 0.8 does not. Each call that gets this far
    // takes one number from the seeded sequence, so the order of the loads decides which of them
    // fill.
    return fill_.value() < rate;
}

// Success or failure is settled when the call is made, but initialized_ changes only when the job
// answers. Until then Load and CreateBanner still refuse.
void LocalAdMediation::Initialize(engine::Object* owner, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Initialize");
    const ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    hub_.Post(kService, "Initialize", "sdkKey " + CallText::Secret(hub_.settings().ads.sdkKey),
              behaviour.latency, owner,
              {[this, result] {
                   // A failed attempt leaves initialized_ as it was, so it does not undo an
                   // earlier success.
                   if (!result.ok) return CallText::Failed(result.error);
                   initialized_ = true;
                   return std::string("initialised");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

// Holds one listener per format: a second call for the same format replaces the owner and the
// callbacks together.
void LocalAdMediation::SetListener(AdFormat format, engine::Object* owner, AdListener listener) {
    // hasOwner remembers that an owner was given. Once that object is gone the reference reads as
    // null, and without the flag this would look like a listener registered with no owner.
    Listener entry{engine::Ref<engine::Object>(owner), owner != nullptr, std::move(listener)};
    for (auto& [f, l] : listeners_) {
        if (f == format) {
            l = std::move(entry);
            return;
        }
    }
    listeners_.emplace_back(format, std::move(entry));
}

// Returns the callbacks to call right now, or null when none are registered or their owner has
// gone. The pointer leads into listeners_, so use it at once and do not keep it across a
// SetListener call.
const AdListener* LocalAdMediation::ListenerOf(AdFormat format) const {
    for (const auto& [f, l] : listeners_) {
        if (f != format) continue;
        // A listener set without an owner passes this test and stays in force until it is
        // replaced.
        if (l.hasOwner && !l.owner) return nullptr;
        return &l.events;
    }
    return nullptr;
}

// Null means no listener, a listener without an owner or an owner that has gone; ListenerOf tells
// these cases apart later.
engine::Object* LocalAdMediation::OwnerOf(AdFormat format) const {
    for (const auto& [f, l] : listeners_)
        if (f == format) return l.owner.get();
    return nullptr;
}

// Ids are unique across formats, because Add looks here before it appends. The pointer leads into
// units_ and is void once another unit is added, which is why the posted jobs capture the id and
// search again.
LocalAdMediation::Unit* LocalAdMediation::Find(const std::string& unitId) {
    auto it = std::find_if(units_.begin(), units_.end(),
                           [&unitId](const Unit& u) { return u.state.unitId == unitId; });
    return it != units_.end() ? &*it : nullptr;
}

// Casting const away is sound here because the other overload only reads.
const LocalAdMediation::Unit* LocalAdMediation::Find(const std::string& unitId) const {
    return const_cast<LocalAdMediation*>(this)->Find(unitId);
}

// Returns the existing unit if there is one and ignores `format` then, so callers must first rule
// out a unit of another format. The reference holds until the next unit is added.
LocalAdMediation::Unit& LocalAdMediation::Add(AdFormat format, const std::string& unitId) {
    if (Unit* unit = Find(unitId)) return *unit;
    Unit unit;
    unit.state.unitId = unitId;
    unit.state.format = format;
    unit.info.adUnitId = unitId;
    units_.push_back(std::move(unit));
    return units_.back();
}

// The answer is fixed now, but the listener is looked up when the job runs, so one that was
// replaced in between is reported to in its new form.
void LocalAdMediation::Report(AdFormat format, std::string_view call, std::string arguments,
                              std::string answer, std::function<void(const AdListener&)> report) {
    hub_.Post(kService, call, std::move(arguments), 0, OwnerOf(format),
              {[answer = std::move(answer)] { return answer; },
               [this, format, report = std::move(report)] {
                   if (const AdListener* listener = ListenerOf(format)) report(*listener);
               }});
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    const std::string args = Describe(format, unitId);
    std::string refusal;
    // The missing id overrides the banner refusal, while the later checks apply only if nothing
    // has been refused yet. A banner load with an empty id therefore reports "no ad unit id".
    if (format == AdFormat::Banner) refusal = "a banner loads through CreateBanner";
    if (unitId.empty()) refusal = "no ad unit id";
    if (refusal.empty() && !initialized_) refusal = "the SDK is not initialised";
    const Unit* known = unitId.empty() ? nullptr : Find(unitId);
    if (refusal.empty() && known && known->state.format != format)
        refusal = "the unit is a " + std::string(AdFormatName(known->state.format)) + " unit";
    if (!refusal.empty()) {
        Report(format, "Load", args, CallText::Failed(refusal), [refusal](const AdListener& l) {
            if (l.loadFailed) l.loadFailed(refusal);
        });
        return;
    }
    Unit& unit = Add(format, unitId);
    // A unit holds at most one ad and has at most one load under way. Repeated calls are logged
    // without a callback. A unit whose ad is on screen may load again, since Show has cleared
    // `ready`.
    if (unit.state.loading || unit.state.ready) {
        hub_.Record(kService, "Load", args,
                    unit.state.loading ? "ignored: already loading" : "ignored: holds an ad");
        return;
    }
    unit.state.loading = true;
    // Latency and forced failure are taken at the call; the fill is drawn only when the job
    // answers.
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Load");
    // Shared by both functions of the job: the first writes the outcome, the second picks the
    // callback by it. Empty means success.
    auto error = std::make_shared<std::string>();
    hub_.Post(kService, "Load", args, behaviour.latency, OwnerOf(format),
              {[this, unitId, format, behaviour, error] {
                   Unit* u = Find(unitId);
                   if (!u) return std::string("forgotten");
                   // Cleared before the outcome is known, so that a failed load can be tried
                   // again.
                   u->state.loading = false;
                   if (!behaviour.succeed)
                       *error = behaviour.error;
                   else if (!Fills(hub_.settings().ads.fillRate))
                       *error = "no fill";
                   if (!error->empty()) return CallText::Failed(*error);
                   u->state.ready = true;
                   u->info.networkName = hub_.settings().ads.networkName;
                   // The placement of an earlier show must not appear in the info of a freshly
                   // loaded ad.
                   u->info.placement.clear();
                   u->info.revenue = RevenueOf(format);
                   return std::string("loaded");
               },
               [this, unitId, format, error] {
                   const AdListener* listener = ListenerOf(format);
                   const Unit* u = Find(unitId);
                   // The state has already changed by now, so a listener that has gone misses the
                   // callback but IsReady still answers correctly.
                   if (!listener || !u) return;
                   if (error->empty() && listener->loaded) listener->loaded(u->info);
                   if (!error->empty() && listener->loadFailed) listener->loadFailed(*error);
               }});
}

// Banner units set `ready` too, when they load, but they cannot be passed to Show and so never
// count as ready here.
bool LocalAdMediation::IsReady(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    return unit && unit->state.format != AdFormat::Banner && unit->state.ready;
}

// Takes the loaded ad and posts two jobs: one that draws the card and reports the payment, and one
// that ends the ad after its length. Refusals go to displayFailed, except for an unknown id, which
// has no format and therefore no listener.
void LocalAdMediation::Show(const std::string& unitId, const std::string& placement) {
    Unit* unit = Find(unitId);
    if (!unit) {
        // No format to tell: the log is all there is.
        hub_.Record(kService, "Show",
                    CallText::Quoted(unitId) + " at " + CallText::Quoted(placement),
                    CallText::Failed("unknown ad unit"));
        return;
    }
    const AdFormat format = unit->state.format;
    const std::string args = Describe(format, unitId) + " at " + CallText::Quoted(placement);
    std::string refusal;
    if (format == AdFormat::Banner)
        refusal = "a banner shows through ShowBanner";
    else if (showing_)
        refusal = "another ad is showing";
    else if (!unit->state.ready)
        refusal = "no ad is ready";
    if (!refusal.empty()) {
        // The placement goes into a copy, so a refused show leaves the unit's own info untouched.
        AdInfo info = unit->info;
        info.placement = placement;
        Report(format, "Show", args, CallText::Failed(refusal),
               [info, refusal](const AdListener& l) {
                   if (l.displayFailed) l.displayFailed(info, refusal);
               });
        return;
    }

    // The ad is used up here and not when the card appears. A second Show in the same frame is
    // refused, and the unit is free to load its next ad during the show.
    unit->state.ready = false;
    unit->state.showing = true;
    unit->info.placement = placement;
    // Read again from the settings, so a value changed since the load is the one that gets paid.
    unit->info.revenue = RevenueOf(format);
    const double length = SecondsOf(format);
    // Numbers the show so that the jobs below can tell it from a later one. If show 4 is closed
    // early and show 5 starts, the AdEnd job of show 4 finds id 5 and leaves it alone.
    const int id = ++lastShowId_;
    showing_ = OnScreen{id, format, unit->info, Now() + length, {}};
    // A copy, because a load that finishes during the show rewrites the unit's info.
    const AdInfo info = unit->info;

    hub_.Post(kService, "Show", args, 0, OwnerOf(format),
              {[this, id, info] {
                   // CloseShowing may have run between the call and this job; a card created now
                   // would have no show to end it.
                   if (!showing_ || showing_->id != id) return std::string("closed before shown");
                   const ShowingAd ad{showing_->format, showing_->info, 0};
                   showing_->card =
                       AdCardView::Create(ad, showing_->endsAt, [this] { CloseShowing(); });
                   return "displayed, paid " + Dollars(info.revenue);
               },
               [this, format, info] {
                   const AdListener* listener = ListenerOf(format);
                   if (!listener) return;
                   // The display is reported before the revenue it earned.
                   if (listener->displayed) listener->displayed(info);
                   if (listener->revenuePaid) listener->revenuePaid(info);
               }});

    // Tells the second function whether this job ended the ad. It stays false when CloseShowing
    // got there first, and that call makes its own report.
    auto ranToEnd = std::make_shared<bool>(false);
    hub_.Post(kService, "AdEnd", args, length, OwnerOf(format),
              {[this, id, format, ranToEnd] {
                   if (!showing_ || showing_->id != id) return std::string("closed before its end");
                   EndShow();
                   *ranToEnd = true;
                   return std::string(format == AdFormat::Rewarded ? "ran to its end, rewarded"
                                                                   : "ran to its end");
               },
               [this, format, info, ranToEnd] {
                   const AdListener* listener = ListenerOf(format);
                   // Without this test an ad closed early would be reported hidden twice, and a
                   // rewarded one would still pay its reward.
                   if (!*ranToEnd || !listener) return;
                   // The reward comes before hidden, in the same order as in CloseShowing.
                   if (format == AdFormat::Rewarded && listener->rewardReceived)
                       listener->rewardReceived(info);
                   if (listener->hidden) listener->hidden(info);
               }});
}

// Needs a show in progress: both callers test showing_ first. It clears the state and the card but
// calls no listener; the returned record gives the caller what it needs to report.
LocalAdMediation::OnScreen LocalAdMediation::EndShow() {
    OnScreen ended = std::move(*showing_);
    // Emptied after the record is moved out, so that another ad can be shown from here on.
    showing_.reset();
    if (Unit* unit = Find(ended.info.adUnitId)) unit->state.showing = false;
    // Null when the show ends before its card was created.
    if (AdCardView* card = ended.card.get()) {
        // Off at once, so the frame that ends the ad no longer draws it; gone at its end.
        card->gameObject()->SetActive(false);
        engine::Object::Destroy(card->gameObject());
    }
    return ended;
}

std::optional<ShowingAd> LocalAdMediation::Showing() const {
    // The time left is worked out at each call and held at 0, since the AdEnd job may run slightly
    // after endsAt.
    if (!showing_) return std::nullopt;
    return ShowingAd{showing_->format, showing_->info, std::max(0.0, showing_->endsAt - Now())};
}

// Serves both the card's close callback and outside callers. Returns false, with only a log entry,
// when nothing is on screen.
bool LocalAdMediation::CloseShowing() {
    if (!showing_) {
        hub_.Record(kService, "CloseShowing", "", "nothing is showing");
        return false;
    }
    // Must be read before EndShow, which empties showing_. An ad ending at 30 and closed at 25 has
    // 5 seconds left and earns no reward; closed at 30 it has 0 left and does.
    const double left = std::max(0.0, showing_->endsAt - Now());
    const OnScreen ended = EndShow();
    // Closed at its very end it ran its length: a rewarded ad still rewards then.
    const bool ranToEnd = left <= 0;
    const bool rewards = ranToEnd && ended.format == AdFormat::Rewarded;
    std::string answer = "closed with " + CallText::Seconds(left) + " left";
    if (ended.format == AdFormat::Rewarded) answer += rewards ? ", rewarded" : ", no reward";
    const AdInfo info = ended.info;
    Report(ended.format, "CloseShowing",
           Describe(ended.format, info.adUnitId) + " at " + CallText::Quoted(info.placement),
           answer, [info, rewards](const AdListener& l) {
               if (rewards && l.rewardReceived) l.rewardReceived(info);
               if (l.hidden) l.hidden(info);
           });
    return true;
}

// Also null between Show and the job that creates the card, while Showing already reports the ad.
AdCardView* LocalAdMediation::card() const {
    return showing_ ? showing_->card.get() : nullptr;
}

// Checks the request, builds the hidden strip, then starts the first load and the refresh chain.
// Refusals reach the banner listener as loadFailed.
void LocalAdMediation::CreateBanner(const std::string& unitId, const BannerOptions& options) {
    const AdSettings& settings = hub_.settings().ads;
    const std::string args = Describe(AdFormat::Banner, unitId) + ", " +
                             std::to_string(static_cast<int>(options.widthUnits)) + " units wide";
    std::string refusal;
    if (unitId.empty())
        refusal = "no ad unit id";
    else if (!initialized_)
        refusal = "the SDK is not initialised";
    const Unit* known = unitId.empty() ? nullptr : Find(unitId);
    if (refusal.empty() && known && known->state.format != AdFormat::Banner)
        refusal = "the unit is a " + std::string(AdFormatName(known->state.format)) + " unit";
    if (!refusal.empty()) {
        Report(AdFormat::Banner, "CreateBanner", args, CallText::Failed(refusal),
               [refusal](const AdListener& l) {
                   if (l.loadFailed) l.loadFailed(refusal);
               });
        return;
    }
    Unit& unit = Add(AdFormat::Banner, unitId);
    // A second create keeps the first strip and its options, and starts no second refresh chain.
    if (unit.created) {
        hub_.Record(kService, "CreateBanner", args, "ignored: already created");
        return;
    }
    unit.created = true;
    // The height is fixed now, so BannerHeightUnits keeps matching the strip if the setting
    // changes later.
    unit.heightUnits = static_cast<float>(settings.bannerHeight);
    unit.state.autoRefresh = true;
    unit.info.networkName = settings.networkName;
    const float density = static_cast<float>(settings.screenDensity);
    // Units times density give pixels: 320 units at a density of 2 make a strip 640 pixels wide.
    unit.view = BannerView::Create(unitId, options, options.widthUnits * density,
                                   unit.heightUnits * density);
    hub_.Record(kService, "CreateBanner", args, "created");
    LoadBanner(unitId);
    ScheduleRefresh(unitId);
}

// Used for the first load and for refreshes. Unlike Load it has no guard against a load already
// under way, and it touches the unit only when the job answers.
void LocalAdMediation::LoadBanner(const std::string& unitId) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "BannerLoad");
    auto error = std::make_shared<std::string>();
    hub_.Post(kService, "BannerLoad", Describe(AdFormat::Banner, unitId), behaviour.latency,
              OwnerOf(AdFormat::Banner),
              {[this, unitId, behaviour, error] {
                   Unit* u = Find(unitId);
                   if (!u) return std::string("forgotten");
                   if (!behaviour.succeed)
                       *error = behaviour.error;
                   else if (!Fills(hub_.settings().ads.fillRate))
                       *error = "no fill";
                   // A banner that fails to load keeps showing the ad it had.
                   if (!error->empty()) return CallText::Failed(*error);
                   u->state.ready = true;
                   u->info.networkName = hub_.settings().ads.networkName;
                   // A banner is paid with each successful load, where a full-screen ad is paid
                   // when it is shown.
                   u->info.revenue = RevenueOf(AdFormat::Banner);
                   return "loaded, paid " + Dollars(u->info.revenue);
               },
               [this, unitId, error] {
                   const AdListener* listener = ListenerOf(AdFormat::Banner);
                   const Unit* u = Find(unitId);
                   if (!listener || !u) return;
                   if (!error->empty()) {
                       if (listener->loadFailed) listener->loadFailed(*error);
                       return;
                   }
                   if (listener->loaded) listener->loaded(u->info);
                   if (listener->revenuePaid) listener->revenuePaid(u->info);
               }});
}

// Posts a single refresh that schedules its successor when it runs, so the chain goes on until a
// round is found void. The period is read anew for each link. No owner is passed because the job
// reports to no listener.
void LocalAdMediation::ScheduleRefresh(const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (!unit) return;
    // Raising the round voids whatever refresh was still waiting. If round 1 is pending, a stop
    // makes it 2 and a restart makes it 3: the job of round 1 then ends without a successor, and
    // only one chain runs.
    const int round = ++unit->refreshRound;
    const double period = hub_.settings().ads.bannerRefreshSeconds;
    hub_.Post(kService, "BannerRefresh",
              Describe(AdFormat::Banner, unitId) + " after " + CallText::Seconds(period), period,
              nullptr,
              {[this, unitId, round] {
                   Unit* u = Find(unitId);
                   if (!u || u->refreshRound != round || !u->state.autoRefresh)
                       return std::string("stopped");
                   // A hidden banner earns nothing: it waits for the next round.
                   const bool visible = u->state.bannerVisible;
                   if (visible) LoadBanner(unitId);
                   // Scheduled even when the load was skipped; otherwise a banner hidden for one
                   // round would never refresh again.
                   ScheduleRefresh(unitId);
                   return std::string(visible ? "reloading" : "skipped: hidden");
               },
               {}});
}

// Tests `created` and not just the id, because a full-screen unit can be known under the same id.
// The failure goes to the log alone.
LocalAdMediation::Unit* LocalAdMediation::CreatedBanner(std::string_view call,
                                                        const std::string& unitId) {
    Unit* unit = Find(unitId);
    if (unit && unit->created) return unit;
    hub_.Record(kService, call, Describe(AdFormat::Banner, unitId),
                CallText::Failed("no banner was created"));
    return nullptr;
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    Unit* unit = CreatedBanner("ShowBanner", unitId);
    if (!unit) return;
    // The flag is what the refresh job reads; the strip is switched separately and may already be
    // gone.
    unit->state.bannerVisible = true;
    if (unit->view) unit->view->SetVisible(true);
    hub_.Record(kService, "ShowBanner", Describe(AdFormat::Banner, unitId), "shown");
}

void LocalAdMediation::HideBanner(const std::string& unitId) {
    Unit* unit = CreatedBanner("HideBanner", unitId);
    if (!unit) return;
    unit->state.bannerVisible = false;
    if (unit->view) unit->view->SetVisible(false);
    hub_.Record(kService, "HideBanner", Describe(AdFormat::Banner, unitId), "hidden");
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& unitId) {
    Unit* unit = CreatedBanner("StartBannerAutoRefresh", unitId);
    if (!unit) return;
    // CreateBanner has already turned refreshing on, so this matters only after a stop. Going on
    // would restart the waiting period.
    if (unit->state.autoRefresh) {
        hub_.Record(kService, "StartBannerAutoRefresh", Describe(AdFormat::Banner, unitId),
                    "already refreshing");
        return;
    }
    unit->state.autoRefresh = true;
    hub_.Record(kService, "StartBannerAutoRefresh", Describe(AdFormat::Banner, unitId),
                "refreshing");
    ScheduleRefresh(unitId);
}

void LocalAdMediation::StopBannerAutoRefresh(const std::string& unitId) {
    Unit* unit = CreatedBanner("StopBannerAutoRefresh", unitId);
    if (!unit) return;
    const bool was = unit->state.autoRefresh;
    unit->state.autoRefresh = false;
    // Clearing the flag is not enough: a quick restart would set it again and let the old waiting
    // job carry on beside the new one.
    ++unit->refreshRound;
    hub_.Record(kService, "StopBannerAutoRefresh", Describe(AdFormat::Banner, unitId),
                was ? "stopped" : "already stopped");
}

// 0 for an unknown id or a unit that is no created banner.
float LocalAdMediation::BannerHeightUnits(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    return unit && unit->created ? unit->heightUnits : 0.0f;
}

BannerView* LocalAdMediation::bannerView(const std::string& unitId) const {
    const Unit* unit = Find(unitId);
    return unit ? unit->view.get() : nullptr;
}

// Copies, so callers can keep them while units are added or changed.
std::vector<AdUnitState> LocalAdMediation::Units() const {
    std::vector<AdUnitState> states;
    states.reserve(units_.size());
    for (const Unit& unit : units_)
        states.push_back(unit.state);
    return states;
}

}  // namespace services

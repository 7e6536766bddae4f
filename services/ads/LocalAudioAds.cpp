/*
 * Runs simulated audio ads on named placements, with an icon on the caller's canvas for as long as
 * an ad plays. A placement goes round a cycle: Fill makes an ad available, ShowAd uses it up, and
 * its end, by the timer or by RemoveAd, starts the next Fill. The work is posted to the hub as
 * jobs whose first function changes state and whose second calls the listener; they find the
 * placement again by id. Initialize must succeed before CreateAdUnit accepts a placement, and
 * Subscribe needs the placement to exist.
 */
#include "services/ads/LocalAudioAds.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AudioAdIcon.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

const char* AudioAdKindName(AudioAdKind kind) {
    switch (kind) {
        case AudioAdKind::AudioBanner:
            return "AudioBanner";
        case AudioAdKind::RewardedAudioBanner:
            return "RewardedAudioBanner";
        case AudioAdKind::AudioIcon:
            return "AudioIcon";
        case AudioAdKind::RewardedAudioIcon:
            return "RewardedAudioIcon";
    }
    return "unknown";
}

namespace {

// A draw of 0.3 fills at a rate of 0.5 and one of 0.7 does not. Rates of 1 and above or 0 and
// below are decided without a draw and leave the sequence where it was.
bool Fills(engine::RandomGenerator& random, double rate) {
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    return random.value() < rate;
}

}  // namespace

void LocalAudioAds::SetDebugLogging(bool debug) {
    hub_.Record(kService, "SetDebugLogging", debug ? "debug" : "quiet", "set");
}

void LocalAudioAds::Initialize(engine::Object* owner, const std::string& appKey,
                               std::function<void(const ServiceResult&, int)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Initialize");
    ServiceResult result =
        behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
    // The local network has no accounts: any key, or none, starts it.
    hub_.Post(kService, "Initialize", "appKey " + CallText::Secret(appKey), behaviour.latency,
              owner,
              {[this, result] {
                   if (!result.ok) return CallText::Failed(result.error);
                   // Only the first success opens a session, so initialising again keeps the
                   // session number used in the impression lines.
                   if (!initialized_) ++sessions_;
                   initialized_ = true;
                   return std::string("initialised");
               },
               [done = std::move(done), result] {
                   // The caller gets 0 on success and the failure code otherwise, next to the
                   // result itself.
                   if (done) done(result, result.ok ? 0 : kInitFailedCode);
               }});
}

// The pointer leads into placements_, and CreateAdUnit may move the elements; posted jobs
// therefore keep the id and search again.
LocalAudioAds::Placement* LocalAudioAds::Find(const std::string& placementId) {
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [&placementId](const Placement& p) { return p.id == placementId; });
    return it != placements_.end() ? &*it : nullptr;
}

const LocalAudioAds::Placement* LocalAudioAds::Find(const std::string& placementId) const {
    return const_cast<LocalAudioAds*>(this)->Find(placementId);
}

// Null for an unknown placement or one whose owner has gone. A placement nobody has subscribed to
// still returns its listener, with the callbacks unset, so callers test each callback too.
const AudioAdListener* LocalAudioAds::ListenerOf(const std::string& placementId) const {
    const Placement* p = Find(placementId);
    if (!p || (p->hasOwner && !p->owner)) return nullptr;
    return &p->listener;
}

// Null for an unknown placement as well as for one without a living owner.
engine::Object* LocalAudioAds::OwnerOf(const std::string& placementId) const {
    const Placement* p = Find(placementId);
    return p ? p->owner.get() : nullptr;
}

void LocalAudioAds::CreateAdUnit(const std::string& placementId, AudioAdKind kind) {
    const std::string args = CallText::Quoted(placementId) + " " + AudioAdKindName(kind);
    if (!initialized_) {
        hub_.Record(kService, "CreateAdUnit", args, CallText::Failed("the SDK is not initialised"));
        return;
    }
    if (placementId.empty()) {
        hub_.Record(kService, "CreateAdUnit", args, CallText::Failed("no placement id"));
        return;
    }
    if (Find(placementId)) {
        hub_.Record(kService, "CreateAdUnit", args, "ignored: already created");
        return;
    }
    Placement placement;
    placement.id = placementId;
    placement.kind = kind;
    placements_.push_back(std::move(placement));
    hub_.Record(kService, "CreateAdUnit", args, "created");
    // Loading starts at once, without a separate call. Its listener is looked up when the fill
    // answers, so a Subscribe made before then still hears of it.
    Fill(placementId);
}

bool LocalAudioAds::HasPlacement(const std::string& placementId) const {
    return Find(placementId) != nullptr;
}

// Replaces an earlier subscription as a whole. Availability that was reached before is not
// reported again; IsAdAvailable tells the current state.
void LocalAudioAds::Subscribe(const std::string& placementId, engine::Object* owner,
                              AudioAdListener listener) {
    Placement* p = Find(placementId);
    if (!p) {
        hub_.Record(kService, "Subscribe", CallText::Quoted(placementId),
                    CallText::Failed("unknown placement"));
        return;
    }
    p->owner = owner;
    // Kept apart from the reference, which reads as null both when no owner was given and when the
    // owner has gone.
    p->hasOwner = owner != nullptr;
    p->listener = std::move(listener);
    hub_.Record(kService, "Subscribe", CallText::Quoted(placementId), "subscribed");
}

bool LocalAudioAds::IsAdAvailable(const std::string& placementId) const {
    const Placement* p = Find(placementId);
    return initialized_ && p && p->available && !p->showing;
}

// Asks for one ad unless a request is under way or an ad is already held. A miss or a failure is
// not tried again on a timer; the next refused ShowAd asks anew.
void LocalAudioAds::Fill(const std::string& placementId) {
    Placement* p = Find(placementId);
    if (!p || p->filling || p->available) return;
    p->filling = true;
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Fill");
    // Carries the result from the first function to the second, so the listener is called only for
    // a real change.
    auto changed = std::make_shared<bool>(false);
    hub_.Post(kService, "Fill", CallText::Quoted(placementId), behaviour.latency,
              OwnerOf(placementId),
              {[this, placementId, behaviour, changed] {
                   Placement* q = Find(placementId);
                   if (!q) return std::string("forgotten");
                   // Released before the outcome is known; left set after a failure, it would
                   // block later fills of this placement.
                   q->filling = false;
                   if (!behaviour.succeed) return CallText::Failed(behaviour.error);
                   // Fill starts only while nothing is available, so a hit is reported as a change
                   // and a miss reaches the log alone.
                   const bool filled = Fills(fill_, hub_.settings().audioAds.fillRate);
                   *changed = filled != q->available;
                   q->available = filled;
                   return std::string(filled ? "available" : "no fill");
               },
               [this, placementId, changed] {
                   const AudioAdListener* l = ListenerOf(placementId);
                   if (*changed && l && l->availabilityChanged)
                       l->availabilityChanged(placementId, IsAdAvailable(placementId));
               }});
}

// The refusal is posted and not called back from inside ShowAd. For an unknown placement there is
// no listener, and only the log shows it.
void LocalAudioAds::FailShow(const std::string& placementId, const std::string& why) {
    hub_.Post(kService, "ShowAd", CallText::Quoted(placementId), 0, OwnerOf(placementId),
              {[why] { return CallText::Failed(why); },
               [this, placementId, why] {
                   const AudioAdListener* l = ListenerOf(placementId);
                   if (l && l->showFailed) l->showFailed(placementId, why);
               }});
}

// The session and transaction numbers are the local counters; the amount is written with up to six
// significant digits, so 0.0125 stays "0.0125".
std::string LocalAudioAds::ImpressionLine(const Placement& placement, int transaction) const {
    const AudioAdSettings& settings = hub_.settings().audioAds;
    char payable[48];
    std::snprintf(payable, sizeof payable, "%.6g", settings.revenue);
    return "sessionId local-audio-session-" + std::to_string(sessions_) + ", placementType " +
           AudioAdKindName(placement.kind) + ", placementId " + CallText::Quoted(placement.id) +
           ", country " + settings.countryCode + ", payableAmount " + payable +
           ", transactionId local-audio-" + std::to_string(transaction) + ", customTag \"\"";
}

// Refuses, or takes the available ad, puts up the icon and posts the reports and the timed end.
// The first reason that applies is the one reported, so an ad already playing is named before a
// missing rectangle.
void LocalAudioAds::ShowAd(const std::string& placementId, engine::Canvas* canvas,
                           engine::RectTransform* rect) {
    Placement* p = Find(placementId);
    // An explicit rectangle wins over the canvas, whose own rectangle is used only when `rect` is
    // null.
    engine::RectTransform* parent = rect ? rect : canvas ? canvas->rectTransform() : nullptr;
    std::string refusal;
    if (!initialized_)
        refusal = "the SDK is not initialised";
    else if (!p)
        refusal = "unknown placement";
    else if (p->showing)
        refusal = "an ad is showing";
    else if (!parent)
        refusal = "no rectangle to show the ad on";
    else if (!p->available)
        refusal = "no audio ad available";
    if (!refusal.empty()) {
        FailShow(placementId, refusal);
        if (p && !p->showing) Fill(placementId);  // the next attempt may find one
        return;
    }

    // Both flags change before anything is posted, so a second ShowAd in the same frame is
    // refused.
    p->available = false;
    p->showing = true;
    // Starting and ending a show both raise the number. If this show is 5, its end makes it 6 and
    // the next show is 7, so a timer still holding 5 cannot close the later ad.
    const int show = ++p->showId;
    p->icon = AudioAdIcon::Create(parent, placementId)->gameObject();
    const int transaction = ++impressions_;
    // Built now, so the report carries the country and revenue in force at the show, and the job
    // needs no pointer to the placement.
    const std::string line = ImpressionLine(*p, transaction);
    hub_.Post(kService, "ShowAd", CallText::Quoted(placementId), 0, OwnerOf(placementId),
              {[] { return std::string("shown"); },
               [this, placementId, line] {
                   const AudioAdListener* l = ListenerOf(placementId);
                   if (!l) return;
                   // The listener learns that the ad is used up before it hears of the show and
                   // then of the impression.
                   if (l->availabilityChanged) l->availabilityChanged(placementId, false);
                   if (l->shown) l->shown(placementId);
                   if (l->impression) l->impression(line);
               }});
    hub_.Post(kService, "Impression", line, 0, nullptr,
              {[] { return std::string("reported"); }, {}});
    // Stays false when RemoveAd ended the show first; the listener then gets no `closed` call.
    auto ended = std::make_shared<bool>(false);
    const double seconds = hub_.settings().audioAds.adSeconds;
    hub_.Post(kService, "AdEnd", CallText::Quoted(placementId), seconds, OwnerOf(placementId),
              {[this, placementId, show, ended] {
                   Placement* q = Find(placementId);
                   if (!q || q->showId != show || !q->showing) return std::string("removed before");
                   EndShow(*q);
                   *ended = true;
                   // The show used up the only ad held, so the next one is requested as soon as
                   // this one has ended.
                   Fill(placementId);
                   return std::string("closed");
               },
               [this, placementId, ended] {
                   const AudioAdListener* l = ListenerOf(placementId);
                   if (*ended && l && l->closed) l->closed(placementId);
               }});
}

// Shared by the timer and RemoveAd. It calls no listener and requests no new ad; both callers do
// that part themselves.
void LocalAudioAds::EndShow(Placement& placement) {
    placement.showing = false;
    // Voids the AdEnd job that may still be waiting for this show.
    ++placement.showId;
    if (engine::GameObject* icon = placement.icon.get()) {
        // Switched off first so that the icon disappears at once, without waiting for the
        // destruction to take effect.
        icon->SetActive(false);
        engine::Object::Destroy(icon);
    }
    placement.icon = nullptr;
}

// Ends the show early and requests the next ad. The removal is only logged; a later
// availabilityChanged comes from the new fill.
void LocalAudioAds::RemoveAd(const std::string& placementId) {
    Placement* p = Find(placementId);
    if (!p || !p->showing) {
        hub_.Record(kService, "RemoveAd", CallText::Quoted(placementId), "no ad on screen");
        return;
    }
    EndShow(*p);
    hub_.Record(kService, "RemoveAd", CallText::Quoted(placementId), "removed");
    Fill(placementId);
}

void LocalAudioAds::SetPaused(bool paused) {
    paused_ = paused;
    hub_.Record(kService, "SetPaused", paused ? "paused" : "resumed", "set");
}

// Null for an unknown placement and whenever no icon is up.
engine::GameObject* LocalAudioAds::icon(const std::string& placementId) const {
    const Placement* p = Find(placementId);
    return p ? p->icon.get() : nullptr;
}

}  // namespace services

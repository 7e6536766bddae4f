/*
 * Plays the store's review flow on a desktop, with its answers going through the hub's Post. An id
 * is handed out by RequestReviewFlow, enters given_ when that answer runs, and moves to used_ at
 * its launch. A launch that passes Refusal fills shown_, and from then on two ends compete:
 * CloseSheet and the posted SheetEnd timer. Whichever comes first empties shown_ through TakeDown
 * and sees to the reply; the other then leaves the caller alone.
 */
#include "services/review/LocalReview.h"

#include <utility>

#include "engine/base/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"
#include "services/review/ReviewSheetView.h"

namespace services {

namespace {

std::string InfoText(int id) {
    return "info " + std::to_string(id);
}

}  // namespace

double LocalReview::Now() const {
    const engine::World* world = engine::World::Current();
    return world ? world->time().time : 0.0;
}

void LocalReview::RequestReviewFlow(
    engine::Object* owner, std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "RequestReviewFlow");
    const ReviewErrorCode code =
        behaviour.succeed ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow;
    std::optional<ReviewInfo> info;
    // The id is taken now but joins given_ only when the answer runs, so a launch with it before
    // then is refused.
    if (behaviour.succeed) info = ReviewInfo{++lastId_};
    hub_.Post(kService, "RequestReviewFlow", "", behaviour.latency, owner,
              {[this, behaviour, info] {
                   if (!info) return CallText::Failed(behaviour.error);
                   given_.insert(info->id);
                   return InfoText(info->id);
               },
               [done = std::move(done), code, info] {
                   if (done) done(code, info);
               }});
}

// used_ is asked first because a launch takes the id out of given_: the other order would report a
// spent info as never given.
std::string LocalReview::Refusal(const ReviewInfo& info) const {
    if (used_.count(info.id)) return "this review info was used already";
    if (!given_.count(info.id)) return "this review info was not given by the review service";
    if (shown_) return "the review sheet is up already";
    return {};
}

void LocalReview::LaunchReviewFlow(engine::Object* owner, const ReviewInfo& info,
                                   std::function<void(ReviewErrorCode)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "LaunchReviewFlow");
    const std::string arguments = InfoText(info.id);
    std::string refusal = Refusal(info);
    // An info already refused, say because a sheet is up, skips this block and stays in given_ for
    // a later launch.
    if (refusal.empty() && !behaviour.succeed) {
        // The store failed with it: the info is spent all the same.
        given_.erase(info.id);
        used_.insert(info.id);
        refusal = behaviour.error;
    }
    if (!refusal.empty()) {
        hub_.Post(kService, "LaunchReviewFlow", arguments, 0, owner,
                  {[refusal] { return CallText::Failed(refusal); },
                   [done = std::move(done)] {
                       if (done) done(ReviewErrorCode::ErrorLaunchingFlow);
                   }});
        return;
    }

    given_.erase(info.id);
    used_.insert(info.id);
    // The run's count goes up either way; with a store, the stored count takes its place in the
    // record, so 4 stored gives launch 5 even when it is this run's first.
    int launches = ++runLaunches_;
    if (engine::PrefsStore* store = engine::Prefs::store()) {
        launches = store->GetInt(kLaunchesKey) + 1;
        store->SetInt(kLaunchesKey, launches);
    }

    Shown shown;
    shown.info = info.id;
    shown.round = ++rounds_;
    shown.shownAt = Now();
    shown.owner = owner;
    // Tells a launch made without an owner from one whose owner has since gone; the reference
    // alone is empty in both cases.
    shown.hasOwner = owner != nullptr;
    // Shared, so that the timer can still reach the callback after shown_ has been emptied.
    shown.done = std::make_shared<std::function<void(ReviewErrorCode)>>(std::move(done));
    shown.view = ReviewSheetView::Create([this] { CloseSheet(); });
    const int round = shown.round;
    const auto reply = shown.done;
    shown_ = std::move(shown);
    hub_.Record(kService, "LaunchReviewFlow", arguments,
                "sheet shown (launch " + std::to_string(launches) + ")");

    // Its end by itself; void when the player closed it first.
    const double seconds = hub_.settings().review.sheetSeconds;
    // Set by the first function below and read by the second, so the timer replies only if it took
    // the sheet down itself.
    auto ranOut = std::make_shared<bool>(false);
    hub_.Post(kService, "SheetEnd", arguments, seconds, owner,
              {[this, round, seconds, ranOut] {
                   // The round keeps an old timer off a newer sheet: if sheet 1 was closed and
                   // sheet 2 is up, the timer of round 1 finds 2 and leaves it.
                   if (!shown_ || shown_->round != round)
                       return std::string("closed by the player before");
                   TakeDown();
                   *ranOut = true;
                   return "closed by itself after " + CallText::Seconds(seconds);
               },
               [reply, ranOut] {
                   if (*ranOut && *reply) (*reply)(ReviewErrorCode::NoError);
               }});
}

// Needs shown_ to be set, which both callers check first. Returns the ended state so that
// CloseSheet can still answer from it.
LocalReview::Shown LocalReview::TakeDown() {
    Shown ended = std::move(*shown_);
    shown_.reset();
    if (ReviewSheetView* view = ended.view.get()) {
        // Off at once, so the frame that closes it no longer draws it; gone at its end.
        view->gameObject()->SetActive(false);
        engine::Object::Destroy(view->gameObject());
    }
    return ended;
}

bool LocalReview::CloseSheet() {
    if (!shown_) {
        hub_.Record(kService, "CloseSheet", "", "no review sheet is up");
        return false;
    }
    const Shown ended = TakeDown();
    const std::string arguments = InfoText(ended.info);
    const std::string answer =
        "closed by the player after " + CallText::Seconds(Now() - ended.shownAt);
    if (ended.hasOwner && !ended.owner) {
        hub_.Record(kService, "CloseSheet", arguments, answer + "; dropped: the caller is gone");
        return true;
    }
    // The reply is posted, not called here, so the caller's code does not run inside the button's
    // click.
    const auto reply = ended.done;
    hub_.Post(kService, "CloseSheet", arguments, 0, ended.owner.get(),
              {[answer] { return answer; },
               [reply] {
                   if (*reply) (*reply)(ReviewErrorCode::NoError);
               }});
    return true;
}

ReviewSheetView* LocalReview::sheet() const {
    return shown_ ? shown_->view.get() : nullptr;
}

int LocalReview::launches() const {
    if (const engine::PrefsStore* store = engine::Prefs::store())
        return store->GetInt(kLaunchesKey);
    return runLaunches_;
}

}  // namespace services

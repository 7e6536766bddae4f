/*
 * Turns the contact pairs of successive steps into Enter, Stay and Exit events by merging the
 * remembered pairs with the current ones. The merge needs the pairs of each kind, trigger or
 * solid, sorted by the id of `a` and then of `b`. Forget ends a single collider's contacts between
 * updates and drops its pairs, so the next Update neither reports them again nor reads that proxy.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Compares ids rather than addresses, so the order of events does not depend on memory layout:
// (2,9) comes before (3,1).
bool Less(const ColliderProxy* a1, const ColliderProxy* b1, const ColliderProxy* a2,
          const ColliderProxy* b2) {
    if (a1->id != a2->id) return a1->id < a2->id;
    return b1->id < b2->id;
}

}  // namespace

void ContactTracker::Update(const ContactSet& now, std::vector<ContactEvent>& events) {
    std::vector<Pair> next;
    next.reserve(now.pairs.size());
    for (const ContactPair& p : now.pairs)
        next.push_back({p.a, p.b, p.trigger});

    // Trigger events go out before solid ones. A pair that changed kind since the last step gets
    // an Exit of its old kind and an Enter of its new one, as the passes do not see each other's
    // pairs.
    for (bool trigger : {true, false}) {
        std::size_t i = 0, j = 0;
        while (i < pairs_.size() || j < now.pairs.size()) {
            if (i < pairs_.size() && pairs_[i].trigger != trigger) {
                ++i;
                continue;
            }
            if (j < now.pairs.size() && now.pairs[j].trigger != trigger) {
                ++j;
                continue;
            }
            const Pair* old = i < pairs_.size() ? &pairs_[i] : nullptr;
            const ContactPair* cur = j < now.pairs.size() ? &now.pairs[j] : nullptr;
            // With (1,2), (1,4) remembered and (1,2), (1,3) current, this gives Stay for (1,2),
            // Enter for (1,3), then Exit for (1,4). The last field of an event is the index into
            // `now.pairs`, or -1 for an Exit, which has no current contact.
            if (old && cur && old->a == cur->a && old->b == cur->b) {
                events.push_back({ContactPhase::Stay, trigger, cur->a, cur->b, int(j)});
                ++i;
                ++j;
            } else if (old && (!cur || Less(old->a, old->b, cur->a, cur->b))) {
                events.push_back({ContactPhase::Exit, trigger, old->a, old->b, -1});
                ++i;
            } else {
                events.push_back({ContactPhase::Enter, trigger, cur->a, cur->b, int(j)});
                ++j;
            }
        }
    }
    // Replaced after both passes, since each reads the old pairs.
    pairs_ = std::move(next);
}

void ContactTracker::Forget(const ColliderProxy& collider, std::vector<ContactEvent>& events) {
    for (bool trigger : {true, false}) {
        for (const Pair& p : pairs_) {
            if (p.trigger == trigger && (p.a == &collider || p.b == &collider)) {
                events.push_back({ContactPhase::Exit, trigger, p.a, p.b, -1});
            }
        }
    }
    // Erased after the loops above, which still need the pairs to report them.
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(),
                       [&](const Pair& p) { return p.a == &collider || p.b == &collider; }),
        pairs_.end());
}

// Matches the two in either order and counts trigger overlaps as well as solid contacts, as of the
// last Update or Forget.
bool ContactTracker::Touching(const ColliderProxy& a, const ColliderProxy& b) const {
    for (const Pair& p : pairs_) {
        if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) return true;
    }
    return false;
}

}  // namespace engine::detail

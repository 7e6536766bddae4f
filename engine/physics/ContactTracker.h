// Turns the touching pairs of each step into enter, stay and exit events.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    ColliderProxy* a = nullptr;  // a->id < b->id
    ColliderProxy* b = nullptr;
    int pair = -1;  // index in the step's contact set; -1 for exits
};

class ContactTracker {
public:
    // Compares this step's pairs with the last step's. Events come trigger pairs first, then
    // collision pairs, each kind in the order of the pairs' ids.
    void Update(const ContactSet& now, std::vector<ContactEvent>& events);
    // A collider leaves the world: its pairs end now, as exits.
    void Forget(const ColliderProxy& collider, std::vector<ContactEvent>& events);
    bool Touching(const ColliderProxy& a, const ColliderProxy& b) const;
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        ColliderProxy* a;
        ColliderProxy* b;
        bool trigger;
    };
    std::vector<Pair> pairs_;  // sorted by (a id, b id)
};

}  // namespace engine::detail

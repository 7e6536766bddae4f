/*
 * Collects moved transforms in changed_ and mirrors their membership in listed_; Note checks
 * neither that flag nor the watcher count, which is left to its caller.
 */
#include "engine/core/TransformChanges.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void TransformChanges::Watch(Transform& t) {
    ++t.watchers_;
}

void TransformChanges::Unwatch(Transform& t) {
    if (t.watchers_ > 0) --t.watchers_;
}

std::vector<Transform*> TransformChanges::Take() {
    std::vector<Transform*> taken;
    // Leaves changed_ empty, ready for the next round.
    taken.swap(changed_);
    for (Transform* t : taken)
        t->listed_ = false;
    return taken;
}

void TransformChanges::Note(Transform& t) {
    t.listed_ = true;
    changed_.push_back(&t);
}

void TransformChanges::Forget(Transform& t) {
    std::erase(changed_, &t);
    t.listed_ = false;
}

}  // namespace engine

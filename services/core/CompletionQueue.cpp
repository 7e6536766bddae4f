#include "services/core/CompletionQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace services {

void CompletionQueue::Queue(double due, int frame, engine::Object* owner, std::function<void()> run,
                            std::function<void()> dropped) {
    Entry entry;
    entry.due = due;
    entry.order = nextOrder_++;
    entry.frame = frame;
    entry.owned = owner != nullptr;
    entry.owner = owner;
    entry.run = std::move(run);
    entry.dropped = std::move(dropped);
    // After every entry of the same due time: those were queued earlier.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), due,
                               [](double d, const Entry& e) { return d < e.due; });
    entries_.insert(at, std::move(entry));
}

std::size_t CompletionQueue::Deliver(double now, int frame) {
    // Take the due ones out first: what they queue must not be run in this pass. Those queued
    // in this frame stay, ahead of everything due later, so the order holds.
    auto end = std::upper_bound(entries_.begin(), entries_.end(), now,
                                [](double t, const Entry& e) { return t < e.due; });
    auto ready = std::stable_partition(entries_.begin(), end,
                                       [frame](const Entry& e) { return e.frame >= frame; });
    std::vector<Entry> due(std::make_move_iterator(ready), std::make_move_iterator(end));
    entries_.erase(ready, end);

    for (Entry& entry : due) {
        // An earlier completion of this pass may have destroyed the owner.
        if (entry.owned && !entry.owner) {
            if (entry.dropped) entry.dropped();
        } else if (entry.run) {
            entry.run();
        }
    }
    return due.size();
}

}  // namespace services

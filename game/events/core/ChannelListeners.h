// The listener list of an event channel, in registration order.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

template <class Listener>
class ChannelListeners {
public:
    // Adds the listener unless it is already there.
    void Register(Listener* listener) {
        if (!listener || Contains(listener)) return;
        std::erase_if(_listeners, [](const engine::Ref<Listener>& r) { return !r; });
        _listeners.emplace_back(listener);
    }

    void Unregister(Listener* listener) {
        std::erase_if(_listeners, [listener](const engine::Ref<Listener>& r) {
            return !r || r.get() == listener;
        });
    }

    bool Contains(const Listener* listener) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [listener](const engine::Ref<Listener>& r) { return r == listener; });
    }

    int Count() const {
        return int(std::count_if(_listeners.begin(), _listeners.end(),
                                 [](const engine::Ref<Listener>& r) { return bool(r); }));
    }

    // Calls `call` on each listener in order. It walks a copy, so a response may enable or
    // disable listeners of the same channel: one unregistered meanwhile is skipped, one
    // registered meanwhile first hears the next raise.
    template <class Call>
    void ForEach(Call&& call) const {
        const std::vector<engine::Ref<Listener>> snapshot = _listeners;
        for (const auto& ref : snapshot) {
            Listener* listener = ref.get();
            if (listener && Contains(listener)) call(*listener);
        }
    }

private:
    std::vector<engine::Ref<Listener>> _listeners;
};

}  // namespace game

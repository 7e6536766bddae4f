// An event channel asset: raisers and listeners share the asset instead of knowing each other.
#pragma once

#include "engine/core/Asset.h"
#include "game/events/core/ChannelListeners.h"

namespace game {

template <class T>
class BaseEventListener;

template <class T>
class BaseEvent : public engine::Asset {
public:
    void Register(BaseEventListener<T>* listener) { _listeners.Register(listener); }
    void Unregister(BaseEventListener<T>* listener) { _listeners.Unregister(listener); }

    // Calls every registered listener in registration order.
    void RaiseEvent(T value) {
        _listeners.ForEach([&value](BaseEventListener<T>& l) { l.OnEventRaised(value); });
    }

    int ListenerCount() const { return _listeners.Count(); }

private:
    ChannelListeners<BaseEventListener<T>> _listeners;
};

}  // namespace game

#include "game/events/core/BaseEventListener.h"

// An event channel without a value.
#pragma once

#include "engine/core/Asset.h"
#include "game/events/core/ChannelListeners.h"

namespace game {

// A declaration is enough here, because the header only stores and passes on the listener;
// RaiseEvent calls into it and is defined in the source file.
class VoidEventListener;

class VoidEvent : public engine::Asset {
public:
    void Register(VoidEventListener* listener) { _listeners.Register(listener); }
    void Unregister(VoidEventListener* listener) { _listeners.Unregister(listener); }
    void RaiseEvent();
    // Refs that have gone null are not counted.
    int ListenerCount() const { return _listeners.Count(); }

private:
    ChannelListeners<VoidEventListener> _listeners;
};

}  // namespace game

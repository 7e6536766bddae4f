// A scene listener of an event channel: registered while enabled, it forwards each value to its
// authored response.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Slot.h"

namespace game {

template <class T>
class BaseEvent;

template <class T>
class BaseEventListener : public engine::Behaviour {
public:
    engine::AssetRef<BaseEvent<T>> eventChannel;
    engine::Slot<T> onEventRaised;

    void OnEnable() override {
        if (eventChannel) eventChannel->Register(this);
    }
    void OnDisable() override {
        if (eventChannel) eventChannel->Unregister(this);
    }

    virtual void OnEventRaised(T value) { onEventRaised.Invoke(value); }

    void Reflect(engine::Fields& f) override {
        f("eventChannel", eventChannel)("onEventRaised", onEventRaised);
    }
};

}  // namespace game

#include "game/events/core/BaseEvent.h"

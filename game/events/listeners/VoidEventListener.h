// A scene listener of a channel without a value.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class VoidEvent;

class VoidEventListener : public engine::Behaviour {
public:
    engine::AssetRef<VoidEvent> eventChannel;
    engine::Slot<> onEventRaised;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEventRaised();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

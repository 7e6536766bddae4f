// Something buried in the sand pit at a digging point: collected by interacting, it leaves the
// saved buried map, shrinks away and is destroyed. The kinds add their reward before that.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PickableItemConfig;

class DiggableObject : public LMBehaviour, public IInteractable {
public:
    static constexpr float kVanishTime = 0.25f;

    engine::Ref<engine::Outline> highlight;

    void Init(int index) { _index = index; }
    int Index() const { return _index; }
    bool IsCollected() const { return _isCollected; }

    void Interact(InteractData*) override { Collect(); }
    bool CanInteract(InteractData*) override { return !_isCollected; }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }
    virtual std::string Id() const = 0;
    // The kind's reward, then the common part.
    virtual void Collect();

    void Reflect(engine::Fields& f) override;

private:
    bool _isCollected = false;
    int _index = -1;
};

class DiggableMoney : public DiggableObject {
public:
    static constexpr const char* kPlacement = "SandDigging";
    std::string Id() const override { return "Money"; }
    void Collect() override;
};

class DiggableEnergy : public DiggableObject {
public:
    static constexpr int kEnergy = 3;
    std::string Id() const override { return "Energy"; }
    void Collect() override;
};

class DiggableToy : public DiggableObject {
public:
    engine::AssetRef<PickableItemConfig> itemConfig;
    std::string Id() const override;
    void Collect() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

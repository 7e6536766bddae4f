// A pulled product: an ordinary carried item that the harvest machine or a pet bowl turns into
// money, going back to its pool as it does.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/data/PlantType.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class PlantHatchProduct : public BasePickableItem,
                          public IHarvestable,
                          public IPetFeedable,
                          public ISuckable {
public:
    PlantType plantType = PlantType::None;
    engine::Ref<engine::Transform> rootScale;
    engine::Ref<engine::Collider> harvestCollider;

    void Init(std::function<void(PlantHatchProduct*)> onRemove);
    void SetSize(float sizeModifier);
    float SizeModifier() const { return _sizeModifier; }

    game::CarryType CarryType() override { return game::CarryType::RightHandLoose; }
    bool IsCanThrow() override { return true; }
    bool CanInteract(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // The price of one of the plant's products at this size; then the product is removed.
    void GetHarvested(std::function<void(int)> onEarn) override;
    void Feed(std::function<void(int)> onFeed) override;
    bool IsGettingSucked() override { return _isGettingSucked; }
    void SetIsGettingSucked(bool value) override { _isGettingSucked = value; }
    void GetSucked() override;
    void CompleteGetSucked() override { _isGettingSucked = false; }
    void ToggleHarvestCollider(bool on);

    void Reflect(engine::Fields& f) override;

private:
    void PayAndRemove(const std::function<void(int)>& pay);

    float _sizeModifier = 1;
    std::function<void(PlantHatchProduct*)> _onRemove;
    bool _isGettingSucked = false;
};

}  // namespace game

// One place on the seed shelf: the bag it sells, its price tag or its no-stock sign.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class PlantStockSlot : public LMBehaviour {
public:
    static constexpr const char* kPlacement = "Planting";

    engine::Ref<engine::GameObject> labelObj;
    engine::Ref<engine::GameObject> priceTagObj;
    engine::Ref<engine::GameObject> noStockObj;
    engine::Ref<engine::Text> textPrice;
    engine::Slot<> onStock;
    engine::Slot<> onUnlock;
    engine::Slot<> onFailNoStock;
    engine::Slot<> onFailMoney;

    IStockable* Stockable() const { return _stockable; }
    // The bag sold last, until the next sale (the shelf takes it over).
    IStockable* LastSold() const { return _lastSold; }
    int Price() const { return _price; }

    void Stock(IStockable* stockable);
    void ShowPrice(int price);
    void ShowNoStock();
    // Pays for the bag: false, with a notice, when there is nothing to sell or too little money.
    bool TryUnlock();
    void HandleUnlock(IStockable* stockable);
    void Clear();

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    IStockable* _stockable = nullptr;  // a pooled bag: never destroyed while the scene lives
    IStockable* _lastSold = nullptr;
    int _price = 0;
};

}  // namespace game

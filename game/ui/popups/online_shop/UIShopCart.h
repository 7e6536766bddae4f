// The cart drawn beside the shelves: the icons chosen during this opening, set into its slots,
// and a shake of its back and front when one lands.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class PunchScaleHelper;
class UIShopSelectItem;

class UIShopCart : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mainContainer;
    engine::Ref<UIShopSelectItem> selectItemPrefab;
    std::vector<engine::Ref<engine::Transform>> placePoints;
    engine::Ref<PunchScaleHelper> backPunchScale;
    engine::Ref<PunchScaleHelper> frontPunchScale;

    // A new icon under the main container; `index` is the number of icons before it.
    UIShopSelectItem* AddSelectItem(int& index);
    // Slot `index`, or the container's origin once the slots run out.
    engine::Vector3 GetPlaceWorldPosition(int index) const;
    void PlayShake();
    // Destroys every icon.
    void Clear();
    void CleanUp() { Clear(); }

    const std::vector<engine::Ref<UIShopSelectItem>>& SelectItems() const { return _selectItems; }
    engine::Transform* Container() const;

    void Reflect(engine::Fields& f) override;

private:
    std::vector<engine::Ref<UIShopSelectItem>> _selectItems;
};

}  // namespace game

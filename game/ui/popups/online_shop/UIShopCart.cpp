/*
 * Keeps the icons of the chosen items in the order they were chosen, which also numbers their
 * slots. AddSelectItem only creates an icon at the container's origin; the caller gives it a
 * sprite, moves it to its slot and calls PlayShake when it lands. Clear starts the numbering from
 * 0 again.
 */
#include "game/ui/popups/online_shop/UIShopCart.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/misc/PunchScaleHelper.h"
#include "game/ui/popups/online_shop/UIShopSelectItem.h"

namespace game {

engine::Transform* UIShopCart::Container() const {
    return mainContainer ? mainContainer.get() : transform();
}

UIShopSelectItem* UIShopCart::AddSelectItem(int& index) {
    // Taken before the new icon is stored: with two icons in the cart, the third gets index 2 and
    // so placePoints[2]. It is written even when null is returned.
    index = static_cast<int>(_selectItems.size());
    if (!selectItemPrefab) return nullptr;
    UIShopSelectItem* item = engine::Instantiate(selectItemPrefab.get(), Container());
    if (!item) return nullptr;
    engine::Transform* t = item->transform();
    // Drops whatever pose the prefab was saved with, so each icon starts from the same place,
    // rotation and size.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
    t->SetLocalScale({1, 1, 1});
    item->gameObject()->SetActive(true);
    _selectItems.push_back(item);
    return item;
}

engine::Vector3 UIShopCart::GetPlaceWorldPosition(int index) const {
    // An unset slot falls back to the container just like an index out of range.
    if (index >= 0 && index < static_cast<int>(placePoints.size()) && placePoints[index])
        return placePoints[index]->position();
    return Container()->position();
}

void UIShopCart::PlayShake() {
    if (backPunchScale) backPunchScale->Punch();
    if (frontPunchScale) frontPunchScale->Punch();
}

void UIShopCart::Clear() {
    // An icon may already be gone by now, so each reference is tested before its object is
    // destroyed.
    for (const auto& item : _selectItems)
        if (item) engine::Object::Destroy(item->gameObject());
    _selectItems.clear();
}

void UIShopCart::Reflect(engine::Fields& f) {
    f("mainContainer", mainContainer)("selectItemPrefab", selectItemPrefab)(
        "placePoints", placePoints)("backPunchScale", backPunchScale)("frontPunchScale",
                                                                      frontPunchScale);
}

LUMORA_REGISTER_COMPONENT(game::UIShopCart);

}  // namespace game

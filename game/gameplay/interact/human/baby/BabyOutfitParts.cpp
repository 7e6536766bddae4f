/*
 * Switches objects on the baby on and off to match the skins it wears. Both components refresh
 * when enabled and then listen to onChangeSkin until disabled, so a change made in between is
 * picked up at the next enable. The skin the event carries serves only to filter out other
 * characters and skin types; what to show is read anew through CurrentBabyShirt and
 * TryGetBabySkinId.
 */
#include "game/gameplay/interact/human/baby/BabyOutfitParts.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/human/baby/BabySkins.h"

namespace game {

namespace {

bool IsBabySkin(const SkinConfig* skin, SkinType type) {
    return skin && skin->characterId == CharacterId::Baby && skin->skinType == type;
}

}  // namespace

// ---- Hair ----

void BabyHair::Awake() {
    // With an empty attachTo the hair stays under the parent it was authored with.
    if (attachTo.empty() || !hair) return;
    engine::Transform* part = transform()->Find(attachTo);
    if (!part) {
        engine::Log::Warning("BabyHair '" + name() + "': no part at '" + attachTo + "'");
        return;
    }
    // The local pose is read before the move and written back after it, so the same numbers now
    // count from the new parent.
    const engine::Vector3 position = hair->transform()->localPosition();
    const engine::Quaternion rotation = hair->transform()->localRotation();
    const engine::Vector3 scale = hair->transform()->localScale();
    hair->transform()->SetParent(part, false);
    hair->transform()->SetLocalPosition(position);
    hair->transform()->SetLocalRotation(rotation);
    hair->transform()->SetLocalScale(scale);
}

void BabyHair::OnEnable() {
    UpdateHair();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onChangeSkin.Add(this, &BabyHair::HandleSkinChange);
}

void BabyHair::OnDisable() {
    // The hub may already be gone when this object is disabled, for instance at shutdown, so its
    // existence is checked first.
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onChangeSkin.Remove(this, &BabyHair::HandleSkinChange);
}

void BabyHair::HandleSkinChange(SkinConfig* skin) {
    if (IsBabySkin(skin, SkinType::Shirt)) UpdateHair();
}

void BabyHair::UpdateHair() {
    const BabySkinConfig* look = CurrentBabyShirt();
    if (look && hair) hair->SetActive(!look->turnOffHair);
}

void BabyHair::Reflect(engine::Fields& f) {
    f("hair", hair)("attachTo", attachTo);
}

// ---- Diaper by trouser ----

void DiaperSkin::Reflect(engine::Fields& f) {
    f("skin", skin)("diaper", diaper);
}

void DiaperAdapter::OnEnable() {
    UpdateDiaper();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onChangeSkin.Add(this, &DiaperAdapter::HandleSkinChange);
}

void DiaperAdapter::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onChangeSkin.Remove(this, &DiaperAdapter::HandleSkinChange);
}

void DiaperAdapter::HandleSkinChange(SkinConfig* skin) {
    if (IsBabySkin(skin, SkinType::Trouser)) UpdateDiaper();
}

// Without a worn trouser id the diapers stay as they are. Otherwise each entry with a diaper is
// set in one pass; an entry without a skin is hidden, and if no entry has the worn id, none is
// shown.
void DiaperAdapter::UpdateDiaper() {
    std::string id;
    if (!TryGetBabySkinId(SkinType::Trouser, id)) return;
    for (const DiaperSkin& entry : diaperSkins)
        if (entry.diaper) entry.diaper->SetActive(entry.skin && entry.skin->skinId == id);
}

void DiaperAdapter::Reflect(engine::Fields& f) {
    f("diaperSkins", diaperSkins);
}

LUMORA_REGISTER_COMPONENT(BabyHair);
LUMORA_REGISTER_COMPONENT(DiaperAdapter);

}  // namespace game

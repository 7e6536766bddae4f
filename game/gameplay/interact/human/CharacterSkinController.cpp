/*
 * Turns a character's record of slot and skin id into visible meshes and materials. Awake and Init
 * both run JoinOutfit, which expands the outfit's pieces into allSkins; Init then finds or creates
 * the record and sends it through SetUpSkin to Wear, slot by slot. Skin-changed events reach the
 * same Wear through HandleSkinChanged while the component is enabled. Wear alone toggles the
 * meshes, applies the looks and updates _worn, which WornSkin reads.
 */
#include "game/gameplay/interact/human/CharacterSkinController.h"

#include <array>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/GameManager.h"
#include "game/config/skin/FigureOutfitConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/figures/FigureBuild.h"

namespace game {

void SkinPropertiesData::Reflect(engine::Fields& f) {
    f("config", config)("mesh", mesh)("look", look);
}

void CharacterSkinController::Awake() {
    JoinOutfit();
}

void CharacterSkinController::JoinOutfit() {
    if (!figure) figure = GetComponent<FigureBuild>();
    // Once per configuration, also when code sets it after the controller woke.
    if (!outfit || outfit.get() == _joinedOutfit.get()) return;
    // Without this mark the second call, from Init, would list each piece twice. Setting a
    // different outfit later appends its pieces after the earlier ones; none are removed.
    _joinedOutfit = outfit;
    for (const FigureSkinLook& piece : outfit->skins) {
        if (!piece.skin) continue;
        if (piece.meshes.empty()) {
            allSkins.push_back({piece.skin, nullptr, piece.look});
            continue;
        }
        bool first = true;
        for (const std::string& path : piece.meshes) {
            engine::Transform* part = transform()->Find(path);
            if (!part)
                engine::Log::Warning("CharacterSkinController '" + name() + "': no mesh at '" +
                                     path + "' for '" + piece.skin->skinId + "'");
            SkinPropertiesData entry{piece.skin, part ? part->gameObject() : nullptr, {}};
            // Just the first entry of a piece carries its look, so Wear dresses the figure once
            // per piece and not once per mesh. With three paths, entries two and three have an
            // empty look. The first entry is added even when its mesh was not found, so the look
            // still applies.
            if (first) entry.look = piece.look;
            first = false;
            allSkins.push_back(std::move(entry));
        }
    }
}

void CharacterSkinController::Init() {
    JoinOutfit();
    if (!GameManager::HasInstance()) {
        SetUpSkin(CreateSkinData());
        return;
    }
    auto& records = GameManager::Instance()->data.user.inventoryData.characterSkinDataMap;
    if (!records.ContainsKey(characterId)) records[characterId] = CreateSkinData();
    // A copy: a listener of the set-up may add another character's record.
    const CharacterSkinData record = records[characterId];
    SetUpSkin(record);
}

CharacterSkinData CharacterSkinController::CreateSkinData() const {
    // Authored defaultSkins win; the outfit's list is used when they are empty and an outfit is
    // set. With neither, the record stays empty and SetUpSkin changes nothing.
    const auto& defaults = !defaultSkins.empty() || !outfit ? defaultSkins : outfit->defaultSkins;
    CharacterSkinData data;
    for (const auto& skin : defaults) {
        if (!skin) continue;
        // One piece a slot: the first one listed.
        if (!data.currentSkinMap.ContainsKey(skin->skinType))
            data.currentSkinMap[skin->skinType] = skin->skinId;
    }
    return data;
}

void CharacterSkinController::SetUpSkin(const CharacterSkinData& data) {
    // The order counts when looks of two slots name the same figure slot: the later one, say Shoes
    // after Trouser, dresses it last.
    static constexpr std::array kOrder = {SkinType::Hair, SkinType::Shirt, SkinType::Trouser,
                                          SkinType::Shoes, SkinType::Bracelet};
    for (SkinType type : kOrder)
        SetUpSkinComponent(data, type);
}

void CharacterSkinController::SetUpSkinComponent(const CharacterSkinData& data, SkinType type) {
    const std::string* worn = data.currentSkinMap.Find(type);
    // An empty id must not reach Wear, which hides the slot's meshes whose pieces do not match.
    if (!worn || worn->empty()) return;
    Wear(type, *worn);
}

void CharacterSkinController::HandleSkinChanged(SkinConfig* skin) {
    if (!skin || skin->characterId != characterId || skin->skinId.empty()) return;
    Wear(skin->skinType, skin->skinId);
}

std::string CharacterSkinController::WornSkin(SkinType type) const {
    const auto it = _worn.find(type);
    return it == _worn.end() ? std::string{} : it->second;
}

void CharacterSkinController::Wear(SkinType type, const std::string& skinId) {
    // Two pieces may share a mesh (a torso recoloured by each shirt): it shows while either is
    // worn, whatever the order of the list.
    std::set<const engine::GameObject*> shown;
    for (const SkinPropertiesData& entry : allSkins)
        if (entry.config && entry.config->skinType == type && entry.config->skinId == skinId &&
            entry.mesh)
            shown.insert(entry.mesh.get());
    // The second pass switches each mesh by its membership in the set, not by its own entry. If
    // shirts A and B share a torso and B is worn, A's entry also finds the torso in the set and
    // leaves it on.
    for (const SkinPropertiesData& entry : allSkins) {
        if (!entry.config || entry.config->skinType != type) continue;
        if (entry.mesh) entry.mesh->SetActive(shown.contains(entry.mesh.get()));
        if (entry.config->skinId != skinId || !figure) continue;
        for (const auto& [slot, material] : entry.look)
            if (!figure->Dress(slot, material.get()))
                engine::Log::Warning("CharacterSkinController '" + name() + "': no parts wear '" +
                                     slot + "'");
    }
    // Stored even when no entry matched, so WornSkin gives the id last asked for.
    _worn[type] = skinId;
}

void CharacterSkinController::OnEnable() {
    EventGlobalManager* hub = Evm();
    if (!hub) return;
    hub->onChangeSkin.Add(this, &CharacterSkinController::HandleSkinChanged);
    // Keeps the hub that was subscribed to, so OnDisable removes the handler from that same object
    // whatever Evm() returns by then.
    _listened = hub;
}

void CharacterSkinController::OnDisable() {
    if (EventGlobalManager* hub = _listened.get())
        hub->onChangeSkin.Remove(this, &CharacterSkinController::HandleSkinChanged);
    _listened = nullptr;
}

void CharacterSkinController::Reflect(engine::Fields& f) {
    f("characterId", characterId)("allSkins", allSkins)("defaultSkins", defaultSkins);
    f("outfit", outfit)("figure", figure);
}

LUMORA_REGISTER_COMPONENT(CharacterSkinController);
LUMORA_REGISTER_OPERATION(CharacterSkinController, Init);

}  // namespace game

// An ingredient the player carries to a cooker. Picking it marks its pick step, putting it down
// resets it.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/TypeSound.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingIngredient.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

// Carries the data Cooker reads from the item in the player's hand. The accessors share their
// names with the types they return, so inside this class the types must be written with `game::`.
class BasicCookingIngredient : public BasePickableItem {
public:
    // Cooker compares this pointer with the one its next step expects, so the match is by asset
    // and not by content. Null is never accepted.
    game::CookingIngredient* CookingIngredient() const { return _cookingIngredient.get(); }
    void SetCookingIngredient(engine::AssetRef<game::CookingIngredient> value) {
        _cookingIngredient = value;
    }
    game::AutoComeBackRoot* AutoComeBackRoot() const { return _autoComeBackRoot.get(); }
    void SetAutoComeBackRoot(game::AutoComeBackRoot* value) { _autoComeBackRoot = value; }

    TypeSound addSound = TypeSound::None;
    // Optional.
    engine::AssetRef<QuestStepConfig> pickIngredientStepConfig;

    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void PlayAddSound();

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<game::CookingIngredient> _cookingIngredient;
    // Optional. When set, Cooker calls its ComeBackRoot after accepting the ingredient, before
    // Unpick.
    engine::Ref<game::AutoComeBackRoot> _autoComeBackRoot;
};

}  // namespace game

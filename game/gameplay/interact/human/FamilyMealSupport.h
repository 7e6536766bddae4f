// The table and props of a family member's breakfast, kept out of the eating template's header.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/CharacterId.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class DishConfig;
class InteractData;

namespace family_meal {

// The served dish on the member's plates of the house's eating table (if the house has one).
void SetUpDish(CharacterId who, DishConfig* dish);
void ClearDish(CharacterId who);
void ShowProp(const engine::Ref<engine::GameObject>& prop, bool shown);
// The carried dish container of `data` when it is meant for `target`, else null.
IDishContainer* ServedContainer(InteractData* data, DishServeTarget target);

}  // namespace family_meal

}  // namespace game

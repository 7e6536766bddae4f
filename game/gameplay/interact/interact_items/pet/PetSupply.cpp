#include "game/gameplay/interact/interact_items/pet/PetSupply.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PetSupply::GetPutIn(Callback onComplete) {
    // Without an effect (or its renderer) the food is simply there: the bowl must not wait.
    if (!filler || !filler->mainRenderer) {
        if (onComplete) onComplete();
        return;
    }
    filler->Fill(std::move(onComplete));
}

void PetSupply::GetCleared(bool instant, Callback onComplete) {
    if (instant) {
        if (filler) filler->ClearInstant();
        return;
    }
    if (!filler || !filler->mainRenderer) {
        if (onComplete) onComplete();
        return;
    }
    filler->Clear(std::move(onComplete));
}

void PetSupply::Reflect(engine::Fields& f) {
    f("filler", filler);
}

LUMORA_REGISTER_COMPONENT(game::PetSupply);

}  // namespace game

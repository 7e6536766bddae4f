/*
 * Handles the life of a scribble and leaves the drawing of each fade to a subclass. Start fades it
 * in and enters it in the house's list; FadeOut reverses this once the tween reports completion.
 */
#include "game/gameplay/interact/interact_items/misc/BasePaintStainFade.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"

namespace game {

void BasePaintStainFade::Start() {
    // Transparent first, so that the fade-in has something to rise from.
    SetFade(0);
    FadeIn();
    if (addToDrawingStain) JoinHouseList();
}

void BasePaintStainFade::FadeOut() {
    // The object may be gone before the fade completes, so the callback checks a Ref instead of
    // capturing this.
    engine::Ref<BasePaintStainFade> self(this);
    TweenFadeOut([self] {
        BasePaintStainFade* fade = self.get();
        if (!fade) return;
        if (fade->addToDrawingStain) fade->LeaveHouseList();
        engine::Object::Destroy(fade->gameObject());
    });
}

void BasePaintStainFade::JoinHouseList() {
    if (HouseManager::HasInstance()) HouseManager::Instance()->AddDrawingStain(drawingStain.get());
}

void BasePaintStainFade::LeaveHouseList() {
    if (HouseManager::HasInstance())
        HouseManager::Instance()->RemoveDrawingStain(drawingStain.get());
}

void BasePaintStainFade::Reflect(engine::Fields& f) {
    f("drawingStain", drawingStain)("fadeInTime", fadeInTime)("addToDrawingStain",
                                                              addToDrawingStain);
}

LUMORA_REGISTER_OPERATION(BasePaintStainFade, FadeOut);

}  // namespace game

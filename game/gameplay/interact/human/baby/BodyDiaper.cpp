/*
 * Shows the baby's diaper through separate sets of objects for cleanness, cut and preview. The cut
 * is read from the worn shirt when the component is enabled and again after a shirt change, while
 * callers choose cleanness and preview. A tap is passed on to the diaper change controller, which
 * decides whether the diaper comes off.
 */
#include "game/gameplay/interact/human/baby/BodyDiaper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"
#include "game/gameplay/interact/human/baby/BabySkins.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

void BodyDiaper::OnEnable() {
    AdaptDiaperSize();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onChangeSkin.Add(this, &BodyDiaper::HandleSkinChange);
}

void BodyDiaper::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onChangeSkin.Remove(this, &BodyDiaper::HandleSkinChange);
}

void BodyDiaper::HandleSkinChange(SkinConfig* skin) {
    // The event covers every character and slot, hence the filter. The argument is not used for
    // the look itself: AdaptDiaperSize reads the inventory again, so the new shirt must be stored
    // there before the event is raised.
    if (skin && skin->characterId == CharacterId::Baby && skin->skinType == SkinType::Shirt)
        AdaptDiaperSize();
}

// Sets the clean and dirty meshes of a cut together, so ToggleDiaperSkinMesh need not know the
// size. With bigDiaper true, both big meshes go on and both small ones go off.
void BodyDiaper::AdaptDiaperSize() {
    const BabySkinConfig* look = CurrentBabyShirt();
    if (!look) return;
    Show(CleanDiaperSmallSkinMesh, !look->bigDiaper);
    Show(DirtyDiaperSmallSkinMesh, !look->bigDiaper);
    Show(CleanDiaperBigSkinMesh, look->bigDiaper);
    Show(DirtyDiaperBigSkinMesh, look->bigDiaper);
}

void BodyDiaper::ToggleDiaperSkinMesh(bool isShow, bool isClean) {
    // Hiding leaves the previews as they are; only showing a worn diaper clears them, so that the
    // two are not seen together.
    if (!isShow) {
        Show(CleanDiaperSkinMesh, false);
        Show(DirtyDiaperSkinMesh, false);
        return;
    }
    Show(CleanDiaperSkinMesh, isClean);
    Show(DirtyDiaperSkinMesh, !isClean);
    Show(smallDiaperPreview, false);
    Show(bigDiaperPreview, false);
}

void BodyDiaper::TogglePreview(bool showing) {
    const BabySkinConfig* look = CurrentBabyShirt();
    // Without a known shirt the small preview is used, whereas AdaptDiaperSize leaves the cut
    // alone in that case.
    const bool big = look && look->bigDiaper;
    Show(smallDiaperPreview, showing && !big);
    Show(bigDiaperPreview, showing && big);
}

void BodyDiaper::Interact(InteractData* interactData) {
    BabyDiaperChangeController* controller = diaperChangeController.get();
    if (!controller || !interactData) return;
    controller->CheckTakeOffDirtyDiaper(interactData);
}

bool BodyDiaper::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // Empty hands will do, and so will an item that can be thrown. Null data counts as empty hands
    // here, though Interact then does nothing.
    return !carried || carried->IsCanThrow();
}

void BodyDiaper::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BodyDiaper::Reflect(engine::Fields& f) {
    f("CleanDiaperSkinMesh", CleanDiaperSkinMesh)("DirtyDiaperSkinMesh", DirtyDiaperSkinMesh)(
        "CleanDiaperSmallSkinMesh", CleanDiaperSmallSkinMesh)(
        "DirtyDiaperSmallSkinMesh", DirtyDiaperSmallSkinMesh)("CleanDiaperBigSkinMesh",
                                                              CleanDiaperBigSkinMesh)(
        "DirtyDiaperBigSkinMesh", DirtyDiaperBigSkinMesh)("smallDiaperPreview", smallDiaperPreview)(
        "bigDiaperPreview", bigDiaperPreview)("diaperChangeController", diaperChangeController)(
        "highlight", highlight);
}

LUMORA_REGISTER_COMPONENT(BodyDiaper);

}  // namespace game

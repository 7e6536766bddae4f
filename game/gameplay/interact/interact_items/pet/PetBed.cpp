/*
 * Keeps a bed's stains and their count in step. Awake hides the stains and subscribes to them, the
 * clean controller's start event shows them all through GetStained, and each one cleaned is hidden
 * and counted off until the last marks the clean step. The quest listener lasts from OnEnable to
 * OnDisable, the stain listeners from Awake to OnDestroy. Interact is a separate path: it uses up
 * the matching carried box, enables the pet and may mark the unboxing step. IsClean reads the
 * count alone, so code that shows or hides a stain must change the count with it.
 */
#include "game/gameplay/interact/interact_items/pet/PetBed.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/pet/PetPackage.h"
#include "game/gameplay/interact/pet/CleanPetBedController.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/PetShoppingController.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"

namespace game {

namespace {

// Null while there is no manager; OnEnable then listens to nothing, and IsActiveCleanPet answers
// that the pet is not the quest's.
CleanPetBedController* CleanController() {
    PetManager* manager = PetManager::Instance();
    return manager ? manager->CleanPetBedController() : nullptr;
}

bool IsActiveCleanPet(PetType petType) {
    CleanPetBedController* clean = CleanController();
    return clean && clean->CheckIsTarget(petType);
}

bool IsPurchaseQuestTarget(PetType petType) {
    PetManager* manager = PetManager::Instance();
    PetShoppingController* shop = manager ? manager->PetShoppingController() : nullptr;
    return shop && shop->CheckIsPurchaseQuestTarget(petType);
}

}  // namespace

void PetBed::Awake() {
    for (const auto& stain : stains) {
        if (!stain) continue;
        // The stains stay with the bed for the next quest, and count through the bed.
        stain->autoDestroy = false;
        // The listener is a lambda, so it is registered under this bed as its owner, and OnDestroy
        // removes it by that same owner.
        stain->onGetCleaned.AddListener(this,
                                        [this](Stain* cleaned) { HandleStainCleaned(cleaned); });
        stain->gameObject()->SetActive(false);
    }
    _activeStainCount = 0;
}

void PetBed::OnEnable() {
    CleanPetBedController* clean = CleanController();
    if (!clean) return;
    clean->onStartCleanQuest.Add(this, &PetBed::HandleQuestCleanStart);
    // Remembers the controller actually subscribed to, so OnDisable detaches from that one without
    // asking the manager, which may be gone by then.
    _listening = clean;
}

void PetBed::OnDisable() {
    if (CleanPetBedController* clean = _listening.get())
        clean->onStartCleanQuest.Remove(this, &PetBed::HandleQuestCleanStart);
    _listening = nullptr;
}

void PetBed::OnDestroy() {
    for (const auto& stain : stains)
        if (stain) stain->onGetCleaned.RemoveListener(this);
}

void PetBed::HandleQuestCleanStart() {
    // A bed with no pet set is left alone, whatever the controller would answer for None.
    if (targetPetType != PetType::None && IsActiveCleanPet(targetPetType)) GetStained();
}

void PetBed::GetStained() {
    // Counted from zero, not added to: a bed of three stains with one already cleaned stands at 2,
    // and soiling it again gives 3, not 5. Empty list entries are not counted.
    _activeStainCount = 0;
    for (const auto& stain : stains) {
        if (!stain) continue;
        stain->Soil();
        stain->gameObject()->SetActive(true);
        ++_activeStainCount;
    }
}

bool PetBed::InList(const Stain* stain) const {
    // Null is turned away first, because an empty entry in the list would otherwise compare equal
    // to it.
    return stain && std::any_of(stains.begin(), stains.end(),
                                [stain](const engine::Ref<Stain>& s) { return s.get() == stain; });
}

void PetBed::HandleStainCleaned(Stain* stain) {
    // A stain already counted (wired twice, or cleaned while hidden) counts no further.
    if (!InList(stain) || !stain->gameObject()->activeSelf()) return;
    // Hidden before anything else, as the active flag is what marks a stain as counted. Three
    // stains take the count through 2 and 1 to 0, and only the third report tries the step.
    stain->gameObject()->SetActive(false);
    --_activeStainCount;
    if (_activeStainCount <= 0) TryFinishCleanQuestStep();
}

void PetBed::TryFinishCleanQuestStep() {
    // The quest is asked again because GetStained can also be called outside it; cleaning the last
    // stain then marks nothing.
    if (cleanStep && IsActiveCleanPet(targetPetType)) cleanStep->Done();
}

// Hides everything without going through HandleStainCleaned, so the clean step is not marked.
void PetBed::GetCleanedAll() {
    for (const auto& stain : stains)
        if (stain) stain->gameObject()->SetActive(false);
    _activeStainCount = 0;
}

PetPackage* PetBed::CarriedBox(InteractData* interactData) {
    return interactData ? dynamic_cast<PetPackage*>(interactData->CarryingItem()) : nullptr;
}

bool PetBed::CanInteract(InteractData* interactData) {
    PetPackage* box = CarriedBox(interactData);
    return box && box->CheckMatchValidPetType(targetPetType);
}

void PetBed::Interact(InteractData* interactData) {
    // Once this passes, interactData is not null and the carried item is a box of the right kind,
    // which the code below relies on without testing again.
    if (!CanInteract(interactData)) return;
    Player* player = interactData->Player();
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (player && player->Interact()) {
        player->Interact()->ForceReleaseOnHandItem(true);
    } else {
        // The box is fetched before the hand is emptied, since CarriedBox reads it from the
        // carried item.
        PetPackage* box = CarriedBox(interactData);
        interactData->SetCarryingItem(nullptr, false);
        engine::Object::Destroy(box->gameObject());
    }
    PetManager* manager = PetManager::Instance();
    if (PetEnvironmentSetup* env = manager ? manager->EnvSetup() : nullptr)
        env->EnablePet(targetPetType);
    // The pet is enabled with or without a quest; only the step depends on the purchase quest
    // being for this kind.
    if (unboxPetPackageStep && IsPurchaseQuestTarget(targetPetType)) unboxPetPackageStep->Done();
}

void PetBed::TryShowIndicatorForCleanStep() {
    if (IsActiveCleanPet(targetPetType)) ShowIndicator(cleanStep.get());
}

void PetBed::TryShowIndicatorForPurchasePetQuest() {
    if (IsPurchaseQuestTarget(targetPetType)) ShowIndicator(unboxPetPackageStep.get());
}

void PetBed::ShowIndicator(QuestStepConfig* step) {
    if (!indicator) return;
    // The step goes in before the indicator is switched on, so it does not come up still set to
    // the former one.
    indicator->SetStepConfig(step);
    indicator->SetIndicator(true);
}

void PetBed::HideIndicator() {
    if (indicator) indicator->SetIndicator(false);
}

void PetBed::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void PetBed::Reflect(engine::Fields& f) {
    // The keys are written by hand and need not match the members: WaitPoint and LiePoint differ
    // from theirs in case. Renaming a member does not change its key.
    f("WaitPoint", waitPoint)("LiePoint", liePoint)("targetPetType", targetPetType)(
        "stains", stains)("highlight", highlight)("cleanStep", cleanStep)(
        "unboxPetPackageStep", unboxPetPackageStep)("indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::PetBed);
LUMORA_REGISTER_OPERATION(game::PetBed, HandleStainCleaned);
LUMORA_REGISTER_OPERATION(game::PetBed, GetStained);
LUMORA_REGISTER_OPERATION(game::PetBed, GetCleanedAll);
LUMORA_REGISTER_OPERATION(game::PetBed, TryShowIndicatorForCleanStep);
LUMORA_REGISTER_OPERATION(game::PetBed, TryShowIndicatorForPurchasePetQuest);
LUMORA_REGISTER_OPERATION(game::PetBed, ShowIndicator);
LUMORA_REGISTER_OPERATION(game::PetBed, HideIndicator);

}  // namespace game

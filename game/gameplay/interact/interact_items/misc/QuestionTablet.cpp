/*
 * Takes the tablet from pick-up to the teaching popup, with a one-second delay between them.
 * Interact pauses break ads, hides the display and starts the delay; OpenTeaching ends the pause
 * and either leaves the display to the popup or, when none opens, gives the tablet back.
 * _openDelay doubles as the "opening" state, so whoever ends the delay must also settle the ads
 * and the display, as OnDestroy does.
 */
#include "game/gameplay/interact/interact_items/misc/QuestionTablet.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/teaching/PopupTeaching.h"

namespace game {

namespace {

void SetHudShown(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

void SetBreakAdsAvailable(bool available) {
    AdManager* ads = AdManager::HasInstance() ? AdManager::Instance() : nullptr;
    if (BreakAdsController* breaks = ads ? ads->BreakAdsController() : nullptr)
        breaks->SetBreakAdsAvailability(available);
}

// False when the UI configuration has no teaching popup to show.
bool ShowTeachingPopup(InteractData* interactData) {
    if (!GUIManager::HasInstance()) return false;
    return PopupTeaching::Show(interactData) != nullptr;
}

}  // namespace

void QuestionTablet::SetAutoComeBackRoot(game::AutoComeBackRoot* value) {
    _autoComeBackRoot = value;
}

void QuestionTablet::OnDestroy() {
    // Gone during its second: the pause and the hidden display must not outlive it.
    if (!_openDelay.alive()) return;
    _openDelay.Kill();
    SetBreakAdsAvailable(true);
    SetHudShown(true);
}

// ---- Use ----

bool QuestionTablet::CanInteract(InteractData* interactData) {
    // IsOpening covers the second in which _canCheckExercise is still true, since the lock falls
    // in OpenTeaching and not at the pick.
    return BasePickableItem::CanInteract(interactData) && _canCheckExercise && !IsOpening();
}

void QuestionTablet::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    // Hands that could not be freed took nothing: nothing starts.
    if (!interactData || interactData->CarryingItem() != this) return;
    // Kept for after the delay: OpenTeaching hands it to the popup, and GiveBack needs it to find
    // the hand that holds the tablet.
    _interactData = interactData;
    SetBreakAdsAvailable(false);
    SetHudShown(false);
    if (pickTabletStep) pickTabletStep->Done();
    engine::Ref<QuestionTablet> self(this);
    _openDelay = engine::Tweens::DelayedCall(kOpenDelay, [self] {
        if (self) self->OpenTeaching();
    });
}

void QuestionTablet::OpenTeaching() {
    // Cleared first: from here IsOpening is false and OnDestroy no longer brings the display back,
    // which stays hidden for the popup.
    _openDelay = {};
    const bool opened = ShowTeachingPopup(_interactData);
    // Locks the tablet whether or not a popup opened; the next OnQuestStart unlocks it.
    _canCheckExercise = false;
    SetBreakAdsAvailable(true);
    if (!opened) GiveBack();
}

void QuestionTablet::GiveBack() {
    engine::Log::Warning("QuestionTablet: no teaching popup to open; the tablet goes back");
    SetHudShown(true);
    ReturnHome(_interactData);
}

void QuestionTablet::ReturnHome(InteractData* interactData) {
    // Releases the hand only when it holds this tablet. With another item carried, or no record,
    // the release is skipped and the tablet still goes home.
    if (PlayerInteract* interact = interactData ? interactData->PlayerInteraction() : nullptr;
        interact && interactData->CarryingItem() == this)
        interact->ForceReleaseOnHandItem(false);
    if (!_autoComeBackRoot) return;
    // The release dropped it; it rests at home instead of falling from there.
    if (PhysicAgent()) PhysicAgent()->SetKinematic(true);
    _autoComeBackRoot->ComeBackRoot();
}

void QuestionTablet::OnQuestStart() {
    _canCheckExercise = true;
}

void QuestionTablet::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickTabletStep", pickTabletStep)("AutoComeBackRoot", _autoComeBackRoot);
}

LUMORA_REGISTER_COMPONENT(QuestionTablet);
LUMORA_REGISTER_OPERATION(QuestionTablet, OnQuestStart);

}  // namespace game

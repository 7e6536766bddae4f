/*
 * Decides which interaction buttons and signs are visible from what the player carries and focuses
 * on. HandleEventUpdate works that out afresh from the data it is given, while riding, hold
 * progress and seed counts arrive as separate events from the global hub. Listen joins and leaves
 * those events with the panel's enabled state. HandleEventUpdate is not among them: it is
 * registered as an operation for callers to invoke.
 */
#include "game/ui/hud/interact/InteractPanel.h"

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/plant/stock/PlantSeedBag.h"
#include "game/gameplay/interact/interact_items/sand_digging/SandDigger.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "game/ui/hud/interact/Crosshair.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    // Looks at the object's own switch, so a button counts as shown even while a parent is
    // inactive.
    return go && go->activeSelf();
}

bool IsSmartPhone(IPickable* carried) {
    return dynamic_cast<SmartPhone*>(carried) != nullptr;
}
bool IsSandDigger(IPickable* carried) {
    return dynamic_cast<SandDigger*>(carried) != nullptr;
}
// Empty means no seed bag is carried, which is different from a bag holding 0 seeds.
std::optional<int> SeedBagCount(IPickable* carried) {
    if (auto* bag = dynamic_cast<PlantSeedBag*>(carried)) return bag->SeedCount();
    return std::nullopt;
}

}  // namespace

void InteractPanel::Init() {
    // The list holds addresses so that the loop works on the panel's own references and not on
    // copies. interactButton is left out, as only HandleRideOn switches it.
    for (auto* button : {&throwButton, &phoneButton, &toggleableButton, &ejectButton, &drinkButton,
                         &eatButton, &digButton, &changeClothesButton, &plantSeedCountObj})
        Show(*button, false);
    if (crosshair) crosshair->Init(HighlightInteract::None, false);
    Show(interactableSign, false);
    if (buttonInteractFade) buttonInteractFade->SetAlpha(notInteractFadeValue);
    if (interactDelayIcon) interactDelayIcon->SetFillAmount(0);
}

void InteractPanel::HandleEventUpdate(InteractData* data) {
    if (!data) return;
    IPickable* carried = data->CarryingItem();
    IInteractable* focus = data->FocusingItem();
    const HighlightInteract highlight = data->HighlightType();

    // The casts here and below ask what the item can do, not what it is called. A cast of a null
    // pointer gives null, so empty hands hide all the buttons that depend on a carried item.
    if (crosshair) crosshair->Init(highlight, dynamic_cast<IObjectTargeting*>(carried) != nullptr);
    Show(throwButton, carried && carried->IsCanThrow());
    Show(interactableSign, highlight == HighlightInteract::Default);
    Show(interactableFlicker, highlight == HighlightInteract::Flicker);
    // The fade follows the default highlight alone; a flicker highlight shows its own sign but
    // leaves the button faded.
    if (buttonInteractFade)
        buttonInteractFade->SetAlpha(
            highlight == HighlightInteract::Default ? 1.0f : notInteractFadeValue);
    Show(phoneButton, IsSmartPhone(carried));
    Show(toggleableButton, dynamic_cast<IToggleable*>(carried) != nullptr);
    auto* eatable = dynamic_cast<IEatable*>(carried);
    Show(drinkButton, eatable && eatable->EatType() == EatType::Drink);
    // Being of the eating type is not enough: the item must also say that it is for eating now.
    // The drink button has no such second condition.
    Show(eatButton, eatable && eatable->EatType() == EatType::Eat && eatable->IsItemForEating());
    Show(digButton, IsSandDigger(carried));
    // This button depends on the object in focus, unlike the others, which follow the carried
    // item.
    auto* clothes = dynamic_cast<IChangeClothesContext*>(focus);
    Show(changeClothesButton, clothes && clothes->CanChangeClothes());
    const std::optional<int> seeds = SeedBagCount(carried);
    // The text is written before the counter is shown, so it does not appear with an old number. A
    // bag with 0 seeds still shows "0".
    if (seeds) SetPlantSeedCount(*seeds);
    Show(plantSeedCountObj, seeds.has_value());
}

void InteractPanel::HandleRideOn(bool on) {
    // Interact and eject trade places: while riding only eject is offered, and getting off brings
    // interact back.
    Show(interactButton, !on);
    Show(ejectButton, on);
}

// current counts down, so the icon fills as it falls: 0.5 left of 2 gives (2 - 0.5) / 2 = 0.75,
// and 0 left gives a full icon.
void InteractPanel::HandleInteractDelay(float current, float max) {
    if (!interactDelayIcon) return;
    // A hold of no length has nothing to fill.
    interactDelayIcon->SetFillAmount(max > 0 ? (max - current) / max : 0.0f);
}

void InteractPanel::HandleInteractDelayCancel() {
    if (interactDelayIcon) interactDelayIcon->SetFillAmount(0);
}

void InteractPanel::HandleUpdatePlantSeedCount(int value) {
    SetPlantSeedCount(value);
    // Raised only for a count that arrives as an event. The refresh in HandleEventUpdate sets the
    // text directly, so merely carrying a bag does not raise it.
    onUpdatePlantSeedCount.Invoke();
}

void InteractPanel::SetPlantSeedCount(int value) {
    if (textPlantSeedCount) textPlantSeedCount->SetText(std::to_string(value));
}

std::vector<std::string> InteractPanel::ShownButtons() const {
    std::vector<std::string> shown;
    // The names come out in this fixed order, whatever order the buttons were shown in. The
    // crosshair, the signs and the seed counter are not buttons and are not listed.
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> buttons[] = {
        {"interact", &interactButton},
        {"throw", &throwButton},
        {"toggle", &toggleableButton},
        {"phone", &phoneButton},
        {"eject", &ejectButton},
        {"drink", &drinkButton},
        {"eat", &eatButton},
        {"dig", &digButton},
        {"changeClothes", &changeClothesButton}};
    for (const auto& [name, button] : buttons) {
        if (Shown(*button)) shown.emplace_back(name);
    }
    return shown;
}

float InteractPanel::holdFill() const {
    return interactDelayIcon ? interactDelayIcon->fillAmount() : 0.0f;
}

void InteractPanel::OnEnable() {
    Listen(true);
}

void InteractPanel::OnDisable() {
    Listen(false);
}

void InteractPanel::Listen(bool on) {
    // Keeps each handler registered at most once, however often the same state is asked for.
    if (on == _listening) return;
    // Stopping never makes a hub that is already gone.
    EventGlobalManager* hub =
        on || EventGlobalManager::HasInstance() ? EventGlobalManager::Instance() : nullptr;
    // Stays false when no hub could be had, so the next enable tries again. When stopping it is
    // cleared even if the hub is gone.
    _listening = on && hub;
    if (!hub) return;
    if (on) {
        hub->OnRideOn.Add(this, &InteractPanel::HandleRideOn);
        hub->OnInteractDelay.Add(this, &InteractPanel::HandleInteractDelay);
        hub->OnInteractDelayEnd.Add(this, &InteractPanel::HandleInteractDelayCancel);
        hub->OnUpdatePlantSeedCount.Add(this, &InteractPanel::HandleUpdatePlantSeedCount);
    } else {
        // Must mirror the additions above: a handler added there but not removed here would still
        // be called on a disabled panel.
        hub->OnRideOn.Remove(this, &InteractPanel::HandleRideOn);
        hub->OnInteractDelay.Remove(this, &InteractPanel::HandleInteractDelay);
        hub->OnInteractDelayEnd.Remove(this, &InteractPanel::HandleInteractDelayCancel);
        hub->OnUpdatePlantSeedCount.Remove(this, &InteractPanel::HandleUpdatePlantSeedCount);
    }
}

void InteractPanel::Reflect(engine::Fields& f) {
    f("interactButton", interactButton)("throwButton", throwButton);
    f("toggleableButton", toggleableButton)("crosshair", crosshair);
    f("interactableSign", interactableSign)("buttonInteractFade", buttonInteractFade);
    f("notInteractFadeValue", notInteractFadeValue)("interactableFlicker", interactableFlicker);
    f("phoneButton", phoneButton)("ejectButton", ejectButton)("drinkButton", drinkButton);
    f("eatButton", eatButton)("digButton", digButton)("changeClothesButton", changeClothesButton);
    f("interactDelayIcon", interactDelayIcon)("plantSeedCountObj", plantSeedCountObj);
    f("textPlantSeedCount", textPlantSeedCount)("onUpdatePlantSeedCount", onUpdatePlantSeedCount);
}

LUMORA_REGISTER_COMPONENT(InteractPanel);
LUMORA_REGISTER_OPERATION(InteractPanel, HandleEventUpdate);
LUMORA_REGISTER_OPERATION(InteractPanel, HandleRideOn);
LUMORA_REGISTER_OPERATION(InteractPanel, HandleInteractDelayCancel);
LUMORA_REGISTER_OPERATION(InteractPanel, SetPlantSeedCount);

}  // namespace game

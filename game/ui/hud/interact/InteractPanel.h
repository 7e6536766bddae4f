// The play screen's context buttons: which of throw, phone, switch, drink, eat, dig, change
// clothes and eject show follows what the player carries and looks at; beside them the
// crosshair, the interactable signs, the hold-to-interact fill and a seed bag's count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Crosshair;
class InteractData;
class IPickable;

class InteractPanel : public LMBehaviour {
public:
    engine::Ref<engine::GameObject> interactButton;
    engine::Ref<engine::GameObject> throwButton;
    engine::Ref<engine::GameObject> toggleableButton;
    engine::Ref<Crosshair> crosshair;
    engine::Ref<engine::GameObject> interactableSign;
    engine::Ref<engine::CanvasGroup> buttonInteractFade;
    float notInteractFadeValue = 0.3f;
    engine::Ref<engine::GameObject> interactableFlicker;
    engine::Ref<engine::GameObject> phoneButton;
    engine::Ref<engine::GameObject> ejectButton;
    engine::Ref<engine::GameObject> drinkButton;
    engine::Ref<engine::GameObject> eatButton;
    engine::Ref<engine::GameObject> digButton;
    engine::Ref<engine::GameObject> changeClothesButton;
    engine::Ref<engine::Image> interactDelayIcon;
    engine::Ref<engine::GameObject> plantSeedCountObj;
    engine::Ref<engine::Text> textPlantSeedCount;
    engine::Slot<> onUpdatePlantSeedCount;

    // Every context button hidden, the crosshair plain, the interact button dimmed, no fill.
    void Init();
    // Redraws from the shared interaction record (its update event's listener calls it).
    void HandleEventUpdate(InteractData* data);
    void HandleRideOn(bool on);
    // `current` counts down from `max`: the fill grows from empty to full.
    void HandleInteractDelay(float current, float max);
    void HandleInteractDelayCancel();
    void HandleUpdatePlantSeedCount(int value);
    void SetPlantSeedCount(int value);

    // The buttons shown now, by name ("interact", "throw", "toggle", "phone", "eject",
    // "drink", "eat", "dig", "changeClothes"), in that order.
    std::vector<std::string> ShownButtons() const;
    float holdFill() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void Listen(bool on);
    bool _listening = false;
};

}  // namespace game

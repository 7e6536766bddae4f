// The water sprayer's wall holder: taking the sprayer hides the one on the wall and puts a
// hand-held copy into the player's hand; the holder waits, refusing, until that copy comes back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/water_sprayer/WaterSprayerDynamic.h"

namespace game {

class WaterSprayerStatic : public engine::Behaviour, public IInteractable {
public:
    // Out of sight until the pick animation takes it into the hand.
    static constexpr float kSpawnHeight = 100;

    engine::Ref<engine::Outline> highlightEffect;
    // The hand-held sprayer's template.
    engine::Ref<WaterSprayerDynamic> waterSprayerDynamicPrefab;
    // The sprayer model on the holder.
    engine::Ref<engine::GameObject> originSpray;

    // A hand-held sprayer is out.
    bool IsSprayerActive() const { return _isSprayerActive; }

    // IInteractable
    // Refused while the sprayer is out; else with empty hands or a throwable item in them.
    bool CanInteract(InteractData* interactData) override;
    // Puts down what is held and hands over a new sprayer.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void ShowSprayer();

    bool _isSprayerActive = false;
};

}  // namespace game

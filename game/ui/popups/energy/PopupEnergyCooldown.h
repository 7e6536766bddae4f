// Opened when the player tries to dig with no energy: counts down to the next energy point each
// second of game time, closes once it has come, and offers a full recharge for a rewarded ad.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Text;
}

namespace game {

class PopupEnergyCooldown : public UIPanel {
public:
    static constexpr const char* kTimerId = "PopupEnergyCooldown";
    static constexpr const char* kPlacement = "RechargeEnergy";

    engine::Ref<engine::Text> rechargeTimer;

    static PopupEnergyCooldown* Instance();
    static void Show();

    // Bound to the ad button.
    void RechargeFull();
    // Refreshes the label; the seconds left until the next energy point.
    int UpdateTimer();

    UiPanelType GetId() const override { return UiPanelType::PopupEnergyCooldown; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Tick();
};

}  // namespace game

// The lucky wheel: eight slots 45 degrees apart, one of them the gift. A free spin comes every
// configured interval; a rewarded ad spins at any time. Each spin turns the wheel 5 to 7 full
// turns onto its prize and moves the spin bar on.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class LMButton;
class LuckyWheelProgress;
class WheelItem;

class PopupLuckyWheel : public UIPanel {
public:
    static constexpr float kSlotAngle = 45;
    static constexpr float kSpinTime = 5;
    static constexpr int kMinExtraTurns = 5;
    static constexpr int kMaxExtraTurns = 7;
    // The bar's length: the spin after the tenth starts it again at 1.
    static constexpr int kProgressLength = 10;

    // Slot i sits 45 x i degrees counter-clockwise from the pointer.
    std::vector<engine::Ref<WheelItem>> wheelItems;
    engine::Ref<engine::Transform> spin;
    engine::Ref<LMButton> spinBtn;
    engine::Ref<engine::Text> spinBtnLabel;
    // Percent chance that a spin lands on the gift.
    float giftRate = 10;
    engine::Ref<LuckyWheelProgress> luckyWheelProgress;

    static PopupLuckyWheel* Instance();
    static void Show();

    // Seconds until the next free spin; negative once one is due. A last spin at any date, even
    // the minimum date or one far ahead, gives a value within the int range.
    static int GetRemainTime();
    static int GetRemainTime(engine::DateTime lastFreeSpin, engine::DateTime now, int interval);
    // The wheel's angle that brings `index` (a slot plus whole turns of slots) under the pointer.
    static float EndAngle(int index) { return -kSlotAngle * static_cast<float>(index); }

    UiPanelType GetId() const override { return UiPanelType::PopupLuckyWheel; }
    void OnAppear() override;
    // Closed mid-spin, the wheel stops on its prize at once and pays it.
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The two spin buttons; both are ignored while the wheel turns.
    void FreeSpin();
    void SpinAds();
    void Spin();
    void InitItems();
    // The free-spin button's countdown, or "Spin" once a free spin is due.
    void UpdateSpinBtn();
    int GetRandomCoinItemIndex() const;

    bool IsSpinning() const { return _isSpinning; }
    int GiftRewardIndex() const { return _giftRewardIndex; }
    float Angle() const { return _angle; }
    // The slot the running spin pays, -1 when idle.
    int PrizeIndex() const { return _isSpinning ? _prizeIndex : -1; }

    void Reflect(engine::Fields& f) override;

private:
    void SetAngle(float angle);
    // The end of a spin: the prize paid once.
    void FinishSpin();

    bool _isSpinning = false;
    int _giftRewardIndex = 0;
    int _prizeIndex = 0;
    float _angle = 0;
};

}  // namespace game

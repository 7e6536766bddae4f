// The dart board's aiming overlay. Each turn it marks the perfect spot on the power bar and
// swings the power along a random curve, up for p seconds and down for p seconds, feeding the
// board's force; the throw and stop buttons throw with the power where it is. Perfect and good
// landings pop a compliment. Closing it quits the game.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ComplimentText;

class PopupDartGame : public UIPanel {
public:
    engine::Ref<engine::GameObject> stopButton;
    engine::Ref<engine::GameObject> accuracyBar;
    engine::Ref<engine::GameObject> throwButton;
    // Its fill amount is the power.
    engine::Ref<engine::Image> fill;
    // Power over the swing's progress, both 0 to 1.
    std::vector<engine::AnimationCurve> curves;
    float minProgressTime = 1.5f;
    float maxProgressTime = 2.5f;
    engine::Ref<engine::RectTransform> accuracyBarRect;
    // The sweet spot.
    engine::Ref<engine::RectTransform> exactRect;
    // The moving mark.
    engine::Ref<engine::RectTransform> marker;
    std::vector<engine::Ref<ComplimentText>> basicCompliments;
    engine::Ref<ComplimentText> perfectCompliment;
    engine::Ref<engine::Transform> complimentContainer;

    // The overlay while it shows, else null.
    static PopupDartGame* Instance();
    static void Show();

    bool IsAiming() const { return _isAiming; }
    bool IsRising() const { return _increaseValue; }
    // The swing's period and progress this turn.
    float Period() const { return _period; }
    float Progress() const { return _progress; }

    UiPanelType GetId() const override { return UiPanelType::PopupDartGame; }
    // Hides the world indicators.
    void OnAppear() override;
    void OnDisappear() override;
    // Listens to the board's turns and results while shown.
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // A turn: the sweet spot at `accuracy` along the bar, the controls shown, power 0, rising.
    void ShowPrepare(float accuracy);
    // The throw and stop buttons: controls hidden, the swing stopped, the board throws.
    void Throw();
    void ShowCompliment(bool isPerfect);
    // The moving mark at `value` along the bar.
    void SetMarker(float value);
    // Closes, brings the heads-up display back, quits the board's game and shows the world
    // indicators again.
    void Close() override;

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Aiming();
    void StopAiming();
    void SetControlsShown(bool shown);
    float BarWidth() const;
    static void PlaceAlongBar(engine::RectTransform* rect, float x);

    bool _isAiming = false;
    bool _increaseValue = true;
    float _period = 0;
    float _progress = 0;
    engine::RoutineHandle _aimingCrt;
};

}  // namespace game

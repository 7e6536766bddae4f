/*
 * Drives the aiming part of a dart turn and leaves the throw itself to the board. The board's
 * start event calls ShowPrepare, which starts the Aiming routine; that routine sends the power to
 * the fill, the marker and the board each frame until Throw or OnDisappear stops it. The board's
 * good-result event later spawns a compliment. The _isAiming flag ties these together: it keeps
 * the routine looping and lets a throw through once a turn.
 */
#include "game/ui/popups/dart/PopupDartGame.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartBoard.h"
#include "game/ui/GUIManager.h"
#include "game/ui/anim/ComplimentText.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/utilities/Yielders.h"

namespace game {

PopupDartGame* PopupDartGame::Instance() {
    return PanelInstance<PopupDartGame>::Get();
}

void PopupDartGame::Show() {
    if (auto* panel = PanelInstance<PopupDartGame>::New(UiPanelType::PopupDartGame))
        panel->OnAppear();
}

void PopupDartGame::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupDartGame>::Set(this);
    // The controls stay hidden until the board announces a turn and ShowPrepare shows them.
    SetControlsShown(false);
    if (GUIManager::HasInstance()) GUIManager::Instance()->SetAppearanceIndicator(false);
}

void PopupDartGame::OnDisappear() {
    StopAiming();
    UIPanel::OnDisappear();
    PanelInstance<PopupDartGame>::Clear(this);
}

void PopupDartGame::RegisterEvent() {
    DartBoard* board = DartBoard::Instance();
    if (!board) return;
    board->onStart.AddListener(this, &PopupDartGame::ShowPrepare);
    board->onGoodResult.AddListener(this, &PopupDartGame::ShowCompliment);
}

void PopupDartGame::UnregisterEvent() {
    DartBoard* board = DartBoard::Instance();
    if (!board) return;
    board->onStart.RemoveListener(this, &PopupDartGame::ShowPrepare);
    board->onGoodResult.RemoveListener(this, &PopupDartGame::ShowCompliment);
}

// ---- Turns ----

float PopupDartGame::BarWidth() const {
    return accuracyBarRect ? accuracyBarRect->rect().width : 0.0f;
}

void PopupDartGame::PlaceAlongBar(engine::RectTransform* rect, float x) {
    if (!rect) return;
    engine::Vector2 at = rect->anchoredPosition();
    at.x = x;
    rect->SetAnchoredPosition(at);
}

void PopupDartGame::SetControlsShown(bool shown) {
    for (engine::GameObject* control : {stopButton.get(), accuracyBar.get(), throwButton.get()})
        if (control) control->SetActive(shown);
}

void PopupDartGame::ShowPrepare(float accuracy) {
    PlaceAlongBar(exactRect.get(), accuracy * BarWidth());
    SetControlsShown(true);
    if (fill) fill->SetFillAmount(0);
    // Any earlier swing ends before the new one starts, so two routines never drive the bar
    // together. This must come before the flag is set: StopAiming clears _isAiming, and a routine
    // started with it false would leave its loop at once.
    StopAiming();
    _isAiming = true;
    _increaseValue = true;
    _aimingCrt = StartRoutine(Aiming());
}

engine::Routine PopupDartGame::Aiming() {
    // The curve is picked once and kept for the whole turn. It points into the curves vector,
    // which must not be resized while the swing runs. With no curves the power follows the
    // progress in a straight line.
    const engine::AnimationCurve* curve =
        curves.empty()
            ? nullptr
            : &curves[static_cast<std::size_t>(engine::Random::Range(0, int(curves.size())))];
    _period = engine::Random::Range(minProgressTime, maxProgressTime);
    _progress = 0;
    while (_isAiming) {
        co_await Yielders::EndOffFrame;
        // The flag may have been cleared during the wait, and a stopped swing must not send the
        // board another force.
        if (!_isAiming) break;
        const float dt = engine::Time::deltaTime();
        if (_increaseValue) {
            _progress += dt;
            // The overshoot is cut off, not carried into the way back. With a period of 2, a
            // progress of 1.95 and a frame of 0.1, the progress stops at 2 and the next such frame
            // brings it to 1.9.
            if (_progress >= _period) {
                _progress = _period;
                _increaseValue = false;
            }
        } else {
            _progress -= dt;
            if (_progress <= 0) {
                _progress = 0;
                _increaseValue = true;
            }
        }
        // A period of 0 gives progress 0 instead of a division by zero.
        const float t = _period > 0 ? _progress / _period : 0.0f;
        const float power = curve ? curve->Evaluate(t) : t;
        if (fill) fill->SetFillAmount(power);
        SetMarker(power);
        if (DartBoard* board = DartBoard::Instance()) board->UpdateForce(power);
    }
}

void PopupDartGame::StopAiming() {
    _isAiming = false;
    if (_aimingCrt) StopRoutine(_aimingCrt);
    _aimingCrt = {};
}

void PopupDartGame::SetMarker(float value) {
    PlaceAlongBar(marker.get(), value * BarWidth());
}

void PopupDartGame::Throw() {
    if (!_isAiming) return;  // the controls are on their way out
    SetControlsShown(false);
    StopAiming();
    // No power is passed here: the board has it from the swing's last UpdateForce, so the swing
    // must be stopped first.
    if (DartBoard* board = DartBoard::Instance()) board->Throw();
}

void PopupDartGame::ShowCompliment(bool isPerfect) {
    ComplimentText* prefab = nullptr;
    // A perfect result does not fall back on the basic compliments: without its own prefab nothing
    // is spawned.
    if (isPerfect) {
        prefab = perfectCompliment.get();
    } else if (!basicCompliments.empty()) {
        prefab = basicCompliments[static_cast<std::size_t>(
                                      engine::Random::Range(0, int(basicCompliments.size())))]
                     .get();
    }
    if (!prefab) return;
    engine::ObjectPool::Get().Spawn(prefab->gameObject(), complimentContainer.get());
}

void PopupDartGame::Close() {
    // A second close (the button pressed while the popup leaves) quits nothing twice.
    const bool showing = Instance() == this;
    // The check above has to be made before this call, because OnDisappear clears the instance
    // that it compares with.
    UIPanel::Close();
    if (!showing) return;
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(true);
    if (DartBoard* board = DartBoard::Instance()) board->QuitPlay();
    if (GUIManager::HasInstance()) GUIManager::Instance()->SetAppearanceIndicator(true);
}

// The swing's own state is left out, as ShowPrepare and Aiming set it anew each turn.
void PopupDartGame::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("stopButton", stopButton)("accuracyBar", accuracyBar)("throwButton", throwButton)(
        "fill", fill)("curves", curves)("minProgressTime", minProgressTime)(
        "maxProgressTime", maxProgressTime)("accuracyBarRect", accuracyBarRect)(
        "exactRect", exactRect)("marker", marker)("basicCompliments", basicCompliments)(
        "perfectCompliment", perfectCompliment)("complimentContainer", complimentContainer);
}

LUMORA_REGISTER_COMPONENT(game::PopupDartGame);
LUMORA_REGISTER_OPERATION(game::PopupDartGame, Throw);
LUMORA_REGISTER_OPERATION(game::PopupDartGame, Close);

}  // namespace game

// Base of every screen, popup and notice. A panel is made from its template the first time it
// is asked for and then kept: shown by GUIManager::NewPanel plus OnAppear, hidden by Close (at
// once, or when its out-animation ends). Each panel class follows one pattern: a static Show
// that asks the manager for the panel and calls its OnAppear, RegisterEvent/UnregisterEvent
// for its subscriptions, and Close from its own buttons or timers.
#pragma once

#include "engine/core/Ref.h"
#include "game/config/TypeSound.h"
#include "game/ui/UiPanelType.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Canvas;
}

namespace game {

class GUIManager;
class PanelAnim;

class UIPanel : public LMBehaviour {
public:
    engine::Ref<GUIManager> gui;
    // Cleared whenever the panel disappears.
    bool isInited = false;
    // The panel's own canvas: what its animations move.
    engine::Ref<engine::Canvas> root;
    TypeSound openSound = TypeSound::OpenPopup;
    TypeSound closeSound = TypeSound::ClosePopup;
    engine::Ref<PanelAnim> panelAnimator;

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    // In-animation, RegisterEvent, the open sound.
    virtual void OnAppear();
    // Out-animation, UnregisterEvent, the close sound; clears isInited.
    virtual void OnDisappear();
    // OnDisappear, Hide (unless an out-animation hides it at its end), the manager's Dismiss,
    // then the deferred popups.
    virtual void Close();
    virtual void Hide();
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

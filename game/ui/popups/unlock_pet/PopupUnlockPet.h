// Offers a pet for a rewarded ad ("UnlockPet"). The caller's callback runs once the ad has paid,
// then the popup closes; closing it without the ad runs nothing.
#pragma once

#include <functional>

#include "game/ui/UIPanel.h"

namespace game {

class PopupUnlockPet : public UIPanel {
public:
    using Callback = std::function<void()>;

    // The popup while it shows, else null.
    static PopupUnlockPet* Instance();
    static void Show(Callback onUnlock);

    UiPanelType GetId() const override { return UiPanelType::PopupUnlockPet; }
    bool HasCallback() const { return static_cast<bool>(_onUnlock); }
    // The unlock button: the rewarded ad, then the callback and the close. One ad at a time.
    void Unlock();

    void OnAppear() override;
    void OnDisappear() override;

private:
    Callback _onUnlock;
};

}  // namespace game

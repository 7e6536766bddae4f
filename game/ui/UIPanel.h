// Base of every screen, popup and notice.
#pragma once

#include "game/LMBehaviour.h"
#include "game/ui/UiPanelType.h"

namespace game {

class UIPanel : public LMBehaviour {
public:
    virtual UiPanelType GetId() const { return UiPanelType::None; }
    virtual void OnAppear() {}
    virtual void OnDisappear() {}
};

}  // namespace game

// Base of every screen, popup and notice.
#pragma once

#include "game/ui/UiPanelType.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class UIPanel : public LMBehaviour {
public:
    virtual UiPanelType GetId() const { return UiPanelType::None; }
    virtual void OnAppear() {}
    virtual void OnDisappear() {}
};

}  // namespace game

// Placed on a UI element a quest may point at (a shop shelf, a TV channel cell): hands the
// element to the pointer manager for the step that needs it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class QuestStepConfig;

class UIIndicatorHelper : public engine::Behaviour {
public:
    void ShowIndicator(QuestStepConfig* step);
    void HideIndicator(QuestStepConfig* step);
};

}  // namespace game

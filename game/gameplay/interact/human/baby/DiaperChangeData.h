// Where the baby's diaper change stands: the state machine's state and whether the baby lies on
// the changing table.
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

enum class BabyDiaperChangeState : int {
    None = 0,
    TakeoffDirtyDiaper = 1,
    Powder = 2,
    WearNewDiaper = 3
};
LUMORA_ENUM(BabyDiaperChangeState, None, TakeoffDirtyDiaper, Powder, WearNewDiaper)

class DiaperChangeData {
public:
    BabyDiaperChangeState CurrentState = BabyDiaperChangeState::None;
    bool IsInChangingTable = false;
};

}  // namespace game

// The base of the sister's activities.
#pragma once

#include "game/gameplay/interact/human/FamilyMemberController.h"
#include "game/gameplay/interact/human/sister/Sister.h"

namespace game {

class SisterInteractController : public FamilyMemberController<Sister, SisterAction> {
public:
    Sister* sister() const { return member(); }
};

}  // namespace game

// The base of the father's activities.
#pragma once

#include "game/gameplay/interact/human/FamilyMemberController.h"
#include "game/gameplay/interact/human/father/Father.h"

namespace game {

class FatherInteractController : public FamilyMemberController<Father, FatherAction> {
public:
    Father* father() const { return member(); }
};

}  // namespace game

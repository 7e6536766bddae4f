// What saved records and configuration assets announce to the running game. The event hub serves
// it and raises its matching events; without a hub nobody listens and none is made.
#pragma once

#include "game/data/Provider.h"

namespace game {

class SkinConfig;

class IRecordNotices {
public:
    // onChangeSkin.
    virtual void ChangeSkin(SkinConfig* skin) = 0;
    // onDiggingEnergyUpdate.
    virtual void DiggingEnergyUpdate() = 0;

    // The event hub of the current world while it has its instance; null otherwise.
    static IRecordNotices* Current() { return Provider<IRecordNotices>::Find(); }

protected:
    ~IRecordNotices() = default;
};

}  // namespace game

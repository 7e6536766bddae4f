// The shared interaction record as a level start sees it: something to empty, so a new level
// begins with nothing carried, focused or viewed. The record itself lives with the player.
#pragma once

namespace game {

class IInteractRecord {
public:
    virtual ~IInteractRecord() = default;
    virtual void Clear() = 0;
};

}  // namespace game

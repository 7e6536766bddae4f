// A character the level's spawner makes from a template: it runs its set-up with the level's
// family data once it is copied into the scene.
#pragma once

namespace game {

struct LevelNPCData;

class ILevelCharacter {
public:
    virtual ~ILevelCharacter() = default;
    virtual void InitForLevel(const LevelNPCData& npcData) = 0;
};

}  // namespace game

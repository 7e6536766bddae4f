// The owner of the run's saved tree and the only writer of money and stars (GameManager), as the
// ranks below the root managers reach it. It never makes a game manager: without one there is
// nothing to read or credit.
#pragma once

#include <string>

#include "game/data/Provider.h"

namespace game {

struct GameData;

class IGameDataOwner {
public:
    virtual GameData& Data() = 0;
    // Set once the saved tree is loaded and the start-up has run.
    virtual bool GameInited() const = 0;
    virtual void AddMoney(int value, const std::string& position, bool claimFx) = 0;
    virtual bool SpendMoney(int value, const std::string& position) = 0;
    virtual void AddStar(int value, const std::string& position) = 0;

    // The game manager of the current world while it has its instance; null otherwise.
    static IGameDataOwner* Current() { return Provider<IGameDataOwner>::Find(); }

protected:
    ~IGameDataOwner() = default;
};

}  // namespace game

// Chains the player's punches: a press after the hit moment of a running punch queues exactly
// one more, a press before it is lost. `onHit` runs at each hit moment.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class PlayerPunchHelper : public engine::Behaviour {
public:
    // Plays one punch: `onHit` at its hit moment, then `onEnd`, or `onCancel` instead of the end.
    using PunchPlayer = std::function<void(Callback onHit, Callback onEnd, Callback onCancel)>;

    engine::Slot<> onHit;

    void Punch();
    bool IsHitting() const { return _hitting; }

    // Who plays the punches; unset, the player's animation. Tests play them by hand.
    void SetPunchPlayer(PunchPlayer player) { _punchPlayer = std::move(player); }

    void OnEnable() override;
    // A punch running now is given up: its later calls change nothing.
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleHit(std::uint64_t punch);
    void HandleEnd(std::uint64_t punch);
    void HandleCancel(std::uint64_t punch);
    void ClearFlags();

    bool _hitting = false;
    bool _canBufferHit = false;
    bool _hasBufferHit = false;
    // Which punch is the running one: the calls of a given-up punch carry an older number.
    std::uint64_t _punch = 0;
    PunchPlayer _punchPlayer;
};

}  // namespace game

/*
 * Punch starts a numbered punch and hands its player three callbacks. HandleHit opens the window
 * for one queued press, HandleEnd starts the queued punch, and HandleCancel drops everything.
 */
#include "game/gameplay/misc/PlayerPunchHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/player/Player.h"

namespace game {

void PlayerPunchHelper::Punch() {
    if (!Player::HasInstance()) return;
    PlayerAnimation* animation = Player::Instance()->Animation();
    if (!_punchPlayer && !animation) return;
    if (_canBufferHit) {
        // The first press closes the window, so a second press in the same punch queues nothing
        // more.
        _canBufferHit = false;
        _hasBufferHit = true;
    }
    if (_hitting) return;
    _hitting = true;
    // A punch that ended with no press leaves the window open, so the step above sets this flag
    // for a fresh punch too; uncleared, that single press would punch twice.
    _hasBufferHit = false;
    const std::uint64_t punch = ++_punch;
    // The animation may call back after this helper is gone.
    engine::Ref<PlayerPunchHelper> self = this;
    Callback hit = [self, punch] {
        if (self) self->HandleHit(punch);
    };
    Callback end = [self, punch] {
        if (self) self->HandleEnd(punch);
    };
    Callback cancel = [self, punch] {
        if (self) self->HandleCancel(punch);
    };
    if (_punchPlayer)
        _punchPlayer(std::move(hit), std::move(end), std::move(cancel));
    else
        animation->Punch(std::move(hit), std::move(end), std::move(cancel));
}

void PlayerPunchHelper::HandleHit(std::uint64_t punch) {
    if (punch != _punch || !_hitting) return;
    onHit.Invoke();
    _canBufferHit = true;
}

void PlayerPunchHelper::HandleEnd(std::uint64_t punch) {
    if (punch != _punch || !_hitting) return;
    // Must come before Punch(), which returns early while _hitting is set.
    _hitting = false;
    if (_hasBufferHit) Punch();
}

void PlayerPunchHelper::HandleCancel(std::uint64_t punch) {
    // A cancelled punch never ends: left running, it would swallow every later press.
    if (punch != _punch || !_hitting) return;
    ClearFlags();
}

void PlayerPunchHelper::ClearFlags() {
    _hitting = false;
    _canBufferHit = false;
    _hasBufferHit = false;
    // Makes callbacks already handed out stale: if punch 3 is running, the number becomes 4 and a
    // late end carrying 3 is ignored.
    ++_punch;
}

void PlayerPunchHelper::OnEnable() {
    ClearFlags();
}

void PlayerPunchHelper::OnDisable() {
    ClearFlags();
}

void PlayerPunchHelper::Reflect(engine::Fields& f) {
    f("onHit", onHit);
}

LUMORA_REGISTER_COMPONENT(game::PlayerPunchHelper);
LUMORA_REGISTER_OPERATION(game::PlayerPunchHelper, Punch);

}  // namespace game

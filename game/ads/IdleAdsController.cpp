/*
 * Counts the seconds since the last input and, past maxIdleTime, asks for the idle countdown
 * through the event hub if an interstitial can start. Each frame resets the count on input, tests
 * it, then adds the frame's time.
 */
#include "game/ads/IdleAdsController.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/ads/AdCountDown.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ads/BreakAdsController.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/player/movement/PlayerMovementBase.h"
#include "game/utilities/LMInput.h"

namespace game {

bool IdleAdsController::PlayerActs() {
    // A touch that begins, rests or ends this frame: the player is there.
    if (LMInput::IsMouseDown() || LMInput::IsMouseHeld() || LMInput::IsMouseUp()) return true;
    // The lookup repeats on touch-free frames until a movement component is found; until then
    // walking reads as zero, while looking is still read.
    if (!_movement) _movement = engine::Object::FindObjectOfType<PlayerMovementBase>();
    const engine::Vector2 move = _movement ? _movement->ReadMove() : engine::Vector2(0, 0);
    return glm::length(move) > 0 || glm::length(PlayerMovementBase::ReadLook()) > 0;
}

void IdleAdsController::Update() {
    if (PlayerActs()) _idleTime = 0;

    if (_idleTime > maxIdleTime) {
        AdManager* ads = AdManager::HasInstance() ? AdManager::Instance() : nullptr;
        const BreakAdsController* breaks = ads ? ads->BreakAdsController() : nullptr;
        // A running countdown restarts the count, so an idle one is not requested on top of it.
        if (breaks && breaks->IsCountingDown()) {
            _idleTime = 0;
            return;
        }
        EventGlobalManager* events = Evm();
        if (ads && events && GameManager::EnableAds() &&
            ads->CanShowInterstitial(AdPlacement::Idle) && ads->IsInterstitialAdReady()) {
            events->OnCountDownInter.Invoke(AdCountDown::IdleAds);
            _idleTime = 0;
        } else {
            // Steps back instead of starting over: with 30 and 5 the count resumes at 25, so the
            // next try comes about five seconds later.
            _idleTime = maxIdleTime - kRetryDelay;
        }
    }
    _idleTime += engine::Time::deltaTime();
}

void IdleAdsController::Reflect(engine::Fields& f) {
    f("maxIdleTime", maxIdleTime);
}

LUMORA_REGISTER_COMPONENT(IdleAdsController);

}  // namespace game

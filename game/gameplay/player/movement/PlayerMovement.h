// Walking with its view handling: the body on a character controller, yaw on the body and pitch
// on the camera pivot, glides to seats and turns toward objects.
// (Contract for the other player parts; the movement owner fills in fields and bodies.)
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "game/gameplay/player/movement/VCamLocation.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PlayerMovement : public LMBehaviour {
public:
    bool CanRotate() const { return _canRotate; }
    // Turns body and view toward the point over 0.3 s (pitch within ±60 degrees), then calls
    // `onComplete`.
    void LookAt(const engine::Vector3& targetPosition, std::function<void()> onComplete = {});

protected:
    bool _canRotate = true;
};

}  // namespace game

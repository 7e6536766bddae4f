// Plays the player as a person would, through the controls she has: the joystick to walk, the
// look pad to turn, taps on the screen and the play screen's buttons, all queued through the
// injector. Each drive runs frames until it is done or its time is up, and answers in one line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

#include "app/headless/PlayButtons.h"

namespace engine {
class GameObject;
class InputInjector;
}  // namespace engine

namespace lumora {

struct DriveAnswer {
    bool ok = false;
    std::string text;
};

class PlayerDriver {
public:
    // Game time a walk may take before it is given up.
    static constexpr float kGotoSeconds = 40;
    // Game time a turn toward an object may take.
    static constexpr float kAimSeconds = 3;
    // Frames let run after a tap or a button, so the hand animation and turns have landed.
    static constexpr long long kSettleFrames = 30;

    using RunFrames = std::function<long long(long long)>;

    PlayerDriver(engine::InputInjector& input, RunFrames runFrames);

    // Walks along the navigation mesh up close to the object (within reach where she cannot),
    // steps round it when another thing hides it, then turns to it.
    DriveAnswer Goto(engine::GameObject& target);
    // Turns the view until the object is focused, or says why it is not.
    DriveAnswer Aim(engine::GameObject& target);
    // A tap at the object's point on the screen, or at the centre when `target` is null.
    DriveAnswer Tap(engine::GameObject* target);
    DriveAnswer Press(const PlayButton& button);

    // What the hands hold and what the eyes rest on, from the shared interaction record.
    static DriveAnswer Carrying();
    static DriveAnswer Focus();

private:
    bool RunFrame();
    // The corners of a walk to the point.
    std::vector<engine::Vector3> CornersTo(const engine::Vector3& goal) const;
    // Walks the corners until `arrived` says so; empty, or why she stopped.
    std::string Walk(const std::vector<engine::Vector3>& corners,
                     const std::function<bool()>& arrived);
    // Whether the gaze from the point meets the object before anything else.
    bool Sees(const engine::Vector3& from, const engine::Vector3& goal,
              engine::GameObject& target) const;
    // The nearest floor point round the object from which it is seen, if any.
    std::optional<engine::Vector3> ClearSpot(engine::GameObject& target,
                                             const engine::Vector3& goal) const;
    DriveAnswer TurnTo(engine::GameObject& target, bool mustFocus);

    engine::InputInjector& input_;
    RunFrames runFrames_;
};

}  // namespace lumora

// The mother's full-body preview model of the livestream corner: it wears her saved outfit,
// dressed again each time it shows, and strikes numbered poses.
#pragma once

#include <map>

#include "engine/animation/ClipCue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class CharacterSkinController;

class MotherPreview : public engine::Behaviour {
public:
    // The model's own outfit component when none is authored.
    engine::Ref<CharacterSkinController> skinController;
    // The model's own player when none is authored.
    engine::Ref<engine::ClipPlayer> animPlayer;
    std::map<int, engine::ClipCue> poseAnims;

    int PoseCount() const { return static_cast<int>(poseAnims.size()); }
    // The pose shown last; -1 before any.
    int CurrentPose() const { return _currentPose; }
    // Plays the pose's clip; an index without one leaves the current pose playing.
    void ChangePose(int index);

    void Awake() override;
    void OnEnable() override;
    void Reflect(engine::Fields& f) override;

private:
    int _currentPose = -1;
};

}  // namespace game

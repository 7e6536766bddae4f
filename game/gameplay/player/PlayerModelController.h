// Poses and shows the first-person hands: blends the hands' root between its authored poses,
// hides the visible model for activities with their own camera, and takes the hands out of the
// first-person layer (in the pool) and back.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DartArrowSkin;

class PlayerModelController : public engine::Behaviour {
public:
    static constexpr float kBlendTime = 0.2f;

    engine::Ref<engine::Transform> handTrans;
    // Local positions and Euler angles (degrees) of the hands' root.
    engine::Vector3 handDefaultPos{0, 0, 0};
    engine::Vector3 handDefaultRot{0, 0, 0};
    engine::Vector3 handPianoPos{0, 0, 0};
    engine::Vector3 handPianoRot{0, 0, 0};
    engine::Vector3 handDartThrowPos{0, 0, 0};
    engine::Ref<engine::GameObject> handModel;
    // The dart shown in the hand.
    engine::Ref<DartArrowSkin> dartOnHand;

    void ShowHandModel();
    void HideHandModel();
    void BlendHandDefault();
    void BlendHandPiano();
    // The throwing pose has no rotation of its own: it keeps the piano one.
    void BlendHandThrowingDart();
    // The hands leave the first-person layer, and return to the layers they had.
    // Draws the dart's skin (its index into `dartSkin`), then shows or hides the dart.
    void ToggleDartOnHand(bool isVisible, int& dartSkin);
    void SetLayerHandDefault();
    void ResetLayerHandFPV();

    void Reflect(engine::Fields& f) override;

private:
    void BlendHand(const engine::Vector3& position, const engine::Vector3& euler);
};

}  // namespace game

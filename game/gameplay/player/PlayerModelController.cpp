/*
 * Controls the first-person hands in three separate ways: the pose of handTrans, the visibility of
 * handModel and the layer of the hands' objects. All poses go through BlendHand, so a new pose
 * replaces one still in progress. The two layer calls form a pair, with LayerManager and not this
 * class keeping the layers to return to. A method whose reference is unset does nothing.
 */
#include "game/gameplay/player/PlayerModelController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Layer.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartArrowSkin.h"
#include "game/gameplay/player/LayerManager.h"

namespace game {

void PlayerModelController::ShowHandModel() {
    if (handModel) handModel->SetActive(true);
}

void PlayerModelController::HideHandModel() {
    if (handModel) handModel->SetActive(false);
}

void PlayerModelController::BlendHand(const engine::Vector3& position,
                                      const engine::Vector3& euler) {
    if (!handTrans) return;
    // Without this, a blend still running would pull the same transform towards its old pose. It
    // stops every tween on the transform, including those started elsewhere.
    engine::Tweens::KillTweensOf(handTrans.get());
    engine::TransformTweens::LocalMove(handTrans.get(), position, kBlendTime);
    engine::TransformTweens::LocalRotate(handTrans.get(), euler, kBlendTime);
}

void PlayerModelController::BlendHandDefault() {
    BlendHand(handDefaultPos, handDefaultRot);
}

void PlayerModelController::BlendHandPiano() {
    BlendHand(handPianoPos, handPianoRot);
}

void PlayerModelController::BlendHandThrowingDart() {
    BlendHand(handDartThrowPos, handPianoRot);
}

// The skin is drawn on hiding as well, so each call can change dartSkin. With no dart set,
// dartSkin keeps the caller's value, so callers should initialise it.
void PlayerModelController::ToggleDartOnHand(bool isVisible, int& dartSkin) {
    if (!dartOnHand) return;
    // Set before the dart is activated, so it does not appear in its former skin first.
    dartOnHand->SetRandomSkin(dartSkin);
    dartOnHand->gameObject()->SetActive(isVisible);
}

void PlayerModelController::SetLayerHandDefault() {
    if (!handTrans) return;
    if (LayerManager* layers = LayerManager::Instance())
        layers->SetLayer(handTrans->gameObject(), Layer::Default());
}

// Meant to follow SetLayerHandDefault, and acts on the same object, the one that holds handTrans.
void PlayerModelController::ResetLayerHandFPV() {
    if (!handTrans) return;
    if (LayerManager* layers = LayerManager::Instance())
        layers->ResetLayer(handTrans->gameObject());
}

void PlayerModelController::Reflect(engine::Fields& f) {
    f("handTrans", handTrans)("handDefaultPos", handDefaultPos)("handDefaultRot", handDefaultRot)(
        "handPianoPos", handPianoPos)("handPianoRot", handPianoRot)(
        "handDartThrowPos", handDartThrowPos)("handModel", handModel)("dartOnHand", dartOnHand);
}

LUMORA_REGISTER_COMPONENT(PlayerModelController);
LUMORA_REGISTER_OPERATION(PlayerModelController, ShowHandModel);
LUMORA_REGISTER_OPERATION(PlayerModelController, HideHandModel);
LUMORA_REGISTER_OPERATION(PlayerModelController, BlendHandDefault);
LUMORA_REGISTER_OPERATION(PlayerModelController, BlendHandPiano);
LUMORA_REGISTER_OPERATION(PlayerModelController, BlendHandThrowingDart);
LUMORA_REGISTER_OPERATION(PlayerModelController, SetLayerHandDefault);
LUMORA_REGISTER_OPERATION(PlayerModelController, ResetLayerHandFPV);

}  // namespace game

/*
 * Fills its empty references from its own object in Awake, then runs the outfit's Init on every
 * enable. Poses are independent of that and start only through ChangePose.
 */
#include "game/gameplay/character_preview/MotherPreview.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"

namespace game {

void MotherPreview::Awake() {
    if (!animPlayer) animPlayer = GetComponent<engine::ClipPlayer>();
    if (!skinController) skinController = GetComponent<CharacterSkinController>();
}

void MotherPreview::OnEnable() {
    if (skinController) skinController->Init();
}

void MotherPreview::ChangePose(int index) {
    // A lookup with find adds no entry for an unknown index, so PoseCount stays the number of
    // authored poses.
    const auto pose = poseAnims.find(index);
    if (pose == poseAnims.end()) return;
    _currentPose = index;
    if (animPlayer && pose->second.get()) animPlayer->Play(pose->second);
}

void MotherPreview::Reflect(engine::Fields& f) {
    f("skinController", skinController)("animPlayer", animPlayer)("poseAnims", poseAnims);
}

LUMORA_REGISTER_COMPONENT(MotherPreview);
LUMORA_REGISTER_OPERATION(MotherPreview, ChangePose);

}  // namespace game

/*
 * Switches the game into a dressing view and back through static calls that keep no state of their
 * own. OpenWardrobe runs StartChange and then shows the popup, but it does not call
 * CompleteChange; whoever opens the wardrobe has to arrange that, for example through onClosed.
 * Until then the hand model stays hidden and interaction stays off.
 */
#include "game/gameplay/interact/human/ChangeClothesHelper.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/CamController.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/gameplay/player/movement/VCamLocation.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

namespace game {

void ChangeClothesHelper::StartChange(engine::VirtualCamera* camera, InteractData* data) {
    if (CamController* cams = CamController::Instance()) cams->SetVCamActive(camera);
    Player* player = InteractData::PlayerOrScenePlayer(data);
    if (!player) return;
    if (PlayerModelController* model = player->ModelController()) model->HideHandModel();
    if (PlayerInteract* interact = player->Interact()) interact->SetCanInteract(false);
}

void ChangeClothesHelper::CompleteChange(InteractData* data) {
    // Held as a Ref because restore can run after this call has returned; it tests the player
    // again before touching it.
    engine::Ref<Player> player(InteractData::PlayerOrScenePlayer(data));
    if (player && player->Movement())
        player->Movement()->ChangeCamLocation(VCamLocation::Default, kCamBackTime, false);
    auto restore = [player] {
        if (!player) return;
        if (PlayerModelController* model = player->ModelController()) model->ShowHandModel();
        if (PlayerInteract* interact = player->Interact()) interact->SetCanInteract(true);
    };
    if (CamController* cams = CamController::Instance()) {
        cams->SetActivePlayerVCamWithCallBack(restore, kViewChangeTime);
    } else {
        // With no camera controller no callback would come, so the hands and interaction are given
        // back at once.
        restore();
    }
}

bool ChangeClothesHelper::OpenWardrobe(engine::VirtualCamera* camera, InteractData* data,
                                       CharacterId who, std::function<void()> onClosed) {
    // Tested before StartChange: a refusal after it would leave the hands hidden for a popup that
    // never opened.
    if (PopupChangeClothes::Instance()) return false;
    StartChange(camera, data);
    PopupChangeClothes::Show(std::move(onClosed), who);
    return true;
}

LUMORA_REGISTER_COMPONENT(ChangeClothesHelper);

}  // namespace game

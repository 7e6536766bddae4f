/*
 * Ties a running situation to one picture frame's onClean event. Starting subscribes and then
 * tells the frame; completing or timing out unsubscribes before the base class frees the place, so
 * a later cleaning cannot complete a situation that has ended. Without a frame it still starts and
 * can end only by its time-out or a direct call.
 */
#include "game/gameplay/situation/CleanPictureFrameSituation.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/misc/PictureFrame.h"

namespace game {

void CleanPictureFrameSituation::OnStart() {
    SituationItemBase::OnStart();
    if (!pictureFrame) return;
    pictureFrame->onClean.AddOnce(this, &CleanPictureFrameSituation::OnComplete);
    // Called after subscribing, so a clean raised from inside this call is still heard.
    pictureFrame->OnStartSituation();
}

void CleanPictureFrameSituation::OnComplete() {
    StopListening();
    SituationItemBase::OnComplete();
}

void CleanPictureFrameSituation::OnTimeOut() {
    StopListening();
    SituationItemBase::OnTimeOut();
    if (pictureFrame) pictureFrame->ClearSituation();
}

void CleanPictureFrameSituation::StopListening() {
    if (pictureFrame) pictureFrame->onClean.Remove(this, &CleanPictureFrameSituation::OnComplete);
}

void CleanPictureFrameSituation::Reflect(engine::Fields& f) {
    SituationItemBase::Reflect(f);
    f("pictureFrame", pictureFrame);
}

LUMORA_REGISTER_COMPONENT(game::CleanPictureFrameSituation);
LUMORA_REGISTER_OPERATION(game::CleanPictureFrameSituation, OnComplete);
LUMORA_REGISTER_OPERATION(game::CleanPictureFrameSituation, OnTimeOut);

}  // namespace game

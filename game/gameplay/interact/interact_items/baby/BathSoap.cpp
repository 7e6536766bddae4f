/*
 * Soaps the baby through a timed coroutine that OnHandInteract starts while the item is in hand.
 * The soap is given at once; the wait only delays the return home. Unpick cancels the routine,
 * which stops that return but takes no soap back.
 */
#include "game/gameplay/interact/interact_items/baby/BathSoap.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/Yielders.h"

namespace game {

void BathSoap::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickBathSoapStep) pickBathSoapStep->Done();
}

void BathSoap::Unpick() {
    BasePickableItem::Unpick();
    if (pickBathSoapStep) pickBathSoapStep->ResetStep();
    if (_soapingCrt) StopRoutine(_soapingCrt);
    _soapingCrt = {};
    _isSoaping = false;
}

void BathSoap::OnHandInteract(ICanBath* canBathItem, InteractData* interactData) {
    // The flag stays set for the whole wait, so repeated use cannot add soap again.
    if (!IsInHand() || _isSoaping || !canBathItem) return;
    _soapingCrt = StartRoutine(Soaping(canBathItem, interactData));
}

engine::Routine BathSoap::Soaping(ICanBath* canBathItem, InteractData* interactData) {
    _isSoaping = true;
    if (PlayerAnimation* animation = care_hand::Animation(interactData)) animation->Soap();
    canBathItem->GetSoap(kSoapAmount);
    co_await Yielders::Get(soapingDuration);
    _isSoaping = false;
    // Cleared before ReturnHome, so an Unpick caused by the release finds no handle and does not
    // stop this routine from inside.
    _soapingCrt = {};
    care_hand::ReturnHome(interactData, autoComebackRoot.get());
}

void BathSoap::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("soapingDuration", soapingDuration)("pickBathSoapStep", pickBathSoapStep)("autoComebackRoot",
                                                                                autoComebackRoot);
}

LUMORA_REGISTER_COMPONENT(BathSoap);

}  // namespace game

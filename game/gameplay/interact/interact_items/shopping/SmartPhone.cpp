/*
 * Links picking up the phone to the shop popup, and the popup's closing to putting the phone down.
 * Pick hands the popup a callback that leads through HandleCloseShop to the PutDown routine, which
 * releases the phone and sends it to its root.
 */
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"

namespace game {

void SmartPhone::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickUpPhoneStep) pickUpPhoneStep->Done();
    // The popup can outlive the phone; the callback checks this reference, so a close after the
    // phone is gone does nothing.
    engine::Ref<SmartPhone> self(this);
    PopupOnlineShopping::Show([self] {
        if (self) self->HandleCloseShop();
    });
}

void SmartPhone::Unpick() {
    BasePickableItem::Unpick();
    if (pickUpPhoneStep) pickUpPhoneStep->ResetStep();
}

void SmartPhone::HandleCloseShop() {
    StartRoutine(PutDown());
}

engine::Routine SmartPhone::PutDown() {
    co_await engine::EndOfFrame{};
    PlayerInteract* interact = Player::HasInstance() ? Player::Instance()->Interact() : nullptr;
    // If the phone has already left the hand, whatever she holds now is not released.
    if (interact && IsInHand()) interact->ForceReleaseOnHandItem(false);
    if (!autoComeBackRoot) co_return;
    // The release dropped it; it rests at home instead of falling from there.
    if (PhysicAgent()) PhysicAgent()->SetKinematic(true);
    autoComeBackRoot->ComeBackRoot();
}

void SmartPhone::Reflect(engine::Fields& f) {
    // The base fields go first; without this call they would be missing here.
    BasePickableItem::Reflect(f);
    f("autoComeBackRoot", autoComeBackRoot)("pickUpPhoneStep", pickUpPhoneStep);
}

LUMORA_REGISTER_COMPONENT(game::SmartPhone);
LUMORA_REGISTER_OPERATION(game::SmartPhone, HandleCloseShop);

}  // namespace game

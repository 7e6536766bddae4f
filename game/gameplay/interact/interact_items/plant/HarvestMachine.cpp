/*
 * Sells harvested products through a machine the player carries. A product in her hand is thrown
 * in by Interact and paid when its jump ends. A product on a plant is passed to Harvest while the
 * machine is on, joins the sucking list, is drawn to the collect point by Update and is paid in
 * FinishSuck. Both ways end in the product's own GetHarvested, which supplies the price. Update
 * also times the change from the starting sound to the loop.
 */
#include "game/gameplay/interact/interact_items/plant/HarvestMachine.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

// Searches upwards because the object handed in may be a child of the product, such as the part
// holding its collider.
IHarvestable* HarvestableOf(engine::GameObject* object) {
    return object ? object->GetComponentInParent<IHarvestable>(true) : nullptr;
}

void PayOut(int price, bool claimFx) {
    if (GameManager::HasInstance())
        GameManager::Instance()->AddMoney(price, HarvestMachine::kPlacement, claimFx);
}

}  // namespace

void HarvestMachine::Start() {
    SetLook(false);
}

void HarvestMachine::SetLook(bool action) {
    if (idleTubeObj) idleTubeObj->SetActive(!action);
    if (actionTubeObj) actionTubeObj->SetActive(action);
}

// The caller's data wins; otherwise the scene player's is used, and the result is null without a
// player.
InteractData* HarvestMachine::Data(InteractData* given) const {
    if (given) return given;
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    return interact ? interact->InteractData() : nullptr;
}

void HarvestMachine::Interact(InteractData* interactData) {
    InteractData* data = Data(interactData);
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    // The cast also gives null for an empty hand, so anything but a carried product falls through
    // to the ordinary pickup behaviour.
    auto* harvestable = dynamic_cast<IHarvestable*>(carried);
    if (!harvestable) {
        BasePickableItem::Interact(interactData);
        return;
    }
    engine::GameObject* object = carried->Context();
    Player* player = data->Player();
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (player && player->Interact()) player->Interact()->ForceReleaseOnHandItem(false);
    AudioAssistant::Shot(TypeSound::ThrowItem);
    engine::Ref<engine::GameObject> product(object);
    engine::Ref<HarvestMachine> self(this);
    engine::TransformTweens::Jump(object->transform(), transform()->position(), insertPower, 1,
                                  kInsertTime)
        .OnCompleted([product, self] {
            // Nothing is paid if the product vanished during the jump. If only the machine
            // vanished, the money is still paid and just onHarvested is skipped.
            if (!product) return;
            if (auto* h = HarvestableOf(product.get())) {
                h->GetHarvested([self](int price) {
                    PayOut(price, true);
                    AudioAssistant::Shot(TypeSound::EarnMoney);
                    if (self) self->onHarvested.Invoke();
                });
            }
        });
}

void HarvestMachine::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    SetLook(true);
}

void HarvestMachine::Unpick() {
    BasePickableItem::Unpick();
    // Runs even if the machine was already off, so onTurnOff can be raised without a TurnOn before
    // it.
    TurnOff();
    SetLook(false);
}

void HarvestMachine::Toggle() {
    if (_isActive)
        TurnOff();
    else
        TurnOn();
}

void HarvestMachine::TurnOn() {
    _isActive = true;
    if (beginSound && !beginSound->IsPlaying()) beginSound->Play();
    engine::AudioSource* source = beginSound ? beginSound->Source() : nullptr;
    engine::AudioClip* clip = source ? source->clip() : nullptr;
    // Seconds until the loop takes over. A 1.5 second clip delays it by that long; with no clip, 0
    // lets the loop start on the next update that has time to count.
    _loopIn = clip ? clip->length() : 0;
    onTurnOn.Invoke();
}

void HarvestMachine::TurnOff() {
    _isActive = false;
    if (beginSound) beginSound->Stop();
    if (loopSound) loopSound->Stop();
    // A negative value means no loop is due, so switching off during the starting sound also
    // cancels the loop that would have followed.
    _loopIn = -1;
    onTurnOff.Invoke();
}

void HarvestMachine::Harvest(engine::GameObject* target) {
    if (!_isActive || !target) return;
    IHarvestable* harvestable = HarvestableOf(target);
    auto* suckable = dynamic_cast<ISuckable*>(harvestable);
    // One test covers a target that is no product and one that cannot be sucked. The busy flag
    // keeps a product from entering the list, and being paid, twice.
    if (!suckable || suckable->IsGettingSucked()) return;
    suckable->GetSucked();
    onSuck.Invoke();
    // The huge starting distance keeps a new entry from counting as collected before Update has
    // measured it once.
    _sucking.push_back({suckable->Context(), 1e30f});
}

void HarvestMachine::Update() {
    const float dt = engine::Time::deltaTime();
    if (_loopIn >= 0) {
        // Crossing below zero starts the loop once, since the negative remainder fails the outer
        // test from then on.
        _loopIn -= dt;
        if (_loopIn < 0 && loopSound) loopSound->Play();
    }
    // Whether the machine is on is not asked here: products already on their way still arrive and
    // are paid after it is switched off.
    if (_sucking.empty() || !collectPoint) return;
    const engine::Vector3 target = collectPoint->position();
    // Payment waits until the loop is over, because its listeners could call Harvest, and growing
    // the list would invalidate the iteration.
    std::vector<engine::Ref<engine::GameObject>> done;
    for (Sucking& s : _sucking) {
        if (!s.object) continue;
        // In by the last frame's measure: it stops here and is paid. One measured in only now
        // still makes this frame's step and is paid on the next.
        if (s.lastSqr <= kCollectedSqr) {
            done.push_back(s.object);
            s.object = nullptr;
            continue;
        }
        engine::Transform* t = s.object->transform();
        const engine::Vector3 offset = target - t->position();
        s.lastSqr = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // The step is a share of the remaining distance, so products slow down as they near the
        // point. At speed 5 and a 0.02 second frame it is 0.1, and 2 units shrink to 1.8. The cap
        // of 1 stops a long frame from overshooting.
        const float step = std::clamp(suckSpeed * dt, 0.0f, 1.0f);
        t->SetPosition(t->position() + offset * step);
    }
    // Removes the entries just collected together with those whose object was destroyed on the
    // way.
    std::erase_if(_sucking, [](const Sucking& s) { return !s.object; });
    // Tested again because paying for one product may have destroyed another in this batch.
    for (auto& object : done)
        if (object) FinishSuck(object.get());
}

void HarvestMachine::FinishSuck(engine::GameObject* object) {
    IHarvestable* harvestable = HarvestableOf(object);
    if (auto* suckable = dynamic_cast<ISuckable*>(harvestable)) suckable->CompleteGetSucked();
    if (!harvestable) return;
    harvestable->GetHarvested([this](int price) {
        // Paid without the claim effect; the fading notice shows the amount instead, unlike a
        // thrown-in product.
        PayOut(price, false);
        if (EventGlobalManager::HasInstance())
            EventGlobalManager::Instance()->OnShowEarnMoneyFadeNoti.Invoke(price);
        onHarvested.Invoke();
    });
}

void HarvestMachine::ForwardCheckShowVegetable(const std::function<void(bool)>& answer) {
    InteractData* data = Data(nullptr);
    // An empty hand, a missing player and an item that is no product all answer false.
    const bool carrying = data && dynamic_cast<IHarvestable*>(data->CarryingItem());
    if (answer) answer(carrying);
}

void HarvestMachine::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("beginSound", beginSound)("loopSound", loopSound)("idleTubeObj", idleTubeObj);
    f("actionTubeObj", actionTubeObj)("collectPoint", collectPoint)("suckSpeed", suckSpeed);
    f("insertPower", insertPower)("onTurnOn", onTurnOn)("onTurnOff", onTurnOff)("onSuck", onSuck);
    f("onHarvested", onHarvested);
}

LUMORA_REGISTER_COMPONENT(HarvestMachine);
LUMORA_REGISTER_OPERATION(HarvestMachine, Harvest);
LUMORA_REGISTER_OPERATION(HarvestMachine, ForwardCheckShowVegetable);

}  // namespace game

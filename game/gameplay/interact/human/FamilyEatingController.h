// Breakfast, the same for the father and the sister: the member waits at the table with the
// phone (and the bubble of the dish a quest asks for) until the player serves a dish, eats it for
// 30 s and gets up. `Base` is the member's activity base; a quest's breakfast without a dish
// raises `onStartEating` only when `kPlainStartRaisesEvent`.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/data/CharacterId.h"
#include "game/gameplay/interact/human/BubbleType.h"
#include "game/gameplay/interact/human/FamilyMealSupport.h"
#include "game/utilities/Yielders.h"

namespace game {

template <class Base, CharacterId kWho, bool kPlainStartRaisesEvent>
class FamilyEatingController : public Base {
public:
    static constexpr float kEatingSeconds = 30;

    engine::Ref<engine::GameObject> fork;
    engine::Ref<engine::GameObject> phone;
    engine::Slot<> onStartEating;
    engine::Ref<engine::Transform> bubblePoint;

    void Init() override {
        Base::Init();
        family_meal::ShowProp(fork, false);
        family_meal::ShowProp(phone, false);
    }
    void OnStartAction() override {
        Base::OnStartAction();
        this->StartInPlaceOrWalk();
    }
    void OnCancelAction() override {
        Base::OnCancelAction();
        this->StopRoutineOf(_eatingCrt);
        family_meal::ShowProp(fork, false);
        family_meal::ShowProp(phone, false);
        family_meal::ClearDish(kWho);
    }
    void OnDoneAction() override {
        Base::OnDoneAction();
        family_meal::ShowProp(phone, false);
        family_meal::ClearDish(kWho);
    }

    // Quest hooks: the dish the member asks for while waiting.
    void SetBubbleEgg() { _bubbleType = BubbleType::Egg; }
    void SetBubbleSpaghetti() { _bubbleType = BubbleType::Spaghetti; }
    // The served dish goes on the member's plates and is eaten.
    void StartEating(DishConfig* dish) {
        family_meal::SetUpDish(kWho, dish);
        BeginEating();
        onStartEating.Invoke();
    }
    // A quest's breakfast without a dish: no plate.
    void StartEating() {
        BeginEating();
        if constexpr (kPlainStartRaisesEvent) onStartEating.Invoke();
    }
    bool IsEating() const { return static_cast<bool>(_eatingCrt); }
    BubbleType RequestedBubble() const { return _bubbleType; }

    void Reflect(engine::Fields& f) override {
        Base::Reflect(f);
        f("fork", fork)("phone", phone)("onStartEating", onStartEating)("bubblePoint", bubblePoint);
    }

protected:
    void PerformInstant() override {
        if (auto* m = this->member(); m && m->Animation) m->Animation->SitPhoneIdle();
        family_meal::ShowProp(phone, true);
        this->SetActiveInteractableCollider(true);
        if (_bubbleType != BubbleType::None) this->ShowBubbleAt(bubblePoint.get(), _bubbleType);
    }

private:
    void BeginEating() {
        this->SetActiveInteractableCollider(false);
        if (auto* m = this->member(); m && m->Animation) m->Animation->Eating();
        family_meal::ShowProp(fork, true);
        family_meal::ShowProp(phone, false);
        this->StopRoutineOf(_eatingCrt);
        _eatingCrt = this->StartRoutine(Eating());
    }
    engine::Routine Eating() {
        _bubbleType = BubbleType::None;
        this->HideBubble();
        co_await Yielders::Get(kEatingSeconds);
        _eatingCrt = {};
        family_meal::ShowProp(fork, false);
        this->GetUpFromPoint();
        OnDoneAction();
    }

    engine::RoutineHandle _eatingCrt;
    BubbleType _bubbleType = BubbleType::None;
};

}  // namespace game

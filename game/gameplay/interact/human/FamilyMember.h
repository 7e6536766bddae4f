// What the father and the sister share: their activities by action, the ones picked at random,
// and the activity now running.
#pragma once

#include <iterator>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/gameplay/interact/human/NPCBaseInteractController.h"

namespace game {

template <class Action>
class FamilyMember : public BaseNPC {
public:
    using Controllers = SerializedDictionary<Action, engine::Ref<NPCBaseInteractController>>;

    // Every activity the character can perform.
    Controllers interactActionControllers;
    // The activities ChooseActivity picks from.
    Controllers randomActivities;

    Action CurrentBehaviorAction() const { return currentBehaviorAction_; }
    NPCBaseInteractController* CurrentActionController() const {
        return currentActionController_.get();
    }

    // Records the action; its controller becomes the current one when it has one (otherwise
    // the previous controller stays).
    void SetInteractAction(Action action) {
        currentBehaviorAction_ = action;
        if (const auto* controller = interactActionControllers.Find(action))
            currentActionController_ = *controller;
    }
    // Cancels the running controller; the recorded action stays, so starting the same
    // activity again runs it in place.
    void CheckCancelCurrentAction() {
        NPCBaseInteractController* current = currentActionController_.get();
        if (!current) return;
        currentActionController_ = nullptr;
        current->OnCancelAction();
    }
    void ClearInteraction() {
        currentActionController_ = nullptr;
        currentBehaviorAction_ = Action::None;
    }

    void ChooseActivity() override {
        DisableGraphBehavior();
        if (randomActivities.empty()) return;
        const int n = engine::Random::Range(0, static_cast<int>(randomActivities.size()));
        auto it = randomActivities.begin();
        std::advance(it, n);
        if (NPCBaseInteractController* controller = it->second.get()) controller->OnStartAction();
    }

    std::string CurrentActivityName() const override {
        return std::string(engine::NameOf(currentBehaviorAction_));
    }

    void Reflect(engine::Fields& f) override {
        BaseNPC::Reflect(f);
        f("interactActionControllers", interactActionControllers);
        f("randomActivities", randomActivities);
    }

private:
    Action currentBehaviorAction_ = Action::None;
    engine::Ref<NPCBaseInteractController> currentActionController_;
};

}  // namespace game

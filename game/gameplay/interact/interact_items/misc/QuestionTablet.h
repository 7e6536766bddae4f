// The sister's exercise tablet. Locked until the teaching quest starts; then the player takes it
// up once and, a second later, the teaching popup opens. Break ads wait during that second, and
// the heads-up display stays hidden until the popup closes. It cannot be thrown: the popup's end
// takes it from her hand and sends it home.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class AutoComeBackRoot;

class QuestionTablet : public BasePickableItem {
public:
    static constexpr float kOpenDelay = 1;

    engine::AssetRef<QuestStepConfig> pickTabletStep;

    game::AutoComeBackRoot* AutoComeBackRoot() const { return _autoComeBackRoot.get(); }
    void SetAutoComeBackRoot(game::AutoComeBackRoot* value);
    bool CanCheckExercise() const { return _canCheckExercise; }
    // Taken up, waiting for the popup to open.
    bool IsOpening() const { return _openDelay.alive(); }

    bool IsCanThrow() override { return false; }
    // The base answer while the quest lets her check the exercise (not again while it opens).
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    // Bound to the teaching quest's start event.
    void OnQuestStart();
    // Out of her hands (when it is in them) and back to its home place, where it rests.
    void ReturnHome(InteractData* interactData);

    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void OpenTeaching();
    // Without a popup nothing would close it: the display comes back and the tablet goes home.
    void GiveBack();

    engine::Ref<game::AutoComeBackRoot> _autoComeBackRoot;
    bool _canCheckExercise = false;
    engine::Tween _openDelay;
    InteractData* _interactData = nullptr;  // assets live as long as the world
};

}  // namespace game

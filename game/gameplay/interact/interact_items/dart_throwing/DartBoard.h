// The dart board's mini-game. Interacting walks the player up to the stand point and opens the
// dart popup, whose power bar sets the force, throws and quits. Each turn draws the perfect bar
// position r and sets the base force so that a bar stopped at r throws exactly `exactForce`. A
// dart that lands near the centre is announced as perfect or good.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/SingletonDestroy.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class InteractSoundBase;
class Player;
class ProjectileThrow;
class QuestStepConfig;

class DartBoard : public SingletonDestroy<DartBoard>, public IInteractable {
public:
    static constexpr float kWalkTime = 0.35f;
    // From the throw clip's start to the dart leaving the hand.
    static constexpr float kReleaseDelay = 0.35f;
    // From the throw to the next aim.
    static constexpr float kNextTurnDelay = 1.5f;

    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Transform> standPoint;
    float perfectDistance = 0.01f;
    float goodDistance = 0.05f;
    // The preview object.
    engine::Ref<engine::GameObject> trajectory;
    engine::Ref<ProjectileThrow> projectileThrow;
    engine::Ref<engine::ParticleSystem> perfectEffect;
    engine::Ref<InteractSoundBase> perfectSound;
    float minAccuracyPos = 0.2f;
    float maxAccuracyPos = 0.8f;
    float exactForce = 8.6f;
    engine::AssetRef<QuestStepConfig> goToDartStep;
    engine::AssetRef<QuestStepConfig> throwDartsStep;
    // A turn starts: the perfect bar position.
    engine::Slot<float> onStart;
    // A dart landed near the centre: true perfect, false good.
    engine::Slot<bool> onGoodResult;

    // The board of the scene, or null when it has none (never made on demand).
    static DartBoard* Instance();

    bool IsMiniGameStarted() const { return _miniGameStarted; }
    int ThrowCount() const { return _throwCount; }
    int DartSkinIndex() const { return _dartSkinIndex; }
    bool IsThrowing() const;

    // Empty hands and no game running.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // The popup's calls.
    void UpdateForce(float sliderValue);
    void Throw();
    void QuitPlay();
    // Perfect below perfectDistance, good below goodDistance, else nothing.
    void CheckResult(float distance);
    // A turn: r, the base force, onStart, the preview, the aim and a dart in the hand.
    void StartGame();

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine ThrowRoutine();
    Player* ThePlayer() const;
    void SetPreviewShown(bool shown);
    void SetDartOnHand(bool shown);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    engine::RoutineHandle _throwCrt;
    bool _miniGameStarted = false;
    int _dartSkinIndex = 0;
    int _throwCount = 0;
};

}  // namespace game

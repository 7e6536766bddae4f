// The baby's mischief quests: it crawls from spot to spot (five visits a run, the first of all
// to the nearest spot, then random spots not yet visited) drawing on the wall or leaving a
// puddle at each. Cleaning every drawing completes the clean-up step and the mischief quest
// that is running.
//
// The baby is made by its place at run time, so the mischief stands in the house and climbs
// onto the baby when a run starts: its drawing and pee points and the pen are its children,
// placed about the baby, and the baby settles facing the way each spot faces (toward the wall).
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Baby;
class BabyMischiefPoint;
class QuestConfig;
class QuestStepConfig;
class Stain;

class BabyMischief : public engine::Behaviour {
public:
    static constexpr int MaxTraveling = 5;
    static constexpr float kDrawTime = 2.5f;
    static constexpr float kAfterDrawTime = 2;
    static constexpr float kPeeTime = 1;
    static constexpr float kAfterPeeTime = 3;

    // Empty finds the scene's baby.
    engine::Ref<game::Baby> baby;
    std::vector<engine::Ref<Stain>> stainPrefabs;
    engine::Ref<Stain> urineStain;
    engine::Ref<engine::Transform> drawingPoint;
    engine::Ref<engine::Transform> peePoint;
    engine::Ref<engine::GameObject> colorPen;
    engine::AssetRef<QuestConfig> babyDrawingQuest;
    engine::AssetRef<QuestConfig> babyPeeAroundQuest;
    engine::AssetRef<QuestStepConfig> cleanAllDrawingStainStep;

    const std::vector<BabyMischiefPoint*>& TravelPoints() const { return _travelPoints; }
    // A run has started and has visits left to make.
    bool IsRunning() const { return _running; }

    void OnQuestDrawPaintStart();
    void OnQuestPeeAroundStart();
    void MoveAroundAndDrawing();
    void MoveAroundAndPee();
    void Drawing();
    void Peeing();
    void CancelMischief();
    void CheckDoneRemainSteps();
    BabyMischiefPoint* GetNearestMischiefPoint() const;

    void Reflect(engine::Fields& f) override;

private:
    Baby* TheBaby();
    static std::vector<BabyMischiefPoint*> Points();
    // The next target, or null when the run is over.
    BabyMischiefPoint* NextTarget();
    void MoveAround(bool drawing);
    engine::Routine DrawRoutine();
    engine::Routine PeeRoutine();
    void StopRoutineBetweenMoves();
    // The baby turns the way the spot faces.
    void FaceSpot();
    // Onto the baby, so its points and pen go where it crawls.
    void RideOnBaby(Baby* baby);
    void StartRun(QuestConfig* quest);
    void EndRun();
    // Once the run is over, the clean-up is checked when the house has no drawing left.
    engine::Routine WaitForCleanUp();

    engine::RoutineHandle _nextMoveCrt;
    engine::RoutineHandle _cleanUpCrt;
    bool _running = false;
    BabyMischiefPoint* _targetPoint = nullptr;
    bool _moveNearest = false;
    std::vector<BabyMischiefPoint*> _travelPoints;
    // The mischief quest started last; only it is completed by the clean-up.
    QuestConfig* _runningQuest = nullptr;
};

}  // namespace game

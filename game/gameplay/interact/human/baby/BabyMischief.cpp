/*
 * Drives a run of visits as a chain of callbacks and routines. StartRun resets the state and puts
 * this object on the baby; MoveAround picks a target and sends the baby there, arrival calls
 * Drawing or Peeing, and their routine leaves a stain and calls MoveAround again. When no target
 * is left, EndRun starts a wait for the house to have no stains, after which CheckDoneRemainSteps
 * finishes the step and the quest. The arrival callback and that check both test _running, so it
 * must be right before either can run.
 */
#include "game/gameplay/interact/human/baby/BabyMischief.h"

#include <algorithm>
#include <limits>

#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyAnimation.h"
#include "game/gameplay/interact/human/baby/BabyMischiefPoint.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/Yielders.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

Baby* BabyMischief::TheBaby() {
    if (!baby) baby = engine::Object::FindObjectOfType<Baby>();
    return baby.get();
}

std::vector<BabyMischiefPoint*> BabyMischief::Points() {
    return engine::Object::FindObjectsOfType<BabyMischiefPoint>();
}

// Squared distances order the same way as real ones and save the square root. They are measured
// from this object, which rides on the baby during a run. On a tie the earlier point stays, and
// with no points the answer is null.
BabyMischiefPoint* BabyMischief::GetNearestMischiefPoint() const {
    BabyMischiefPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const engine::Vector3 from = transform()->position();
    for (BabyMischiefPoint* point : Points()) {
        const float d = engine::VectorMath::SqrMagnitude(point->transform()->position() - from);
        if (d < best) {
            best = d;
            nearest = point;
        }
    }
    return nearest;
}

void BabyMischief::OnQuestDrawPaintStart() {
    StartRun(babyDrawingQuest.get());
    MoveAroundAndDrawing();
}

void BabyMischief::OnQuestPeeAroundStart() {
    StartRun(babyPeeAroundQuest.get());
    MoveAroundAndPee();
}

// Clears what an earlier run left behind; a leftover move routine would drive a second chain of
// visits beside the new one. _moveNearest is not reset, so later runs begin with a random spot.
void BabyMischief::StartRun(QuestConfig* quest) {
    _runningQuest = quest;
    _travelPoints.clear();
    StopRoutineBetweenMoves();
    if (_cleanUpCrt) StopRoutine(_cleanUpCrt);
    _cleanUpCrt = {};
    _running = true;
    if (Baby* b = TheBaby()) {
        b->GetOut();
        RideOnBaby(b);
    }
}

// Skipped when this component sits on the baby's own object, which cannot be its own parent, or
// already hangs under it. Zeroing the local pose puts this object at the baby's origin, so its
// children keep their authored offsets about the baby.
void BabyMischief::RideOnBaby(Baby* b) {
    if (gameObject() != b->gameObject() && transform()->parent() != b->transform()) {
        transform()->SetParent(b->transform(), false);
        transform()->SetLocalPosition({0, 0, 0});
        transform()->SetLocalEulerAngles({0, 0, 0});
    }
}

void BabyMischief::EndRun() {
    if (!_running) return;
    _running = false;
    if (_cleanUpCrt) StopRoutine(_cleanUpCrt);
    _cleanUpCrt = StartRoutine(WaitForCleanUp());
}

engine::Routine BabyMischief::WaitForCleanUp() {
    // Not within the move that ended the run: the quest that started it has settled first.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil([] {
        return !HouseManager::HasInstance() || HouseManager::Instance()->NumberCurrentStains() == 0;
    });
    // The handle is cleared first, so nothing reached from the check can stop the routine it is
    // called from.
    _cleanUpCrt = {};
    CheckDoneRemainSteps();
}

// Gives a target while fewer than MaxTraveling visits are recorded: sizes 0 to 4 pass, 5 returns
// null. Once every spot has been visited the previous target is returned again, so with three
// spots a run can go A, C, B, B, B.
BabyMischiefPoint* BabyMischief::NextTarget() {
    if (static_cast<int>(_travelPoints.size()) >= MaxTraveling) return nullptr;
    if (_travelPoints.empty() && !_moveNearest) {
        _targetPoint = GetNearestMischiefPoint();
        _moveNearest = true;
        return _targetPoint;
    }
    std::vector<BabyMischiefPoint*> candidates;
    for (BabyMischiefPoint* point : Points())
        if (std::find(_travelPoints.begin(), _travelPoints.end(), point) == _travelPoints.end())
            candidates.push_back(point);
    if (!candidates.empty())
        _targetPoint = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return _targetPoint;
}

void BabyMischief::MoveAround(bool drawing) {
    Baby* b = TheBaby();
    if (!b) return;
    BabyMischiefPoint* target = NextTarget();
    // Reached after the fifth visit, or at once when the scene has no mischief points.
    if (static_cast<int>(_travelPoints.size()) >= MaxTraveling || !target) {
        if (b->BabyAnimation) b->BabyAnimation->SitIdle();
        EndRun();
        return;
    }
    // The callback keeps a Ref and not a bare pointer, because this component may be destroyed
    // while the baby is still on its way.
    engine::Ref<BabyMischief> self(this);
    b->MoveTo(target->transform(), [self, drawing] {
        BabyMischief* m = self.get();
        // A cancelled run stops where the baby arrives.
        if (!m || !m->_running) return;
        drawing ? m->Drawing() : m->Peeing();
    });
}

void BabyMischief::MoveAroundAndDrawing() {
    MoveAround(true);
}

void BabyMischief::MoveAroundAndPee() {
    MoveAround(false);
}

void BabyMischief::FaceSpot() {
    Baby* b = TheBaby();
    if (!b || !_targetPoint) return;
    if (b->NavMeshAgent && b->NavMeshAgent->Agent())
        b->NavMeshAgent->RotateAlong(_targetPoint->transform());
    else
        b->transform()->SetRotation(_targetPoint->transform()->rotation());
}

void BabyMischief::Drawing() {
    // The visit is recorded on arrival. NextTarget reads this list both for the limit and for the
    // spots to leave out.
    _travelPoints.push_back(_targetPoint);
    FaceSpot();
    StopRoutineBetweenMoves();
    _nextMoveCrt = StartRoutine(DrawRoutine());
}

void BabyMischief::Peeing() {
    _travelPoints.push_back(_targetPoint);
    FaceSpot();
    StopRoutineBetweenMoves();
    _nextMoveCrt = StartRoutine(PeeRoutine());
}

// A visit takes 4.5 s: the drawing appears after kDrawTime (2.5 s), and the baby moves on
// kAfterDrawTime (2 s) later. With no prefabs or no drawing point the visit still counts but
// leaves nothing.
engine::Routine BabyMischief::DrawRoutine() {
    if (colorPen) colorPen->SetActive(true);
    if (Baby* b = TheBaby(); b && b->BabyAnimation) b->BabyAnimation->Drawing();
    co_await Yielders::Get(kDrawTime);
    if (!stainPrefabs.empty() && drawingPoint) {
        const auto pick = static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(stainPrefabs.size())));
        if (Stain* prefab = stainPrefabs[pick].get())
            engine::Instantiate(prefab, drawingPoint->position(), drawingPoint->rotation());
    }
    co_await Yielders::Get(kAfterDrawTime);
    // Dropped before moving on, so that a Drawing call reached from here does not stop the routine
    // it is running in.
    _nextMoveCrt = {};
    MoveAroundAndDrawing();
    if (colorPen) colorPen->SetActive(false);
}

// Same shape as DrawRoutine without the pen: the puddle comes after 1 s and the next move 3 s
// later.
engine::Routine BabyMischief::PeeRoutine() {
    if (Baby* b = TheBaby(); b && b->BabyAnimation) b->BabyAnimation->SitCry();
    co_await Yielders::Get(kPeeTime);
    if (urineStain && peePoint)
        engine::Instantiate(urineStain.get(), peePoint->position(), peePoint->rotation());
    co_await Yielders::Get(kAfterPeeTime);
    _nextMoveCrt = {};
    MoveAroundAndPee();
}

void BabyMischief::StopRoutineBetweenMoves() {
    if (_nextMoveCrt) StopRoutine(_nextMoveCrt);
    _nextMoveCrt = {};
}

// Stops both routines and ends the run without completing anything. _runningQuest is kept, so a
// later CheckDoneRemainSteps can still complete that quest once no stains are left.
void BabyMischief::CancelMischief() {
    StopRoutineBetweenMoves();
    if (_cleanUpCrt) StopRoutine(_cleanUpCrt);
    _cleanUpCrt = {};
    if (colorPen) colorPen->SetActive(false);
    _running = false;
}

void BabyMischief::CheckDoneRemainSteps() {
    // Drawings cleaned while the baby still has spots to visit are not all of them.
    if (_running) return;
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    if (house && house->NumberCurrentStains() > 0) return;
    if (cleanAllDrawingStainStep) cleanAllDrawingStainStep->Done();
    QuestConfig* running = _runningQuest;
    // Null before the first run, and again after an earlier check has completed the quest.
    if (!running) return;
    QuestManager* quests = QuestManager::Instance();
    // The step may have completed it already (then it is gone, or waits to be removed).
    const bool live = quests && quests->CheckQuestStillExist(running) &&
                      std::none_of(quests->completedQuests.begin(), quests->completedQuests.end(),
                                   [running](const auto& q) { return q.get() == running; });
    if (!live) return;
    // Cleared before the call, so a check reached from inside the completion finds nothing to
    // complete twice, and a run started from there keeps the quest it sets.
    _runningQuest = nullptr;
    running->CompleteQuest();
}

void BabyMischief::Reflect(engine::Fields& f) {
    f("baby", baby)("stainPrefabs", stainPrefabs)("urineStain", urineStain)(
        "drawingPoint", drawingPoint)("peePoint", peePoint)("colorPen", colorPen)(
        "babyDrawingQuest", babyDrawingQuest)("babyPeeAroundQuest", babyPeeAroundQuest)(
        "cleanAllDrawingStainStep", cleanAllDrawingStainStep);
}

LUMORA_REGISTER_COMPONENT(BabyMischief);
LUMORA_REGISTER_OPERATION(BabyMischief, OnQuestDrawPaintStart);
LUMORA_REGISTER_OPERATION(BabyMischief, OnQuestPeeAroundStart);
LUMORA_REGISTER_OPERATION(BabyMischief, CancelMischief);
LUMORA_REGISTER_OPERATION(BabyMischief, CheckDoneRemainSteps);

}  // namespace game

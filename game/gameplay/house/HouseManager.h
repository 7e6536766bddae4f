// The gameplay scene's registry of fixed places in the house: where the father and the sister
// perform their activities, their wandering point sets, the cameras used while someone changes
// clothes, the points the baby and the milk bottle use, and a few household objects. It also
// keeps the baby's drawings on the walls (the last one cleaned finishes a quest step) and hides
// an item that came home until nobody looks at it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/gameplay/interact/human/NpcActionPoint.h"
#include "game/gameplay/interact/interact_items/kitchen/EatingTable.h"
#include "game/gameplay/interact/interact_items/misc/GateArea.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/SingletonDestroy.h"

namespace game {

class PetBowl;

class HouseManager : public SingletonDestroy<HouseManager> {
public:
    engine::Ref<NpcActionPoint> SisterSleepPoint;
    engine::Ref<engine::Transform> SisterWakeUpPoint;
    engine::Ref<NpcActionPoint> SisterMirrorStandPoint;
    engine::Ref<NpcActionPoint> SisterWavingPoint;
    engine::Ref<NpcActionPoint> SisterTVSeat;
    engine::Ref<NpcActionPoint> SisterEatingPoint;
    engine::Ref<NpcActionPoint> SisterWatchTVSeat;
    engine::Ref<NpcActionPoint> SisterStudySeat;
    engine::Ref<NpcActionPoint> SisterPianoPoint;
    engine::Ref<engine::VirtualCamera> SisterRoomChangeClothesCam;
    engine::Ref<NpcActionPoint> SisterBathroomStandPoint;
    engine::Ref<WanderingPoints> SisterWanderingPoint;
    engine::Ref<WanderingPoints> FatherWanderingPoint;
    engine::Ref<NpcActionPoint> FatherWavingPoint;
    engine::Ref<NpcActionPoint> FatherChangeClothesPoint;
    engine::Ref<engine::VirtualCamera> FatherRoomChangeClothesCam;
    engine::Ref<NpcActionPoint> FatherEatingPoint;
    engine::Ref<NpcActionPoint> FatherWatchTVSeat;
    engine::Ref<NpcActionPoint> FatherSleepPoint;
    engine::Ref<NpcActionPoint> FatherWorkingPoint;
    engine::Ref<NpcActionPoint> FatherBasketballPoint;
    engine::Ref<engine::VirtualCamera> BabyChangeClothesCam;
    engine::Ref<NpcActionPoint> BabyDirtyPlayPoint;
    engine::Ref<WanderingPoints> DogWanderingPoint;
    engine::Ref<EatingTable> EatingTable_;
    engine::Ref<GateArea> GateArea_;
    engine::Ref<engine::Transform> BasketballBasket;
    engine::Ref<engine::Transform> KitchenWaterFaucetPoint;
    engine::Ref<engine::Transform> KitchenWaterTapPoint;
    engine::Ref<engine::Transform> MilkPowerPoint;
    engine::AssetRef<QuestStepConfig> cleanAllDrawingStainsStep;
    // The pet-house dog's bowl.
    engine::Ref<PetBowl> DogBowl;

    int NumberCurrentStains() const { return static_cast<int>(_drawingStains.size()); }
    engine::Camera* MainCamera() const { return _camera.get(); }
    void SetMainCamera(engine::Camera* camera) { _camera = camera; }

    void AddDrawingStain(Stain* stain);
    // The list left empty finishes cleanAllDrawingStainsStep (also when the stain was absent).
    void RemoveDrawingStain(Stain* stain);
    // Hides the item's object now and shows it again after `time` seconds, once its place is
    // off screen.
    void TemporaryHideItem(engine::GameObject* context, float time);
    bool CheckItemInCameraRange(engine::GameObject* context) const;
    // The house camera maps the point inside the screen, in front of it.
    bool IsOnScreen(const engine::Vector3& position) const;

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine ShowAgain(engine::Ref<engine::GameObject> context, float time);

    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<Stain>> _drawingStains;
};

}  // namespace game

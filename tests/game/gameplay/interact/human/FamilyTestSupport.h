// The test house with a camera, the house manager and a father who walks on the navigation
// mesh under a small wandering graph, with one test activity beside him.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"
#include "engine/rendering/Camera.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/father/Father.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"
#include "game/gameplay/misc/WanderingPoints.h"

namespace game::testing {

// An activity that only counts how often it was performed.
class CountingFatherActivity : public FatherInteractController {
public:
    engine::Ref<NpcActionPoint> point;
    FatherAction action = FatherAction::Eating;
    int performed = 0;
    int cancelled = 0;

    FatherAction ActionKind() const override { return action; }
    NpcActionPoint* InteractPoint() override { return point.get(); }
    void OnStartAction() override {
        FatherInteractController::OnStartAction();
        StartInPlaceOrWalk();
    }
    void OnCancelAction() override {
        FatherInteractController::OnCancelAction();
        ++cancelled;
    }

protected:
    void PerformInstant() override { ++performed; }
};

inline const char* kStandStill = R"({"type": "BehaviorGraph",
    "blackboard": [{"name": "Wandering Points", "type": "WanderingPoints"}],
    "root": {"type": "Repeat", "children": [{"type": "Wait", "seconds": 1}]}})";

class FamilyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped templates name the game's layers.
        world.SetLayerName(0, "Default");
        world.SetLayerName(2, "Ignore Raycast");
        world.SetLayerName(6, "FPV");
        world.SetLayerName(7, "Interactable");
        house = engine::testing::TestHouse::Build();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        LookAt({0, 1.5f, -3.9f}, {0, 1.5f, 10});  // down the middle, away from the west wall
        houseManager = engine::GameObject::Create("House")->AddComponent<HouseManager>();
        houseManager->SetMainCamera(camera);

        world.content().AddFile("graphs/StandStill.json", kStandStill);
        auto graph = world.content().Load<engine::BehaviorGraph>("graphs/StandStill.json");
        ASSERT_TRUE(graph.ok()) << graph.ErrorText();

        fatherObject = engine::GameObject::Create("Father");
        fatherObject->transform()->SetPosition(house.doorway);
        auto* agent = fatherObject->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.3f);
        agent->SetStoppingDistance(0.1f);
        fatherObject->AddComponent<LMNavMeshAgent>();
        fatherObject->AddComponent<engine::BehaviorGraphAgent>()->SetGraph(graph.value.get());
        father = fatherObject->AddComponent<Father>();

        auto* pointObject = engine::GameObject::Create("EatingPoint");
        pointObject->transform()->SetPosition(house.westCorner);
        auto* seat = engine::GameObject::Create("Seat", pointObject);
        seat->transform()->SetPosition(house.westCorner + engine::Vector3(0.3f, 0.45f, 0));
        point = pointObject->AddComponent<NpcActionPoint>();
        point->SetMainPoint(seat->transform());

        activity = engine::GameObject::Create("Eating", fatherObject)
                       ->AddComponent<CountingFatherActivity>();
        activity->point = point;
        father->interactActionControllers[FatherAction::Eating] = activity;
        father->randomActivities[FatherAction::Eating] = activity;
        world.StepFrames(2);
    }

    void LookAt(const engine::Vector3& from, const engine::Vector3& to) {
        camera->transform()->SetPosition(from);
        camera->transform()->LookAt(to);
    }
    // Looks out of the house: nothing in it is on screen.
    void LookAway() { LookAt({0, 1.5f, 3.9f}, {0, 1.5f, 10}); }

    // A copy of a shipped template in the house's east corner.
    engine::GameObject* Place(const std::string& path) {
        auto tpl = world.content().LoadTemplate(path);
        EXPECT_TRUE(tpl.ok()) << tpl.ErrorText();
        if (!tpl.ok()) return nullptr;
        return engine::Instantiate(tpl.value, house.eastCorner, engine::Quaternion(1, 0, 0, 0),
                                   nullptr);
    }
    // The component of the child of that name under the root.
    template <class T>
    T* Activity(engine::GameObject* root, const char* child) {
        for (T* found : root->GetComponentsInChildren<T>(true))
            if (found->gameObject()->name() == child) return found;
        return nullptr;
    }

    // Runs frames until `done` or `seconds` of game time have passed.
    template <class F>
    bool RunUntil(F done, float seconds = 20) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            world.StepFrames(1);
        }
        return done();
    }

    engine::Vector3 FatherAt() const { return fatherObject->transform()->position(); }

    // For tests of the shipped figures: the test father goes, at the end of a frame.
    void DropTestFather() {
        engine::Object::Destroy(fatherObject);
        world.StepFrames(1);
    }
    // One set of wandering points at `at`, walked by the father and the sister.
    void SharedWandering(std::initializer_list<engine::Vector3> at) {
        auto* points = engine::GameObject::Create("Points")->AddComponent<WanderingPoints>();
        for (const engine::Vector3& p : at) {
            auto* go = engine::GameObject::Create("Point");
            go->transform()->SetPosition(p);
            points->points.emplace_back(go->transform());
        }
        houseManager->FatherWanderingPoint = points;
        houseManager->SisterWanderingPoint = points;
    }

    engine::testing::TestWorld world;
    engine::testing::TestHouse house;
    engine::Camera* camera = nullptr;
    HouseManager* houseManager = nullptr;
    engine::GameObject* fatherObject = nullptr;
    Father* father = nullptr;
    NpcActionPoint* point = nullptr;
    CountingFatherActivity* activity = nullptr;
};

}  // namespace game::testing

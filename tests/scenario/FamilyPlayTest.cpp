// The family's day played headless: levels 1 to 6 by their steps in a first session, then, in
// the next one, the father and the sister spawned for the family's level, the father's breakfast
// served by hand, the sister's homework checked while she studies, and both dressed in the
// wardrobe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Renderer.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/father/Father.h"
#include "game/gameplay/interact/human/father/FatherWorkingController.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelNpcManager.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"
#include "tests/scenario/ShippedWorld.h"

namespace {

using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Lumora;

// Both sessions of the test go through Play, so they are started with arguments built the same way
// and differ only in their script.
class FamilyPlayTest : public lumora::testing::ScriptedPlayTest {
protected:
    GameRun Play(const std::string& script) const { return Lumora(Args(script)); }
};

// The two sessions must run in this order: the second expects level 7 to be loaded from its first
// line, and it is the first session that gets there and quits at a save point.
TEST_F(FamilyPlayTest, TheFatherEatsTheServedBreakfastThenWatchesTVWhileTheSisterStudies) {
    // The father leaves the house at level 1's good-bye: the family's day is met in a new game.
    const GameRun days = Play("family-days.txt");
    ASSERT_EQ(days.exitCode, 0) << days.output;
    // Only milestones of the first session are checked; the steps inside its levels are left to
    // other tests.
    ExpectInOrder(days.output,
                  {"level loaded: level 1", "quest complete: Wave goodbye", "level loaded: level 4",
                   "level loaded: level 7", "quit: end of the commands (a save point)"});

    const GameRun run = Play("play-family.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectClean(run.output);
    // The "characters" lines are snapshots taken between quest steps. Read in order they give the
    // father's day: None with a destination while he walks, Eating once he has arrived and the
    // destination is none, then wandering, WatchTV, Coffee, ChangeClothes and None again. Entries
    // built with std::string join two literals into one expected line, since two plain literals
    // cannot be added.
    ExpectInOrder(
        run.output,
        {
            "level loaded: level 7 (config/levels/Level7.json#level)",
            "quest added: Dad's breakfast",
            "quest added: Help with homework",
            // Both are spawned and sent to their places by their quests.
            std::string(
                "characters: Father activity None, node off, destination (3.0, 0.0, 5.1) | ") +
                "Sister activity None, node off, destination (4.6, 0.0, 8.8)",
            std::string("characters: Father activity Eating, node off, destination none | ") +
                "Sister activity Study, node off, destination none",
            "step done: Take Dad's omelette from the kitchen island [Dad's breakfast]",
            "step done: Serve Dad his breakfast at the table [Dad's breakfast]",
            "quest complete: Dad's breakfast",
            // He eats at the table for 30 s, then goes back to wandering.
            "characters: Father activity Eating, node off, destination none",
            "characters: Father activity Eating, node off, destination none",
            "step done: Pick up the sister's exercise tablet [Help with homework]",
            std::string("characters: Father activity None, node Wait, destination none | ") +
                "Sister activity Study, node off, destination none",
            "quest complete: Help with homework",
            "quest added: Watch a TV show",
            "quest added: Piano with your sister",
            "characters: Father activity WatchTV, node off, destination none",
            "step done: Finish the song for your sister [Piano with your sister]",
            // She walks to her mirror and is dressed there; she stays at the mirror.
            "quest added: Your sister's new look",
            "step done: Wait for your sister at the mirror [Your sister's new look]",
            "popup PopupChangeClothes(22) shown",
            "step done: Pick your sister's new outfit [Your sister's new look]",
            "quest complete: Your sister's new look",
            "characters: Father activity WatchTV, node off, destination none",
            "quest complete: Watch a TV show",
            "quest added: Coffee for Dad",
            "characters: Father activity Coffee, node off, destination none",
            "step done: Give Dad his coffee at the table [Coffee for Dad]",
            // He stands at his wardrobe at once; dressed, he goes back to wandering.
            "quest added: A new look for Dad",
            "characters: Father activity ChangeClothes, node off, destination none",
            "step done: Help Dad choose his clothes at the wardrobe [A new look for Dad]",
            "step done: Pick Dad's new outfit [A new look for Dad]",
            "quest complete: A new look for Dad",
            "characters: Father activity None",
            "quest added: Wave goodbye",
            "step done: Wave goodbye on the front path [Wave goodbye]",
            "quest complete: Wave goodbye",
            // He has left the house; the sister stays.
            "characters: Sister activity",
        });
}

// The places of the family's activities in the shipped house, against the furniture they use.
class ShippedFamilyPlacesTest : public lumora::testing::ShippedWorldTest {
protected:
    ShippedFamilyPlacesTest() : ShippedWorldTest("family-places") {}

    // Loads the Gameplay scene and finds its house for the tests. A failed assert here keeps the
    // test body from running, so the bodies use house without checking it.
    void SetUp() override {
        ShippedWorldTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the scene is loaded.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Gameplay"));
        world->Step(kFrame);
        house = game::HouseManager::Instance();
        ASSERT_NE(house, nullptr);
    }

    // Gives the box of the object's collider. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value: a missing object or collider marks the test as failed, and
    // the caller goes on with a default box.
    static engine::Bounds BoundsOf(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        auto* collider = go ? go->GetComponent<engine::Collider>() : nullptr;
        EXPECT_NE(collider, nullptr) << path;
        return collider ? collider->bounds() : engine::Bounds{};
    }
    // Compares x and z only, so the height of the point plays no part, and a point on the edge is
    // outside. For a box from 1 to 2 in x and 3 to 4 in z, (1.5, -0.4, 3.5) counts and (2, 0, 3.5)
    // does not.
    static bool Above(const engine::Bounds& b, const engine::Vector3& p) {
        return p.x > b.min().x && p.x < b.max().x && p.z > b.min().z && p.z < b.max().z;
    }
    // True when the mesh has a point within 0.3 of p; p itself need not lie exactly on it.
    static bool OnTheWalkingMesh(const engine::Vector3& p) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(p, hit, 0.3f);
    }

    // Set in SetUp from the loaded scene; the fixture does not delete it.
    game::HouseManager* house = nullptr;
};

// An action point holds two places: MainPoint, where the father is during the action, and the
// point's own transform, where he walks up to it. The two are checked against the furniture
// separately.
TEST_F(ShippedFamilyPlacesTest, TheFatherWorksSeatedAtHisDeskFacingTheLaptop) {
    game::NpcActionPoint* working = house->FatherWorkingPoint.get();
    ASSERT_NE(working, nullptr);
    // This is where the figure's feet go, so for a seated father it lies below zero: hips 0.92
    // higher and within 0.05 of 0.5 put seat.y between -0.47 and -0.37.
    const engine::Vector3 seat = working->MainPoint()->position();
    const engine::Bounds chair = BoundsOf("ParentsBedroom/FatherDesk/DeskChair");
    const engine::Bounds desk = BoundsOf("ParentsBedroom/FatherDesk/Desk");
    EXPECT_TRUE(Above(chair, seat));
    // Hips on the seat (the figure's hips stand 0.92 over its feet).
    EXPECT_NEAR(seat.y + 0.92f, 0.5f, 0.05f);
    // The height is dropped so that only the heading counts. A dot product over 0.95 lets him face
    // at most about 18 degrees away from the desk's centre.
    engine::Vector3 toDesk = desk.center - seat;
    toDesk.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(toDesk), working->MainPoint()->forward()), 0.95f);
    // He walks up to the chair from the room, not into the furniture.
    const engine::Vector3 from = working->transform()->position();
    // Needed besides the mesh check, whose 0.3 tolerance would also accept a point a little inside
    // the furniture.
    EXPECT_FALSE(Above(chair, from));
    EXPECT_FALSE(Above(desk, from));
    EXPECT_TRUE(OnTheWalkingMesh(from));
}

// Spawns the family from level 7's config, starts the work action directly on its controller and
// steps the world until the father reports that he is working.
TEST_F(ShippedFamilyPlacesTest, SentToWorkTheFatherWalksToHisDeskAndSitsThere) {
    auto level = world->content().Load<game::LevelConfig>("config/levels/Level7.json#level");
    ASSERT_TRUE(level.ok()) << level.ErrorText();
    engine::GameObject* spawner = engine::GameObject::Find("Family/LevelNpcManager");
    ASSERT_NE(spawner, nullptr);
    // Init is handed a bare pointer while level keeps hold of the config, so level has to stay in
    // scope as the world steps.
    spawner->GetComponent<game::LevelNpcManager>()->Init(level.value.get());
    world->Step(kFrame);
    engine::GameObject* dadObject = engine::GameObject::Find("Family/Father");
    ASSERT_NE(dadObject, nullptr);
    auto* dad = dadObject->GetComponent<game::Father>();
    game::FatherWorkingController* working = nullptr;
    // Keeps the last controller found; with none, working stays null and the assert below stops
    // the test before it is used.
    for (auto* c : dadObject->GetComponentsInChildren<game::FatherWorkingController>(true))
        working = c;
    ASSERT_NE(working, nullptr);

    working->OnStartAction();
    // The limit of 3600 frames turns a father who never arrives into a failed assert instead of an
    // endless loop. The action is checked before each step, so no further frame runs once he is
    // working.
    for (int f = 0; f < 60 * 60 && dad->CurrentBehaviorAction() != game::FatherAction::Working; ++f)
        world->Step(kFrame);
    ASSERT_EQ(dad->CurrentBehaviorAction(), game::FatherAction::Working);
    // The tolerance is a thousandth, so being near the desk or still at the walk-up place is not
    // enough: he has to be on the seat point itself.
    EXPECT_LT(glm::distance(dadObject->transform()->position(),
                            house->FatherWorkingPoint->MainPoint()->position()),
              1e-3f);
}

TEST_F(ShippedFamilyPlacesTest, TheyLieOnTheirOwnBedsAndWalkUpToThemFromTheRoom) {
    // Pairs a sleep point with the path of the bed it belongs to; the path also names the bed in
    // failure messages.
    struct Bed {
        game::NpcActionPoint* point;
        const char* bed;
    };
    for (const Bed& b : {Bed{house->FatherSleepPoint.get(), "ParentsBedroom/Bed/BedInteractable"},
                         Bed{house->SisterSleepPoint.get(), "SisterRoom/Bed"}}) {
        SCOPED_TRACE(b.bed);
        ASSERT_NE(b.point, nullptr);
        engine::GameObject* bed = engine::GameObject::Find(b.bed);
        ASSERT_NE(bed, nullptr);
        engine::Bounds drawn;
        bool any = false;
        for (auto* r : bed->GetComponentsInChildren<engine::Renderer>()) {
            // The first renderer's box replaces the default one, which would otherwise be part of
            // the union. Adding the lowest and highest corner of each box is enough to enclose it:
            // boxes from 1 to 2 and from 3 to 5 in x give 1 to 5.
            if (!any) drawn = r->bounds();
            drawn.Encapsulate(r->bounds().min());
            drawn.Encapsulate(r->bounds().max());
            any = true;
        }
        // A collider on the bed object itself takes the place of the renderers' box; the two are
        // not joined.
        if (auto* c = bed->GetComponent<engine::Collider>()) {
            drawn = c->bounds();
            any = true;
        }
        // With neither a renderer nor a collider, drawn would still be the default box and the
        // check below would mean nothing.
        ASSERT_TRUE(any);
        EXPECT_TRUE(Above(drawn, b.point->MainPoint()->position()));
        EXPECT_TRUE(OnTheWalkingMesh(b.point->transform()->position()));
    }
}

}  // namespace

// The scan box: who is inside, for how long, and where the box really stands.
#include "game/gameplay/misc/BoxScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// A layer number, not a mask: SetLayer takes 8 itself, while the scanner's targetLayer takes the
// bit 1 << 8 = 256.
constexpr int kDust = 8;
// A quarter of a second is exact in binary floating point, so summed frame times meet a limit of
// 0.5 without rounding error.
constexpr float kFrame = 0.25f;

// The world is declared first because the initialisers after it create objects in it, and box and
// scanner in turn need mouth. The result is a unit box at the origin with its scanner on the same
// object.
struct ScanFixture : ::testing::Test {
    engine::testing::TestWorld world;
    GameObject* mouth = GameObject::Create("Mouth");
    engine::BoxCollider* box = mouth->AddComponent<engine::BoxCollider>();
    BoxScanner* scanner = mouth->AddComponent<BoxScanner>();
    std::vector<std::string> heard;

    void SetUp() override {
        box->SetSize(Vector3(1, 1, 1));
        box->SetIsTrigger(true);
        scanner->boxCollider = box;
        scanner->targetLayer = 1 << kDust;
        scanner->onTrigger.AddListener(this,
                                       [this](GameObject* go) { heard.push_back(go->name()); });
    }
    GameObject* Dust(const std::string& name, Vector3 at, int layer = kDust) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        // The sphere is small against the box's half size of 0.5, so the position alone
        // practically decides whether the object is inside.
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
        return go;
    }
    // What was reported in each of `frames` frames.
    std::vector<std::vector<std::string>> Frames(int frames) {
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < frames; ++i) {
            // Cleared before each step, so an entry of the result holds one frame's reports and an
            // empty entry means a silent frame.
            heard.clear();
            world.StepFrames(1, kFrame);
            out.push_back(heard);
        }
        return out;
    }
    using Seen = std::vector<std::vector<std::string>>;
};

TEST_F(ScanFixture, InstantReportsEveryObjectOfTheLayerEveryFrame) {
    Dust("Crumb", Vector3(0.2f, 0, 0));
    Dust("Sock", Vector3(0, 0.2f, 0), 0);  // another layer
    Dust("Far", Vector3(3, 0, 0));         // outside
    EXPECT_EQ(Frames(3), (Seen{{"Crumb"}, {"Crumb"}, {"Crumb"}}));
}

TEST_F(ScanFixture, DwellReportsOnceTheTimeIsReachedAndEveryFrameAfter) {
    scanner->instantTrigger = false;
    // The first sighting counts as no time at all, so the limit is met in the third frame and not
    // in the second. Reaching it exactly is enough.
    scanner->triggerTime = 0.5f;
    Dust("Crumb", Vector3(0.2f, 0, 0));
    // Timers: 0, 0.25, 0.5, 0.75.
    EXPECT_EQ(Frames(4), (Seen{{}, {}, {"Crumb"}, {"Crumb"}}));
}

TEST_F(ScanFixture, DwellOfZeroReportsFromTheFirstFrame) {
    scanner->instantTrigger = false;
    scanner->triggerTime = 0;
    Dust("Crumb", Vector3(0.2f, 0, 0));
    EXPECT_EQ(Frames(2), (Seen{{"Crumb"}, {"Crumb"}}));
}

TEST_F(ScanFixture, AnObjectAwayForOneFrameStartsOver) {
    scanner->instantTrigger = false;
    scanner->triggerTime = 0.5f;
    GameObject* crumb = Dust("Crumb", Vector3(0.2f, 0, 0));
    EXPECT_EQ(Frames(3), (Seen{{}, {}, {"Crumb"}}));
    // One missed frame must drop the timer. Had it been kept, Crumb would be reported in the first
    // frame after its return instead of the third.
    crumb->transform()->SetPosition(Vector3(3, 0, 0));
    EXPECT_EQ(Frames(1), (Seen{{}}));
    crumb->transform()->SetPosition(Vector3(0.2f, 0, 0));
    EXPECT_EQ(Frames(3), (Seen{{}, {}, {"Crumb"}}));
}

TEST_F(ScanFixture, AnObjectWithTwoCollidersInsideDwellsOnce) {
    scanner->instantTrigger = false;
    scanner->triggerTime = 0.5f;
    GameObject* crumb = Dust("Crumb", Vector3(0.2f, 0, 0));
    // If each collider added its own 0.25 s, the limit would be reached by the second frame. The
    // silence expected there shows that time is counted by object.
    crumb->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(Frames(3), (Seen{{}, {}, {"Crumb"}}));
}

TEST_F(ScanFixture, AtMostSixCollidersAFrame) {
    // The crumbs stand from x = -0.4 to 0.3, all inside the half size of 0.5, so the six come from
    // the scanner's limit and not from the layout. Which six are reported is left open.
    for (int i = 0; i < 8; ++i)
        Dust("Crumb" + std::to_string(i), Vector3(-0.4f + 0.1f * i, 0, 0));
    for (const auto& frame : Frames(2))
        EXPECT_EQ(frame.size(), 6u);
}

TEST_F(ScanFixture, TheBoxStandsWhereTheColliderIsInTheWorld) {
    // The collider's centre is a point of its object's space: with the parent turned a quarter
    // to the right and doubled, local (0, 0, 1) stands 2 to the right of the object.
    GameObject* body = GameObject::Create("Vacuum");
    body->transform()->SetPosition(Vector3(10, 0, 0));
    body->transform()->SetRotation(engine::QuaternionMath::Euler(0, 90, 0));
    body->transform()->SetLocalScale(Vector3(2, 2, 2));
    // With false the mouth keeps its local values, so it takes over the body's position, turn and
    // scale instead of staying at the origin.
    mouth->transform()->SetParent(body->transform(), false);
    box->SetSize(Vector3(0.5f, 0.5f, 0.5f));  // 1 x 1 x 1 in the world
    box->SetCenter(Vector3(0, 0, 1));
    // The box's world centre is (10, 0, 0) plus 1 * 2 along x, so (12, 0, 0), with a half size of
    // 0.5. A z of 0.4 is inside; at 0.6 the sphere still ends at 0.55, beyond the edge.
    Dust("Inside", Vector3(12, 0, 0.4f));
    // This object would be found by a scan that ignored the centre, and the next one by a scan
    // that subtracted it unturned.
    Dust("AtTheObject", Vector3(10, 0, 0));
    Dust("PositionMinusCentre", Vector3(10, 0, -1));
    Dust("OutsideTheHalfSize", Vector3(12, 0, 0.6f));
    EXPECT_EQ(Frames(1), (Seen{{"Inside"}}));
}

TEST_F(ScanFixture, NoBoxNoScan) {
    scanner->boxCollider = nullptr;
    Dust("Crumb", Vector3(0.2f, 0, 0));
    EXPECT_EQ(Frames(2), (Seen{{}, {}}));
}

}  // namespace
}  // namespace game

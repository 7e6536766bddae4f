// The slide: only a slidable in hand is taken; the baby is let go at the top, sits, slides along
// the path and is left where it ends, unparented, with the end raised once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/interact/interact_items/misc/SlipperySlide.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;
using engine::Vector3;

class SlipperySlideTest : public BabyFixture {
protected:
    void SetUp() override {
        BabyFixture::SetUp();
        baby = MakeBaby();
        // The baby's body stays where it is put, as the shipped one does.
        baby->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }

    SlipperySlide* MakeSlide(const std::vector<Vector3>& path) {
        GameObject* go = GameObject::Create("Slide");
        go->transform()->SetPosition({2, 0, 0});
        auto* slide = go->AddComponent<SlipperySlide>();
        auto* top = GameObject::Create("Top", go);
        top->transform()->SetLocalPosition({0, 0.7f, 0});
        slide->placePoint = top->transform();
        slide->speed = 1;
        for (const Vector3& at : path) {
            auto* point = GameObject::Create("Point", go);
            point->transform()->SetPosition(at);
            slide->points.push_back(point->transform());
        }
        slide->onSlideEnd.AddListener(this, [this] { ++ends; });
        return slide;
    }

    Baby* baby = nullptr;
    int ends = 0;
};

TEST_F(SlipperySlideTest, OnlyASlidableInHandIsTaken) {
    SlipperySlide* slide = MakeSlide({{2, 0, 1}});
    EXPECT_FALSE(slide->CanInteract(data));
    BasicPickableItem* cup = MakeItem("Cup", {0, 0.1f, 0.8f});
    Hold(cup);
    EXPECT_FALSE(slide->CanInteract(data));
    slide->Interact(data);
    EXPECT_EQ(data->CarryingItem(), cup);
    EXPECT_EQ(slide->Sliding(), 0);
}

TEST_F(SlipperySlideTest, TheBabySlidesAlongThePathAndIsLeftAtItsEnd) {
    SlipperySlide* slide = MakeSlide({{2, 0.1f, 0.9f}, {2, 0, 1.3f}});
    Hold(baby);
    ASSERT_TRUE(slide->CanInteract(data));
    slide->Interact(data);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(baby->CurrentPosture(), BabyPosture::Sitting);
    ASSERT_NE(baby->transform()->parent(), nullptr);
    EXPECT_EQ(baby->transform()->parent()->gameObject()->name(), "Slider");
    EXPECT_NEAR(baby->transform()->position().y, 0.7f, 1e-3f);
    EXPECT_EQ(slide->Sliding(), 1);
    world.Advance(0.6f);
    // On the way down: lower and further along than the top.
    EXPECT_LT(baby->transform()->position().y, 0.7f);
    EXPECT_GT(baby->transform()->position().z, 0.1f);
    EXPECT_EQ(ends, 0);
    world.Advance(2);
    Frame();
    EXPECT_EQ(baby->transform()->parent(), nullptr);
    EXPECT_NEAR(baby->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(baby->transform()->position().z, 1.3f, 1e-3f);
    EXPECT_EQ(slide->Sliding(), 0);
    EXPECT_EQ(GameObject::Find("Slider"), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(SlipperySlideTest, TheSlideHoldsTheBodyStillThatTheHandLetGo) {
    SlipperySlide* slide = MakeSlide({{2, 0, 1}});
    Hold(baby);
    // As a drop leaves it: falling, where the floor would hold back the crawl after the slide.
    auto* body = baby->GetComponent<engine::Rigidbody>();
    body->SetIsKinematic(false);
    slide->Interact(data);
    EXPECT_TRUE(body->isKinematic());
    world.Advance(2);
    Frame();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_NEAR(baby->transform()->position().z, 1, 1e-3f);
}

TEST_F(SlipperySlideTest, APathWithNoPointsLeavesTheBabyAtTheTopUnparented) {
    SlipperySlide* slide = MakeSlide({});
    Hold(baby);
    slide->Interact(data);
    Frame(2);
    EXPECT_EQ(baby->transform()->parent(), nullptr);
    EXPECT_NEAR(baby->transform()->position().y, 0.7f, 1e-3f);
    EXPECT_NEAR(baby->transform()->position().x, 2, 1e-3f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game

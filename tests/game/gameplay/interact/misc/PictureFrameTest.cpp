#include "game/gameplay/interact/interact_items/misc/PictureFrame.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {
namespace {

using props_testing::QuestPropsFixture;

class PictureFrameTest : public QuestPropsFixture {
protected:
    // Taken the way the player takes it: the interaction, then the pick animation's event.
    void Take(PictureFrame* frame) {
        ASSERT_TRUE(frame->CanInteract(data));
        frame->Interact(data);
        PickEvent();
        ASSERT_EQ(data->CarryingItem(), frame);
        ASSERT_TRUE(frame->IsInHand());
    }
    bool Playing(engine::ParticleSystem* effect) { return effect->isPlaying(); }
};

TEST_F(PictureFrameTest, PickingACleanFrameIsAPlainPick) {
    PictureFrame* frame = MakeFrame();
    frame->ClearSituation();
    Take(frame);
    const int raisesBefore = raises;
    EXPECT_TRUE(frame->IsCanThrow());
    EXPECT_FALSE(frame->IsCleaning());
    EXPECT_FALSE(animation->HasTimedAction());
    EXPECT_FALSE(Playing(frame->dirtEffect.get()));
    EXPECT_EQ(cleanEvents, 0);
    world.Advance(PlayerAnimation::kCleanFrameTime + 0.1f);
    EXPECT_FALSE(Playing(frame->sparkleEffect.get()));
    EXPECT_EQ(raises, raisesBefore);  // no wipe to tell the buttons about

    Press("<Keyboard>/q");
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(frame->IsInHand());
}

TEST_F(PictureFrameTest, TheSituationShowsTheMarkAndItsClearingTakesItBack) {
    PictureFrame* frame = MakeFrame();
    frame->ClearSituation();
    frame->OnStartSituation();
    EXPECT_TRUE(frame->notif->activeSelf());
    EXPECT_TRUE(frame->IsDirty());
    frame->ClearSituation();
    EXPECT_FALSE(frame->notif->activeSelf());
    EXPECT_FALSE(frame->IsDirty());
}

TEST_F(PictureFrameTest, ADirtyFrameIsWipedInHandAndHeldUntilTheWipeIsOver) {
    PictureFrame* frame = MakeFrame();
    frame->OnStartSituation();
    Take(frame);
    // At once: the clean counts, the mark goes, the dirt flies and she holds on to it.
    EXPECT_EQ(cleanEvents, 1);
    EXPECT_FALSE(frame->notif->activeSelf());
    EXPECT_TRUE(Playing(frame->dirtEffect.get()));
    EXPECT_FALSE(frame->IsCanThrow());
    EXPECT_TRUE(frame->IsCleaning());
    EXPECT_TRUE(animation->HasTimedAction());

    world.Advance(PlayerAnimation::kCleanFrameTime - 0.2f);
    Press("<Keyboard>/q");
    EXPECT_EQ(data->CarryingItem(), frame);  // the throw is refused
    EXPECT_TRUE(frame->IsInHand());
    EXPECT_TRUE(frame->IsDirty());

    const int raisesBefore = raises;
    world.Advance(0.3f);
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_FALSE(frame->IsCleaning());
    EXPECT_TRUE(frame->IsCanThrow());
    EXPECT_TRUE(Playing(frame->sparkleEffect.get()));
    EXPECT_FALSE(frame->dirtEffect->isEmitting());
    EXPECT_EQ(raises - raisesBefore, 1);  // the buttons learn it can be thrown now
    EXPECT_EQ(cleanEvents, 1);

    Press("<Keyboard>/q");
    EXPECT_EQ(data->CarryingItem(), nullptr);
}

TEST_F(PictureFrameTest, APickWhileTheWipeRunsStartsNoSecondWipe) {
    PictureFrame* frame = MakeFrame();
    frame->OnStartSituation();
    Take(frame);
    // Taken out of her hands and given back before the wipe is over.
    interact->ForceReleaseOnHandItem(false);
    interact->ForceHoldItem(frame, true);
    EXPECT_EQ(cleanEvents, 1);
    world.Advance(PlayerAnimation::kCleanFrameTime + 0.1f);
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_TRUE(frame->IsCanThrow());
    // A later pick of the now clean frame is plain.
    interact->ForceReleaseOnHandItem(false);
    interact->ForceHoldItem(frame, true);
    EXPECT_TRUE(frame->IsCanThrow());
    EXPECT_EQ(cleanEvents, 1);
}

TEST_F(PictureFrameTest, AWipeCutShortStillLeavesTheFrameCleanAndThrowable) {
    PictureFrame* frame = MakeFrame();
    frame->OnStartSituation();
    Take(frame);
    world.Advance(0.5f);
    animation->Waving();  // another action takes the action layer over
    EXPECT_FALSE(frame->IsCleaning());
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_TRUE(frame->IsCanThrow());
    EXPECT_TRUE(Playing(frame->sparkleEffect.get()));
}

TEST_F(PictureFrameTest, WithoutAPlayerToWipeItADirtyFrameIsCleanedAtOnce) {
    PictureFrame* frame = MakeFrame();
    frame->OnStartSituation();
    player->SetAnimation(nullptr);
    interact->ForceHoldItem(frame, true);
    EXPECT_EQ(cleanEvents, 1);
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_TRUE(frame->IsCanThrow());
}

TEST_F(PictureFrameTest, AFrameGoneDuringItsWipeLeavesNothingBehind) {
    engine::Ref<PictureFrame> frame(MakeFrame());
    frame->OnStartSituation();
    Take(frame.get());
    interact->ForceReleaseOnHandItem(true);
    Frame();
    EXPECT_FALSE(frame);
    world.Advance(PlayerAnimation::kCleanFrameTime + 0.1f);  // the wipe's end finds no frame
    EXPECT_EQ(cleanEvents, 1);
}

}  // namespace
}  // namespace game

// The shipped piano, toy motorbike and livestream set: loaded from the repository's assets,
// wired to their parts, and used by the shipped player the way she would: a whole song at the
// piano, a ride ended by the eject control, a stream started at the streaming corner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/gameplay/character_preview/MotherPreview.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamTrigger.h"
#include "game/gameplay/interact/interact_items/piano/Piano.h"
#include "game/gameplay/interact/interact_items/toy_moto/ToyMoto.h"
#include "game/utils/BgmAudioHelper.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using seat_testing::ShippedSeatFixture;

// Places each shipped template in the seat fixture's world and drives it through that fixture's
// player, input and hub. The first test checks wiring alone; the others rely on that wiring when
// they sit, ride or stream.
class LeisureTemplatesTest : public ShippedSeatFixture {
protected:
    // Turns her view to the object's point and lets the gaze focus it.
    void Focus(IInteractable* target, Vector3 localPoint) {
        // The point is given in the target's own space, so a test names a spot on the model and
        // keeps working when the template is placed elsewhere. For a piano placed unrotated and
        // unscaled at {0, 0, 2}, the local point {0, 0.8, 0.3} becomes {0, 0.8, 2.3} in the world.
        Look(target->Context()->transform()->TransformPoint(localPoint));
        // The focused item is read only after a frame has run with the new view direction. A
        // failed ASSERT below leaves just this helper, not the test that called it.
        Frame();
        ASSERT_EQ(data->FocusingItem(), target);
    }
};

// Pointers that later lines dereference are checked with ASSERT, so a missing part ends the test
// there instead of crashing it; parts that are merely expected to be set use EXPECT.
TEST_F(LeisureTemplatesTest, EachTemplateWiresItsParts) {
    auto* piano = PlaceOf<Piano>("templates/piano/Piano.json", {2, 0, 3});
    ASSERT_NE(piano, nullptr);
    EXPECT_EQ(piano->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(piano->highlight.get(), nullptr);
    EXPECT_NE(piano->seatPoint.get(), nullptr);
    ASSERT_NE(piano->fxMusicNotes.get(), nullptr);
    EXPECT_FALSE(piano->fxMusicNotes->isPlaying());
    ASSERT_EQ(piano->songs.size(), 3u);
    for (const auto& song : piano->songs) {
        ASSERT_NE(song.get(), nullptr);
        ASSERT_NE(song->source.get(), nullptr);
        ASSERT_NE(song->source->clip(), nullptr);
        // The bounds keep a shipped song long enough to be noticed and short enough for the
        // whole-song test below, which advances the world by the full clip length.
        EXPECT_GT(song->source->clip()->length(), 2);
        EXPECT_LT(song->source->clip()->length(), 8);
        EXPECT_FALSE(song->IsPlaying());
    }
    // The piano template ships without a quest step, unlike the streaming corner further down, so
    // the play test has to assign its own.
    EXPECT_EQ(piano->playASongStepConfig.get(), nullptr);

    auto* toy = PlaceOf<ToyMoto>("templates/toy_moto/ToyMoto.json", {-2, 0, 3});
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(toy->highlight.get(), nullptr);
    EXPECT_NE(toy->seatPoint.get(), nullptr);
    ASSERT_NE(toy->mainCollider.get(), nullptr);
    EXPECT_TRUE(toy->mainCollider->enabled());
    EXPECT_NE(toy->ejectInput.get(), nullptr);
    ASSERT_NE(toy->movingSound.get(), nullptr);
    EXPECT_TRUE(toy->movingSound->Source()->loop());
    EXPECT_GT(toy->soundSpeedThreshold, 0);

    // The set is placed by its root object because two components are wanted from it: the
    // controller on the root and the trigger found among the root and its children.
    engine::GameObject* set = Place("templates/livestream/LivestreamSet.json", {0, 0, -4});
    ASSERT_NE(set, nullptr);
    auto* live = set->GetComponent<LivestreamController>();
    ASSERT_NE(live, nullptr);
    // Placing the set must also make its controller the shared instance, since that is how other
    // code reaches it.
    EXPECT_EQ(LivestreamController::Instance(), live);
    EXPECT_NE(live->updateView.get(), nullptr);
    ASSERT_NE(live->motherPreview.get(), nullptr);
    // The preview and both cameras must load inactive. The stream test later expects the preview
    // and the livestream camera to be active, which proves something only if they start off.
    EXPECT_FALSE(live->motherPreview->gameObject()->activeSelf());
    EXPECT_EQ(live->motherPreview->PoseCount(), 3);
    // Dressed by the mother's outfit, not by fixed colours.
    auto* outfit = live->motherPreview->gameObject()->GetComponent<CharacterSkinController>();
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->characterId, CharacterId::Mother);
    EXPECT_NE(outfit->outfit.get(), nullptr);
    ASSERT_NE(live->changeClothesVCam.get(), nullptr);
    ASSERT_NE(live->livestreamVCam.get(), nullptr);
    EXPECT_FALSE(live->changeClothesVCam->gameObject()->activeSelf());
    EXPECT_FALSE(live->livestreamVCam->gameObject()->activeSelf());
    // The viewers rise over the stream's 20 s past 600.
    EXPECT_LT(live->viewerOverTimeCurve.Evaluate(0), 50);
    EXPECT_GT(live->viewerOverTimeCurve.Evaluate(20), 600);
    auto* trigger = set->GetComponentInChildren<LivestreamTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(trigger->highlight.get(), nullptr);
    // The shipped corner marks the go-live quest's first step.
    EXPECT_NE(trigger->getToLivestreamStep.get(), nullptr);
}

TEST_F(LeisureTemplatesTest, ThePlayerPlaysAWholeSongAtThePiano) {
    auto* piano = PlaceOf<Piano>("templates/piano/Piano.json", {0, 0, 2});
    ASSERT_NE(piano, nullptr);
    // The step is read back further down by asking for the same name again, so the test depends on
    // Step returning the same object for "sitting".
    piano->playASongStepConfig = Step("sitting");
    // Each announcement is kept in order, so comparing with {true, false} proves both the sequence
    // and that neither value came twice.
    std::vector<bool> heard;
    hub->OnPlayPiano.Add(this, [&heard](bool playing) { heard.push_back(playing); });
    Frame();
    Focus(piano, {0, 0.8f, 0.3f});
    EXPECT_TRUE(piano->highlight->enabled());
    // The use goes through the bound interact control rather than a direct call on the piano, so
    // focus, input and interaction are tested together. The glide time then lets her reach the
    // seat before the session is checked.
    Press(seat_testing::kInteract);
    world.Advance(seat_testing::kGlide);
    ASSERT_TRUE(piano->IsPlaying());
    EXPECT_TRUE(Step("sitting")->IsDone());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::PianoSeat);
    EXPECT_TRUE(piano->fxMusicNotes->isPlaying());
    ASSERT_NE(piano->Song(), nullptr);
    EXPECT_TRUE(piano->Song()->IsPlaying());
    // Seated facing the keys.
    EXPECT_LT(engine::VectorMath::Distance(playerGo->transform()->position(),
                                           piano->seatPoint->position()),
              0.05f);

    // The clip length is read before the world advances, while the piano still has a current song.
    // A 4 s clip advances the world 4.2 s, the extra 0.2 s leaving room for the end to be handled.
    world.Advance(piano->Song()->source->clip()->length() + 0.2f);
    EXPECT_FALSE(piano->IsPlaying());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    // Walking after the song has ended must not announce a second false.
    Walk();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(LeisureTemplatesTest, ThePlayerRidesTheToyAndGetsOffWithTheEjectControl) {
    auto* toy = PlaceOf<ToyMoto>("templates/toy_moto/ToyMoto.json", {0, 0, 1.6f});
    ASSERT_NE(toy, nullptr);
    Frame();
    Focus(toy, {0, 0.35f, 0});
    Press(seat_testing::kInteract);
    world.Advance(seat_testing::kGlide);
    ASSERT_TRUE(toy->IsRiding());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::ToyMotoSeat);

    // Pushes the stick fully forward for 0.6 s, long enough for the toy to gather speed and start
    // its moving sound.
    in.MoveStick({0, 1});
    world.Advance(0.6f);
    EXPECT_TRUE(toy->movingSound->IsPlaying());
    // The stick is centred before the eject control is pressed, so the silence comes from the toy
    // slowing down and not from her getting off.
    in.MoveStick({0, 0});
    Frame(5);
    EXPECT_FALSE(toy->movingSound->IsPlaying());

    // Pressing the on-screen control by its path exercises the input wired in the template; a
    // direct call to end the ride would pass even with a wrong binding.
    Press("<OnScreen>/eject");
    EXPECT_FALSE(toy->IsRiding());
    // After the ride the collider is on, as it was when the template loaded, and she can interact
    // again under the default camera.
    EXPECT_TRUE(toy->mainCollider->enabled());
    EXPECT_TRUE(interact->CanInteractNow());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
}

TEST_F(LeisureTemplatesTest, TheStreamingCornerStartsAStream) {
    engine::GameObject* set = Place("templates/livestream/LivestreamSet.json", {0, 0, 2.5f});
    ASSERT_NE(set, nullptr);
    auto* live = set->GetComponent<LivestreamController>();
    auto* trigger = set->GetComponentInChildren<LivestreamTrigger>();
    // Replaces the step shipped with the corner by one made in the test, whose completion can be
    // read back by name.
    trigger->getToLivestreamStep = Step("sitting");
    Frame();
    ASSERT_TRUE(trigger->CanInteract(data));
    // No panel manager holds the wardrobe here: she streams in what she wears, at once
    // (StreamWardrobeTest plays the wardrobe first).
    trigger->Interact(data);
    EXPECT_TRUE(Step("sitting")->IsDone());
    EXPECT_TRUE(live->IsStreaming());
    EXPECT_TRUE(live->motherPreview->gameObject()->activeSelf());
    EXPECT_TRUE(live->livestreamVCam->gameObject()->activeSelf());
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
    // Viewers follow a curve over time, so the count is checked after three seconds and not at the
    // start.
    world.Advance(3);
    EXPECT_GT(live->View, 0);
    trigger->Interact(data);  // refused while streaming
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
    // Ends the stream directly instead of waiting out its 20 s; the preview must be hidden again
    // afterwards.
    live->EndLive();
    EXPECT_FALSE(live->motherPreview->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

// The vacuum cleaner: pushed by its handle with its head on the floor, switched on and off with
// its begin and loop sounds, and sucking up only dirty cleanables while it is on.
#include "game/gameplay/interact/interact_items/misc/VacuumCleaner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game {
namespace {

using chores_testing::ChoresFixture;
using engine::GameObject;
using engine::Vector3;

// Builds a vacuum in code, puts it in the player's right hand and watches what its switch, its
// scan box and its sounds do as time is advanced. A stain under the head is found by the
// BoxScanner, whose onTrigger calls VacuumCleaner::Clean, and the outcome is read from the stain,
// cleanedEvents and the number of suction plays. Holding it needs a frame before its place is
// read, which HoldVacuum takes care of. The last test does the same with the shipped templates in
// place of the hand-built parts.
constexpr const char* kVacuumPath = "config/quests/Vacuum.json";
// The clip lengths set the timing of the tests: the loop may start only after the 0.5 s of the
// begin clip.
constexpr const char* kVacuum = R"({"assets": [
    {"id": "begin", "type": "AudioClip", "length": 0.5},
    {"id": "loop", "type": "AudioClip", "length": 1},
    {"id": "suck", "type": "AudioClip", "length": 0.3},
    {"id": "pickVacuum", "type": "QuestStepConfig"},
    {"id": "pickVacuumForBaby", "type": "QuestStepConfig"}]})";

// The grip above and behind the head, as on the shipped vacuum.
const Vector3 kGrip{0, 0.9f, -0.5f};

class VacuumCleanerTest : public ChoresFixture {
protected:
    // The hold, the container map and the forward point are in place before the vacuum is made and
    // first held. The closing frame lets the vacuum start, which switches it off once and counts
    // in turnOffs.
    void SetUp() override {
        ChoresFixture::SetUp();
        world.content().AddFile(kVacuumPath, kVacuum);
        // The hold hangs on the pivot and not on the player's root, so looking up or down moves
        // the hand as well.
        hold = GameObject::Create("RightHold", pivot)->transform();
        hold->SetLocalPosition({0.2f, -0.2f, 0.4f});
        interact->carryItemContainerMap[CarryType::RightHold] = hold;
        facing = GameObject::Create("ForwardPoint", playerGo)->transform();
        facing->SetLocalPosition({0, 0.85f, 0});
        movement->SetForwardPoint(facing);
        vacuum = MakeVacuum();
        Frame();
    }

    // The path and id name one asset, so the step a test asks for here is the very one wired into
    // the vacuum by MakeVacuum.
    QuestStepConfig* VacuumStep(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kVacuumPath) + "#" + id);
    }

    InteractSoundBase* MakeSound(GameObject* parent, const char* name, const char* clip,
                                 bool loop) {
        GameObject* go = GameObject::Create(name, parent);
        auto* source = go->AddComponent<engine::AudioSource>();
        // Set so that a source makes no sound by itself when its object is switched on; otherwise
        // the checks for silence would mean nothing.
        source->SetPlayOnAwake(false);
        source->SetLoop(loop);
        source->SetClip(Load<engine::AudioClip>(std::string(kVacuumPath) + "#" + clip));
        return go->AddComponent<InteractSoundBase>();
    }

    // Standing on the floor to the side; a trigger body, the grip, the scan box at the head
    // wired to Clean, and its three sounds.
    VacuumCleaner* MakeVacuum() {
        GameObject* go = GameObject::Create("Vacuum");
        // Kept inactive until the parts are wired, so the components do not wake up with empty
        // fields.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({-1, 0, 1});
        auto* body = go->AddComponent<engine::BoxCollider>();
        body->SetSize({0.3f, 1, 0.3f});
        body->SetIsTrigger(true);
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* helper = go->AddComponent<PushObjectTransformHelper>();
        GameObject* grip = GameObject::Create("Grip", go);
        grip->transform()->SetLocalPosition(kGrip);
        helper->handlePoint = grip->transform();
        GameObject* head = GameObject::Create("Head", go);
        auto* box = head->AddComponent<engine::BoxCollider>();
        box->SetCenter({0, 0.05f, 0});
        box->SetSize({0.4f, 0.1f, 0.3f});
        box->SetEnabled(false);  // a shape for the scan only
        auto* scanner = head->AddComponent<BoxScanner>();
        scanner->boxCollider = box;
        // The target is a bit mask and not a layer number: layer 3, for example, would give 1 << 3
        // = 8.
        scanner->targetLayer = 1 << interact_testing::kInteractableLayer;
        auto* item = go->AddComponent<VacuumCleaner>();
        item->highlight = outline;
        item->transformHelper = helper;
        item->cleaner = scanner;
        item->beginSound = MakeSound(go, "Begin", "begin", false);
        item->loopSound = MakeSound(go, "Loop", "loop", true);
        item->suctionSound = MakeSound(go, "Suction", "suck", false);
        item->pickupStep = VacuumStep("pickVacuum");
        item->pickUpForBabyStep = VacuumStep("pickVacuumForBaby");
        scanner->onTrigger.AddListener(item, &VacuumCleaner::Clean);
        // Listening begins before the object is activated, so the switch-off at the start is
        // counted too.
        item->onTurnOn.AddListener(this, [this] { ++turnOns; });
        item->onTurnOff.AddListener(this, [this] { ++turnOffs; });
        go->SetActive(true);
        return item;
    }

    // Where the head lands while held looking ahead: under the hand, shifted by the grip.
    Vector3 HeadSpot() const {
        const Vector3 hand = hold->position();
        // The grip sits 0.5 behind the head, so taking away -0.5 moves the spot forward: a hand at
        // z = 0.4 puts the head at 0.9. The shift runs along the world's z, so this holds only
        // while the player has not turned.
        return {hand.x, 0.01f, hand.z - kGrip.z};
    }

    // The frame after taking it lets the vacuum be placed under the hand; a position read before
    // that would still be the old one.
    void HoldVacuum() {
        Hold(vacuum);
        Frame();
    }

    bool Playing(InteractSoundBase* sound) const { return sound->IsPlaying(); }

    engine::Transform* hold = nullptr;
    engine::Transform* facing = nullptr;
    VacuumCleaner* vacuum = nullptr;
    int turnOns = 0;
    // Starts from 1 and not 0 in the tests, because the vacuum switches itself off when it starts.
    // Compare against an earlier reading or allow for that one.
    int turnOffs = 0;
};

TEST_F(VacuumCleanerTest, ItStartsOffAndPickingItMarksBothSteps) {
    EXPECT_FALSE(vacuum->IsActive());
    EXPECT_FALSE(vacuum->cleaner->enabled());
    EXPECT_EQ(vacuum->CarryType(), CarryType::RightHold);
    EXPECT_TRUE(vacuum->IsCanThrow());

    HoldVacuum();
    EXPECT_TRUE(vacuum->IsInHand());
    EXPECT_EQ(vacuum->transform()->parent(), hold);
    EXPECT_TRUE(VacuumStep("pickVacuum")->IsDone());
    EXPECT_TRUE(VacuumStep("pickVacuumForBaby")->IsDone());
    // Its physical state stays as it was: the trigger body keeps the player free to walk.
    EXPECT_TRUE(vacuum->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(VacuumCleanerTest, HeldItFacesThePlayersWayWithTheGripUnderTheHandAndTheHeadOnTheFloor) {
    HoldVacuum();
    struct Case {
        float yaw;
        Vector3 forward;
    };
    // The forward vector for a yaw is (sin, 0, cos): at -135 degrees both are -0.7071, which
    // covers a turn to the left and past the side.
    const Case cases[] = {{0, {0, 0, 1}}, {90, {1, 0, 0}}, {-135, {-0.7071f, 0, -0.7071f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        playerGo->transform()->SetRotation(engine::QuaternionMath::Euler(0, c.yaw, 0));
        Frame();
        const Vector3 forward = vacuum->transform()->forward();
        EXPECT_NEAR(forward.x, c.forward.x, 1e-3f);
        EXPECT_NEAR(forward.y, 0, 1e-3f);
        EXPECT_NEAR(forward.z, c.forward.z, 1e-3f);
        // Only x and z are compared with the hand. The grip's height follows from the head resting
        // on the floor, so it need not match the hand's.
        const Vector3 grip = vacuum->transformHelper->handlePoint->position();
        EXPECT_NEAR(grip.x, hold->position().x, 1e-3f);
        EXPECT_NEAR(grip.z, hold->position().z, 1e-3f);
        EXPECT_NEAR(vacuum->transform()->position().y, 0, 1e-4f);
    }
    // Looking down moves the hand, not the head off the floor; the head stays level.
    pivot->SetLocalRotation(engine::QuaternionMath::Euler(40, 0, 0));
    Frame();
    EXPECT_NEAR(vacuum->transform()->position().y, 0, 1e-4f);
    EXPECT_NEAR(vacuum->transform()->forward().y, 0, 1e-3f);
}

TEST_F(VacuumCleanerTest, TurningOnPlaysTheBeginSoundAndTheLoopOnceTheBeginClipIsOver) {
    HoldVacuum();
    vacuum->Toggle();
    EXPECT_TRUE(vacuum->IsActive());
    EXPECT_TRUE(vacuum->cleaner->enabled());
    EXPECT_EQ(turnOns, 1);
    EXPECT_TRUE(Playing(vacuum->beginSound.get()));
    EXPECT_FALSE(Playing(vacuum->loopSound.get()));
    // At 0.4 s the 0.5 s begin clip is still running; the next 0.15 s brings the time to 0.55 s,
    // just past its end.
    world.Advance(0.4f);
    EXPECT_FALSE(Playing(vacuum->loopSound.get()));
    world.Advance(0.15f);
    EXPECT_TRUE(Playing(vacuum->loopSound.get()));

    vacuum->Toggle();
    EXPECT_FALSE(vacuum->IsActive());
    EXPECT_FALSE(vacuum->cleaner->enabled());
    EXPECT_EQ(turnOffs, 2);  // the first when it started
    EXPECT_FALSE(Playing(vacuum->beginSound.get()));
    EXPECT_FALSE(Playing(vacuum->loopSound.get()));
}

TEST_F(VacuumCleanerTest, TurnedOffBeforeTheBeginClipEndsTheLoopNeverStarts) {
    HoldVacuum();
    vacuum->TurnOn();
    world.Advance(0.2f);
    vacuum->TurnOff();
    // Long enough to pass the moment, 0.5 s after switching on, when the waiting loop would have
    // started. It shows that switching off cancels the wait as well as the sound.
    world.Advance(1);
    EXPECT_FALSE(Playing(vacuum->beginSound.get()));
    EXPECT_FALSE(Playing(vacuum->loopSound.get()));
}

TEST_F(VacuumCleanerTest, ItCleansNothingWhileOffEvenWithAStainInItsBox) {
    HoldVacuum();
    engine::Ref<Stain> stain(MakeStain(HeadSpot()));
    // Ten frames with the stain in the box give a scanner left running by mistake time to report
    // it.
    Frame(10);
    EXPECT_TRUE(stain);
    // Off, even a report straight from the box is ignored.
    vacuum->Clean(stain->gameObject());
    EXPECT_FALSE(stain->IsClean());
    EXPECT_EQ(cleanedEvents, 0);

    vacuum->TurnOn();
    // The stain was in the box before the switch, so turning on has to find what already lies
    // there and not only what enters later.
    Frame(2);
    EXPECT_FALSE(stain);
    EXPECT_EQ(cleanedEvents, 1);
    EXPECT_TRUE(Step("cleanStain")->IsDone());
    EXPECT_EQ(Plays("suck"), 1);
}

TEST_F(VacuumCleanerTest, AStainOutsideTheBoxIsLeftAndOnePassingUnderTheHeadIsSuckedUp) {
    HoldVacuum();
    vacuum->TurnOn();
    engine::Ref<Stain> stain(MakeStain({3, 0.01f, 3}));
    Frame(5);
    EXPECT_TRUE(stain);
    // She walks over it.
    playerGo->transform()->SetPosition({3 - hold->localPosition().x, 0, 3 - 0.9f});
    Frame(3);
    EXPECT_FALSE(stain);
}

TEST_F(VacuumCleanerTest, ACleanTargetLeftInTheBoxIsNotSuckedAgain) {
    HoldVacuum();
    vacuum->TurnOn();
    // A kept stain stays in the box after its clean. A removed one could not show whether it would
    // be sucked up a second time.
    Stain* stain = MakeStain(HeadSpot(), true, false);
    Frame(30);
    EXPECT_TRUE(stain->IsClean());
    EXPECT_EQ(cleanedEvents, 1);
    EXPECT_EQ(Plays("suck"), 1);
}

TEST_F(VacuumCleanerTest, PuttingItDownSwitchesItOffResetsTheStepsAndLeavesItWhereItStands) {
    enum class Way { Thrown, Dropped, ReleasedByItsEvent };
    for (const Way way : {Way::Thrown, Way::Dropped, Way::ReleasedByItsEvent}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Every pass takes up the same vacuum from where the last one left it, so it also shows
        // that each way of putting it down leaves it fit to be held again.
        HoldVacuum();
        vacuum->TurnOn();
        // Past the 0.5 s begin clip, so the loop is the sound that has to be stopped.
        world.Advance(0.6f);
        ASSERT_TRUE(Playing(vacuum->loopSound.get()));
        const Vector3 at = vacuum->transform()->position();
        // The counter runs on over the passes and already holds the switch-off from the start, so
        // each pass measures from its own reading.
        const int offs = turnOffs;
        switch (way) {
            case Way::Thrown:
                interact->TryThrowItem();
                break;
            case Way::Dropped:
                interact->TryDropItem(true);
                break;
            case Way::ReleasedByItsEvent:
                vacuum->TryRelease();
                break;
        }
        EXPECT_EQ(data->CarryingItem(), nullptr);
        EXPECT_FALSE(vacuum->IsInHand());
        EXPECT_FALSE(vacuum->IsActive());
        EXPECT_FALSE(vacuum->cleaner->enabled());
        EXPECT_EQ(turnOffs, offs + 1);
        EXPECT_FALSE(Playing(vacuum->loopSound.get()));
        EXPECT_FALSE(VacuumStep("pickVacuum")->IsDone());
        EXPECT_FALSE(VacuumStep("pickVacuumForBaby")->IsDone());
        EXPECT_EQ(vacuum->transform()->parent(), nullptr);
        // Half a minute is not needed: thirty frames are enough for a throw's push or gravity to
        // show as a move above 1e-4.
        Frame(30);
        // Nothing pushes or drops it.
        EXPECT_LT(engine::VectorMath::Distance(vacuum->transform()->position(), at), 1e-4f);
    }
}

TEST_F(VacuumCleanerTest, TryReleaseDoesNothingWhenTheVacuumIsNotInTheHand) {
    BasicPickableItem* other = MakeItem("Box", {1, 0.1f, 1});
    Hold(other);
    Frame();
    // The release must look at what is in the hand first; without that check it would make the
    // player drop the box.
    vacuum->TryRelease();
    EXPECT_EQ(data->CarryingItem(), other);
    EXPECT_TRUE(other->IsInHand());
}

// The shipped vacuum: its parts wired, the scan box reporting to Clean after a short dwell, and
// the shipped stain under its head sucked up.
TEST_F(VacuumCleanerTest, TheShippedVacuumSucksUpTheShippedStain) {
    auto tpl = world.content().LoadTemplate("templates/misc/VacuumCleaner.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    // Placed on the other side from the fixture's own vacuum at x = -1, which is still in the
    // world.
    GameObject* go = engine::Instantiate(tpl.value, Vector3(1, 0, 1),
                                         engine::QuaternionMath::identity(), nullptr);
    auto* shipped = go->GetComponent<VacuumCleaner>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(go->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(shipped->highlight.get(), nullptr);
    ASSERT_NE(shipped->transformHelper.get(), nullptr);
    EXPECT_NE(shipped->transformHelper->handlePoint.get(), nullptr);
    auto* body = go->GetComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isTrigger());  // carried in front of her, it must not stop her walking
    ASSERT_NE(shipped->cleaner.get(), nullptr);
    ASSERT_NE(shipped->cleaner->boxCollider.get(), nullptr);
    EXPECT_FALSE(shipped->cleaner->boxCollider->enabled());  // a shape, not a body
    EXPECT_EQ(shipped->cleaner->targetLayer, 1 << interact_testing::kInteractableLayer);
    for (InteractSoundBase* sound :
         {shipped->beginSound.get(), shipped->loopSound.get(), shipped->suctionSound.get()}) {
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->Source(), nullptr);
        EXPECT_NE(sound->Source()->clip(), nullptr);
    }
    EXPECT_TRUE(shipped->loopSound->Source()->loop());
    EXPECT_EQ(shipped->pickupStep.get(), nullptr);  // the lead wires the quest steps
    Frame();
    EXPECT_FALSE(shipped->cleaner->enabled());

    Hold(shipped);
    Frame();
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-4f);
    const Vector3 grip = shipped->transformHelper->handlePoint->position();
    EXPECT_NEAR(grip.x, hold->position().x, 1e-3f);
    EXPECT_NEAR(grip.z, hold->position().z, 1e-3f);
    EXPECT_GT(grip.y, 0.8f);  // up at the hand, the head down on the floor

    auto stainTpl = world.content().LoadTemplate("templates/misc/Stain.json");
    ASSERT_TRUE(stainTpl.ok()) << stainTpl.ErrorText();
    // Once held, the root rests on the floor at the head, so a point 0.02 ahead of it is under the
    // scan box.
    const Vector3 head = go->transform()->position() + go->transform()->forward() * 0.02f;
    engine::Ref<Stain> stain(
        engine::Instantiate(stainTpl.value, head, engine::QuaternionMath::identity(), nullptr)
            ->GetComponent<Stain>());
    ASSERT_TRUE(stain);
    Frame(10);
    EXPECT_TRUE(stain);  // off
    shipped->Toggle();
    Frame(3);
    EXPECT_TRUE(stain);  // not long enough under the head yet
    // The three frames before were shorter than the dwell; this wait goes past it.
    world.Advance(0.3f);
    EXPECT_FALSE(stain);
    world.Advance(1);
    EXPECT_TRUE(shipped->loopSound->IsPlaying());
}

}  // namespace
}  // namespace game

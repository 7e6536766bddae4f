// The ride-on toy motorbike built in code on the seats' walking player: getting on, the toy
// following her with its engine sound above the threshold, the eject action, the speed of a
// frame in which no time passed, and an eject while nobody rides.
#include "game/gameplay/interact/interact_items/toy_moto/ToyMoto.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionReference.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using seat_testing::kGlide;
using seat_testing::SeatFixture;

constexpr const char* kEject = "<OnScreen>/eject";
constexpr const char* kEngine = R"({"assets": [
    {"id": "Engine", "type": "AudioClip", "tones": [{"frequency": 120, "duration": 0.5}]}]})";

float Flat(const Vector3& a, const Vector3& b) {
    return engine::VectorMath::Distance(Vector3{a.x, 0, a.z}, Vector3{b.x, 0, b.z});
}

class ToyMotoTest : public SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        world.content().AddFile("audio/Engine.json", kEngine);
        movement->SetForwardPoint(playerGo->transform());
        toy = MakeToy();
        hub->OnRideOn.Add(this, [this](bool on) { heard.push_back(on); });
        Frame();
    }

    ToyMoto* MakeToy() {
        GameObject* go = GameObject::Create("ToyMoto");
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 1.5f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({0.5f, 0.6f, 1});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* made = go->AddComponent<ToyMoto>();
        made->highlight = outline;
        made->mainCollider = box;
        GameObject* seat = GameObject::Create("SeatPoint", go);
        seat->transform()->SetLocalPosition({0, 0, -0.1f});
        made->seatPoint = seat->transform();
        made->ejectInput =
            Load<engine::InputActionReference>("config/interact/RideControls.json#eject");
        GameObject* sound = GameObject::Create("Engine", go);
        auto* source = sound->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetClip(engine::Assets::Load<engine::AudioClip>("audio/Engine.json#Engine"));
        made->movingSound = sound->AddComponent<InteractSoundBase>();
        made->soundSpeedThreshold = 0.5f;
        go->SetActive(true);
        return made;
    }

    void GetOn() {
        ASSERT_TRUE(toy->CanInteract(data));
        toy->Interact(data);
        world.Advance(kGlide);
        ASSERT_TRUE(toy->IsRiding());
    }

    bool EngineSounds() const { return toy->movingSound->IsPlaying(); }
    Vector3 Seat() const { return toy->seatPoint->position(); }

    ToyMoto* toy = nullptr;
    std::vector<bool> heard;
};

TEST_F(ToyMotoTest, SheRidesItAroundUntilSheEjects) {
    toy->Interact(data);
    // On her way: the toy does not block her and she uses nothing else.
    EXPECT_FALSE(toy->mainCollider->enabled());
    EXPECT_FALSE(interact->CanInteractNow());
    world.Advance(kGlide);
    ASSERT_TRUE(toy->IsRiding());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::ToyMotoSeat);
    EXPECT_EQ(heard, std::vector<bool>{true});

    // Standing still is silent.
    Frame(10);
    EXPECT_FALSE(EngineSounds());
    EXPECT_LT(Flat(Seat(), Feet()), 0.01f);

    // Riding forward and to the right: the seat stays under her, the toy faces her way.
    in.MoveStick({0.7f, 0.7f});
    world.Advance(0.5f);
    EXPECT_TRUE(EngineSounds());
    EXPECT_GT(Flat(Feet(), {0, 0, 1.5f}), 0.2f);
    EXPECT_LT(Flat(Seat(), Feet()), 0.05f);
    EXPECT_GT(
        engine::VectorMath::Dot(toy->transform()->forward(), playerGo->transform()->forward()),
        0.99f);
    // Walking no longer snaps the view back.
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::ToyMotoSeat);

    in.MoveStick({0, 0});
    Frame(5);
    EXPECT_FALSE(EngineSounds());

    Press(kEject);
    EXPECT_FALSE(toy->IsRiding());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    EXPECT_TRUE(toy->mainCollider->enabled());
    EXPECT_TRUE(interact->CanInteractNow());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Parked where the ride ended.
    const Vector3 parked = toy->transform()->position();
    Walk();
    EXPECT_LT(engine::VectorMath::Distance(toy->transform()->position(), parked), 1e-4f);
}

TEST_F(ToyMotoTest, ASpeedIsDistanceOverTimeAndNoTimeIsStandingStill) {
    struct Case {
        Vector3 to;
        float deltaTime;
        float speed;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0}, 0.5f, 2}, {{0, 0, 3}, 1, 3}, {{1, 0, 0}, 0, 0}, {{1, 0, 0}, -0.1f, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ToyMoto::Speed({0, 0, 0}, c.to, c.deltaTime), c.speed);
}

TEST_F(ToyMotoTest, AFrameInWhichNoTimePassesLeavesTheEngineSilent) {
    GetOn();
    engine::Time::SetTimeScale(0);
    // Carried a metre in a frozen frame.
    playerGo->transform()->SetPosition(Feet() + Vector3{1, 0, 0});
    Frame();
    EXPECT_FALSE(EngineSounds());
    EXPECT_LT(Flat(Seat(), Feet()), 0.01f);
    engine::Time::SetTimeScale(1);
}

TEST_F(ToyMotoTest, AnEjectWhileNobodyRidesChangesNothing) {
    interact->SetCanInteract(false);  // another activity holds her interaction
    Press(kEject);
    EXPECT_FALSE(interact->CanInteractNow());
    EXPECT_TRUE(heard.empty());
    interact->SetCanInteract(true);

    auto* apple = MakeItem("Apple", {0.4f, 0.1f, 0.8f});
    apple->Interact(data);
    interact->TryPickCurrentCarryingItem();
    EXPECT_FALSE(toy->CanInteract(data));
}

}  // namespace
}  // namespace game

// The bedroom built in code on the seats' walking player: the bedtime book in the hands, the
// reading chair from the walk to the announced reading (with and without the book), a reading
// cut short, a second use while one is under way, and the mother's bed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/events/listeners/BoolEventListener.h"
#include "game/events/so/BoolEvent.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/bedroom/BedtimeBook.h"
#include "game/gameplay/interact/interact_items/bedroom/MomRoomBed.h"
#include "game/gameplay/interact/interact_items/bedroom/ReadingChair.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using seat_testing::kGlide;
using seat_testing::SeatFixture;

constexpr Vector3 kReadingPoint{0, 0, 1.5f};

class BedroomTest : public SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        book = MakeBook();
        chair = MakeChair();
        animation->onEndAction.Add(this, [this] { ++actionEnds; });
        Frame();
    }

    // A closed book on the floor ahead.
    BedtimeBook* MakeBook() {
        auto* made = MakeItem<BedtimeBook>("Book", {0.5f, 0.1f, 1});
        made->openVisual = GameObject::Create("Open", made->gameObject());
        made->openVisual->SetActive(false);
        made->closeVisual = GameObject::Create("Closed", made->gameObject());
        made->pickBookStep = Step("pickBook");
        return made;
    }

    // The chair ahead with its point, its bar and the reading's channel, heard in `heard`.
    ReadingChair* MakeChair() {
        GameObject* go = GameObject::Create("ReadingChair");
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 2.2f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* made = go->AddComponent<ReadingChair>();
        made->highlight = outline;
        made->readingPoint = SeatPoint("ReadingPoint", kReadingPoint);
        engine::RectTransform* bar = engine::RectTransform::Create("ReadingBar");
        made->progress = bar->gameObject();
        made->slider = bar->gameObject()->AddComponent<engine::Slider>();
        made->sittingStep = Step("sitting");
        made->readingStep = Step("reading");
        made->doneBedTimeReading = SeatAsset<BoolEvent>("doneReading");
        made->processTime = 3;
        go->SetActive(true);

        GameObject* ear = GameObject::Create("ReadingListener");
        ear->SetActive(false);
        auto* listener = ear->AddComponent<BoolEventListener>();
        listener->eventChannel = made->doneBedTimeReading.get();
        listener->onEventRaised.AddListener(this, [this](bool value) { heard.push_back(value); });
        ear->SetActive(true);
        return made;
    }

    // She takes the book up as she would: the use, then the grab moment.
    void TakeBook() {
        book->Interact(data);
        interact->TryPickCurrentCarryingItem();
        ASSERT_TRUE(book->IsInHand());
        ASSERT_EQ(data->CarryingItem(), book);
    }

    // The chair's forwarded use, and the glide to it.
    void SitDown() {
        chair->Interact(data);
        ASSERT_TRUE(chair->InUse());
        world.Advance(kGlide);
        ASSERT_TRUE(chair->IsSeated());
    }

    bool BarShown() const { return chair->progress->activeSelf(); }
    float BarValue() const { return chair->slider->value(); }
    bool ShowsOpen() const {
        return book->openVisual->activeSelf() && !book->closeVisual->activeSelf();
    }
    bool ShowsClosed() const {
        return !book->openVisual->activeSelf() && book->closeVisual->activeSelf();
    }

    BedtimeBook* book = nullptr;
    ReadingChair* chair = nullptr;
    std::vector<bool> heard;
    int actionEnds = 0;
};

// ---- The bedtime book ----

TEST_F(BedroomTest, TheBookOpensAndClosesOnlyOnceEachAndMarksItsPickStep) {
    EXPECT_TRUE(book->IsCanThrow());
    TakeBook();
    EXPECT_TRUE(Step("pickBook")->IsDone());
    EXPECT_TRUE(ShowsClosed());

    book->Close(data);  // closed already: the hold pose is not ended
    EXPECT_EQ(actionEnds, 0);
    book->Open(data);
    book->Open(data);
    EXPECT_TRUE(book->IsOpen());
    EXPECT_TRUE(ShowsOpen());
    book->Close(data);
    book->Close(data);
    EXPECT_FALSE(book->IsOpen());
    EXPECT_TRUE(ShowsClosed());
    EXPECT_EQ(actionEnds, 1);

    book->SetCanThrow(false);
    EXPECT_FALSE(book->IsCanThrow());
    EXPECT_FALSE(interact->TryDropItem(true));  // held on to
    EXPECT_TRUE(book->IsInHand());
}

TEST_F(BedroomTest, PuttingTheOpenBookDownClosesItAndEndsTheHoldPose) {
    TakeBook();
    book->Open(data);
    ASSERT_TRUE(ShowsOpen());
    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(book->IsInHand());
    EXPECT_FALSE(book->IsOpen());
    EXPECT_TRUE(ShowsClosed());
    EXPECT_EQ(actionEnds, 1);
    EXPECT_FALSE(Step("pickBook")->IsDone());
}

TEST_F(BedroomTest, ABookPutIntoHerHandsByCodeStillEndsItsPoseWhenPutDown) {
    interact->ForceHoldItem(book, true);  // never used: no interaction remembered
    book->Open(nullptr);
    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(book->IsOpen());
    EXPECT_EQ(actionEnds, 1);  // the scene's player's pose
}

// ---- The reading chair ----

TEST_F(BedroomTest, ReadingWithTheBookOpensItForTheReadAndAnnouncesTheEnd) {
    EXPECT_FALSE(chair->CanInteract(data));  // never the focus
    TakeBook();
    chair->Interact(data);
    EXPECT_TRUE(chair->InUse());
    EXPECT_FALSE(Step("sitting")->IsDone());
    EXPECT_FALSE(BarShown());

    world.Advance(kGlide);
    ASSERT_TRUE(chair->IsSeated());
    EXPECT_TRUE(Step("sitting")->IsDone());
    EXPECT_NEAR(Feet().z, kReadingPoint.z, 0.05f);
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::SisterReading);
    EXPECT_TRUE(chair->IsReading());
    EXPECT_EQ(chair->Book(), book);
    EXPECT_TRUE(ShowsOpen());
    EXPECT_FALSE(book->IsCanThrow());
    EXPECT_TRUE(BarShown());

    world.Advance(chair->processTime / 2);
    EXPECT_NEAR(BarValue(), 0.5f, 0.05f);
    EXPECT_TRUE(ShowsOpen());
    EXPECT_FALSE(interact->TryDropItem(true));  // she cannot put it down while reading
    EXPECT_TRUE(heard.empty());

    world.Advance(chair->processTime / 2 + 0.05f);
    EXPECT_FALSE(chair->IsReading());
    EXPECT_TRUE(Step("reading")->IsDone());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    EXPECT_TRUE(ShowsClosed());
    EXPECT_TRUE(book->IsCanThrow());
    EXPECT_EQ(actionEnds, 1);
    EXPECT_TRUE(Step("sitting")->IsDone());  // until she moves

    Walk();
    EXPECT_FALSE(Step("sitting")->IsDone());
    EXPECT_TRUE(Step("reading")->IsDone());
    EXPECT_FALSE(chair->InUse());
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(actionEnds, 1);
    EXPECT_TRUE(book->IsInHand());
}

TEST_F(BedroomTest, MovingWhileReadingCancelsTheReadingWithoutAnnouncingIt) {
    TakeBook();
    SitDown();
    world.Advance(chair->processTime / 2);
    ASSERT_TRUE(ShowsOpen());
    Walk();
    EXPECT_FALSE(chair->IsReading());
    EXPECT_FALSE(chair->InUse());
    EXPECT_FALSE(Step("sitting")->IsDone());
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(ShowsClosed());
    EXPECT_TRUE(book->IsCanThrow());
    EXPECT_EQ(actionEnds, 1);
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);

    world.Advance(chair->processTime);
    EXPECT_FALSE(Step("reading")->IsDone());
    EXPECT_TRUE(heard.empty());
}

TEST_F(BedroomTest, ReadingWithoutTheBookStillRunsTheBarAndAnnouncesTheEnd) {
    SitDown();
    EXPECT_EQ(chair->Book(), nullptr);
    EXPECT_TRUE(BarShown());
    world.Advance(chair->processTime + 0.05f);
    EXPECT_TRUE(Step("reading")->IsDone());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(actionEnds, 0);
    EXPECT_TRUE(ShowsClosed());  // the book on the floor was never touched
}

TEST_F(BedroomTest, ABookOfAnEarlierReadingIsNotTheNextOnes) {
    TakeBook();
    SitDown();
    world.Advance(chair->processTime + 0.05f);
    Walk();
    ASSERT_TRUE(interact->TryDropItem(true));
    SitDown();
    EXPECT_EQ(chair->Book(), nullptr);
    EXPECT_FALSE(book->IsOpen());
}

TEST_F(BedroomTest, ASecondUseOnTheWayOrWhileReadingIsIgnoredAndRestartsNothing) {
    TakeBook();
    chair->Interact(data);
    world.Advance(0.2f);
    chair->Interact(data);  // on the way: the glide goes on as it was
    world.Advance(kGlide - 0.2f);
    ASSERT_TRUE(chair->IsSeated());

    world.Advance(chair->processTime - 0.5f);
    chair->Interact(data);  // reading: the bar is not started again
    EXPECT_GT(BarValue(), 0.8f);
    EXPECT_TRUE(ShowsOpen());
    world.Advance(0.6f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    chair->Interact(data);  // seated after the reading: still her visit
    world.Advance(chair->processTime + kGlide);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(Step("sitting")->IsDone());

    Walk();
    EXPECT_FALSE(chair->InUse());
    SitDown();  // a new visit after she got up
    world.Advance(chair->processTime + 0.05f);
    EXPECT_EQ(heard.size(), 2u);
}

// ---- The mother's bed ----

TEST_F(BedroomTest, GoingToBedMarksTheStepAndPutsTheBedOutOfReachUntilTheStepStartsAgain) {
    GameObject* bedGo = GameObject::Create("MomRoomBed");
    bedGo->SetActive(false);
    bedGo->transform()->SetPosition({0, 0, 2});
    auto* outline = bedGo->AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    auto* bed = bedGo->AddComponent<MomRoomBed>();
    bed->highlight = outline;
    bed->goToBedStep = Step("goToBed");
    GameObject* reach = GameObject::Create("BedInteractable", bedGo);
    reach->SetLayer(interact_testing::kInteractableLayer);
    reach->transform()->SetLocalPosition({0, 0.45f, 0});
    reach->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.3f, 2});
    reach->AddComponent<InteractableCollider>();
    bed->interactable = reach;
    bedGo->SetActive(true);

    Look({0, 0.45f, 1.5f});
    Frame();
    ASSERT_EQ(data->FocusingItem(), bed);
    EXPECT_TRUE(outline->enabled());
    Press(seat_testing::kInteract);
    EXPECT_TRUE(Step("goToBed")->IsDone());
    EXPECT_FALSE(reach->activeSelf());
    Frame();
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_FALSE(outline->enabled());

    // Used before its quest came: when the step starts the bed can be gone to again.
    Step("goToBed")->onStepStart.Invoke();
    EXPECT_TRUE(reach->activeSelf());
    Frame();
    EXPECT_EQ(data->FocusingItem(), bed);
}

}  // namespace
}  // namespace game

// Situations behind trigger zones: the scene's cap of three, the chance of a visit, the time-out
// counted in whole seconds of game time, one run at a time however often she walks in, and the
// picture frame's situation counted and timed out like the others.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interact/interact_items/misc/PictureFrame.h"
#include "game/gameplay/situation/CleanPictureFrameSituation.h"
#include "game/gameplay/situation/SituationItemBase.h"
#include "game/gameplay/situation/SituationManger.h"
#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using props_testing::QuestPropsFixture;

// A situation that only counts what happens to it.
class CountedSituation : public SituationItemBase {
public:
    int timeOuts = 0;
    void OnTimeOut() override {
        SituationItemBase::OnTimeOut();
        ++timeOuts;
    }
};

class SituationsTest : public QuestPropsFixture {
protected:
    void SetUp() override {
        QuestPropsFixture::SetUp();
        GiveBody();
        playerGo->transform()->SetPosition({0, 0, -20});
        Frame(2);
    }

    // A zone at `position` that always starts when the cap allows.
    CountedSituation* MakeSituation(Vector3 position = {0, 0, 0}, float existTime = 30) {
        GameObject* go = GameObject::Create("Situation");
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0, 1, 0});
        box->SetSize({2, 2, 2});
        auto* situation = go->AddComponent<CountedSituation>();
        situation->triggerRate = 100;
        situation->existTime = existTime;
        return situation;
    }
    // The shipped zone, placed at `position` with the frame it dirties.
    CleanPictureFrameSituation* PlaceFrameSituation(PictureFrame* frame, Vector3 position) {
        auto made = world.content().LoadTemplate("templates/misc/CleanPictureFrameSituation.json");
        EXPECT_TRUE(made.ok()) << made.ErrorText();
        if (!made.ok()) return nullptr;
        GameObject* go = engine::Instantiate(made.value, position, engine::Quaternion(1, 0, 0, 0));
        auto* situation = go->GetComponent<CleanPictureFrameSituation>();
        if (situation) situation->pictureFrame = frame;
        return situation;
    }
    // She walks into the zone at `position`, then out again.
    void Visit(Vector3 position) {
        playerGo->transform()->SetPosition(position);
        Frame(2);
        playerGo->transform()->SetPosition({0, 0, -20});
        Frame(2);
    }
    // Game time from now on, in small frames.
    void Wait(float seconds) { world.Advance(seconds, 1.0f / 60); }
    SituationManger* Manager() { return SituationManger::Instance(); }
};

TEST_F(SituationsTest, AVisitStartsItCountedAndRegistered) {
    CountedSituation* situation = MakeSituation();
    Visit({0, 0, 0});
    EXPECT_TRUE(situation->IsRunning());
    EXPECT_EQ(situation->triggeredCount, 1);
    EXPECT_TRUE(Manager()->Contains(situation));
    EXPECT_EQ(Manager()->ActiveCount(), 1);
}

TEST_F(SituationsTest, OnlyThePlayerSetsItOff) {
    CountedSituation* situation = MakeSituation();
    GameObject* ball = GameObject::Create("Ball");
    auto* body = ball->AddComponent<engine::CharacterController>();
    body->SetRadius(0.3f);
    ball->transform()->SetPosition({0, 0, 0});
    Frame(2);
    EXPECT_FALSE(situation->IsRunning());
    EXPECT_EQ(situation->triggeredCount, 0);
}

TEST_F(SituationsTest, WithThreeRunningNoFurtherSituationStarts) {
    std::vector<CountedSituation*> situations;
    for (int i = 0; i < 4; ++i)
        situations.push_back(MakeSituation({i * 10.0f, 0, 0}));
    for (int i = 0; i < 3; ++i)
        Visit({i * 10.0f, 0, 0});
    EXPECT_EQ(Manager()->maxSituation, 3);
    EXPECT_TRUE(Manager()->IsReachMaxSituation());
    EXPECT_FALSE(situations[3]->CanTrigger());
    Visit({30, 0, 0});
    EXPECT_FALSE(situations[3]->IsRunning());
    EXPECT_EQ(situations[3]->triggeredCount, 0);

    // Once one ends there is room again.
    situations[0]->OnComplete();
    Visit({30, 0, 0});
    EXPECT_TRUE(situations[3]->IsRunning());
}

TEST_F(SituationsTest, TheRateIsTheChanceOfAVisit) {
    struct Case {
        float rate;
        bool starts;
    };
    for (const Case c : {Case{0, false}, Case{100, true}}) {
        SCOPED_TRACE(c.rate);
        CountedSituation* situation = MakeSituation({50, 0, 0});
        situation->triggerRate = c.rate;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(situation->CanTrigger(), c.starts);
        situation->gameObject()->SetActive(false);
    }
}

TEST_F(SituationsTest, ItTimesOutAfterWholeSecondsOfItsExistTime) {
    // 30 s times out at 30 s; 30.5 s counts one more whole second, to 31 s.
    struct Case {
        float existTime;
        float stillRunning;
        float timedOut;
    };
    for (const Case c : {Case{30, 29.9f, 30.05f}, Case{30.5f, 30.9f, 31.05f}}) {
        SCOPED_TRACE(c.existTime);
        CountedSituation* situation = MakeSituation({0, 0, 0}, c.existTime);
        situation->OnStart();
        const float start = engine::Time::time();
        Wait(start + c.stillRunning - engine::Time::time());
        EXPECT_TRUE(situation->IsRunning());
        EXPECT_EQ(situation->timeOuts, 0);
        Wait(start + c.timedOut - engine::Time::time());
        EXPECT_FALSE(situation->IsRunning());
        EXPECT_EQ(situation->timeOuts, 1);
        EXPECT_FALSE(Manager()->Contains(situation));
        situation->gameObject()->SetActive(false);
    }
}

TEST_F(SituationsTest, WalkingInAgainWhileItRunsStartsNothingNew) {
    CountedSituation* situation = MakeSituation();
    Visit({0, 0, 0});
    const float start = engine::Time::time();
    Wait(10);
    Visit({0, 0, 0});
    EXPECT_EQ(situation->triggeredCount, 1);
    // Still the first run's time-out, and only one.
    Wait(start + 30.1f - engine::Time::time());
    EXPECT_EQ(situation->timeOuts, 1);
    Wait(31);
    EXPECT_EQ(situation->timeOuts, 1);
    // Over, a visit starts it again.
    Visit({0, 0, 0});
    EXPECT_EQ(situation->triggeredCount, 2);
    EXPECT_TRUE(situation->IsRunning());
}

TEST_F(SituationsTest, CompletedBeforeItsTimeOutItNeverTimesOut) {
    CountedSituation* situation = MakeSituation();
    Visit({0, 0, 0});
    Wait(5);
    situation->OnComplete();
    EXPECT_FALSE(situation->IsRunning());
    EXPECT_FALSE(Manager()->Contains(situation));
    Wait(40);
    EXPECT_EQ(situation->timeOuts, 0);
}

TEST_F(SituationsTest, AZoneThatGoesAwayGivesUpItsPlace) {
    CountedSituation* situation = MakeSituation();
    Visit({0, 0, 0});
    situation->gameObject()->SetActive(false);
    EXPECT_FALSE(Manager()->Contains(situation));
    EXPECT_EQ(situation->timeOuts, 1);
}

TEST_F(SituationsTest, TheShippedFrameZoneIsATriggerWithTheDefaults) {
    PictureFrame* frame = MakeFrame({5, 1.6f, 0});
    CleanPictureFrameSituation* situation = PlaceFrameSituation(frame, {5, 0, 0});
    ASSERT_NE(situation, nullptr);
    auto* box = situation->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(situation->triggerRate, 30);
    EXPECT_EQ(situation->existTime, 30);
}

TEST_F(SituationsTest, TheFrameSituationCountsTowardTheCapAndTimesOut) {
    PictureFrame* frame = MakeFrame({5, 1.6f, 0});
    frame->ClearSituation();
    CleanPictureFrameSituation* situation = PlaceFrameSituation(frame, {5, 0, 0});
    ASSERT_NE(situation, nullptr);
    situation->triggerRate = 100;
    Visit({5, 0, 0});
    EXPECT_TRUE(frame->IsDirty());
    EXPECT_TRUE(frame->notif->activeSelf());
    EXPECT_EQ(situation->triggeredCount, 1);
    EXPECT_TRUE(Manager()->Contains(situation));

    // Left dirty, it times out after 30 s and the frame is clean again.
    Wait(30.1f);
    EXPECT_FALSE(situation->IsRunning());
    EXPECT_FALSE(Manager()->Contains(situation));
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_FALSE(frame->notif->activeSelf());
    // A clean after the time-out completes nothing.
    frame->onClean.Invoke();
    EXPECT_EQ(situation->triggeredCount, 1);
}

TEST_F(SituationsTest, CleaningTheFrameCompletesItsSituation) {
    PictureFrame* frame = MakeFrame({5, 1.6f, 0});
    frame->ClearSituation();
    CleanPictureFrameSituation* situation = PlaceFrameSituation(frame, {5, 0, 0});
    ASSERT_NE(situation, nullptr);
    situation->triggerRate = 100;
    Visit({5, 0, 0});
    frame->onClean.Invoke();
    EXPECT_FALSE(situation->IsRunning());
    EXPECT_FALSE(Manager()->Contains(situation));
    // Completed, it does not time out and take the next dirt back.
    frame->OnStartSituation();
    Wait(31);
    EXPECT_TRUE(frame->IsDirty());
}

}  // namespace
}  // namespace game

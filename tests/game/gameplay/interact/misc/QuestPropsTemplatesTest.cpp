// The shipped templates of the picture frame, the gate, the wave point and the tablet: loaded
// from the repository's assets into a room whose quest's start event is authored, wired to
// their parts, and used the way the quests use them.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/interact_items/misc/GateArea.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using props_testing::QuestPropsFixture;

constexpr const char* kQuestPath = "config/quests/PropsQuest.json";
constexpr const char* kQuest = R"({"assets": [{"id": "props", "type": "QuestConfig"}]})";

// Each prop from its shipped template, and the quest's start event calling their hooks.
constexpr const char* kRoomPath = "scenes/PropsRoom.json";
constexpr const char* kRoom = R"({"objects": [
    {"id": "frame", "template": "templates/misc/PictureFrame.json", "position": [0, 1.6, 1]},
    {"id": "gate", "template": "templates/misc/Gate.json", "position": [0, 0, 8]},
    {"id": "point", "template": "templates/misc/SayByeTriggerPoint.json", "position": [0, 0, 4]},
    {"id": "tablet", "template": "templates/misc/QuestionTablet.json", "position": [0.5, 0.8, 1]},
    {"id": "tabletHome", "name": "TabletHome", "position": [0.5, 0.8, 1]},
    {"id": "quest", "name": "QuestEvents", "components": [
        {"type": "QuestEventListener", "quest": {"asset": "config/quests/PropsQuest.json#props"},
         "onQuestStart": [{"target": "frame", "call": "OnStartSituation"},
                          {"target": "gate", "call": "OpenGate"},
                          {"target": "point", "call": "OnQuestStart"},
                          {"target": "tablet", "call": "OnQuestStart"}],
         "onQuestCompleted": [{"target": "frame", "call": "ClearSituation"},
                              {"target": "gate", "call": "CloseGate"}]}]}]})";

class QuestPropsTemplatesTest : public QuestPropsFixture {
protected:
    void SetUp() override {
        QuestPropsFixture::SetUp();
        world.content().AddFile(kQuestPath, kQuest);
        world.content().AddFile(kRoomPath, kRoom);
        auto loaded = world.content().LoadObjects(kRoomPath, world.activeScene());
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        quest = Load<QuestConfig>(std::string(kQuestPath) + "#props");
        frame = GameObject::Find("PictureFrame")->GetComponent<PictureFrame>();
        gate = GameObject::Find("Gate")->GetComponent<GateArea>();
        point = GameObject::Find("SayByeTriggerPoint")->GetComponent<SayByeTriggerPoint>();
        tablet = GameObject::Find("QuestionTablet")->GetComponent<QuestionTablet>();
        ASSERT_TRUE(quest && frame && gate && point && tablet);
        Frame();
    }

    QuestConfig* quest = nullptr;
    PictureFrame* frame = nullptr;
    GateArea* gate = nullptr;
    SayByeTriggerPoint* point = nullptr;
    QuestionTablet* tablet = nullptr;
};

TEST_F(QuestPropsTemplatesTest, EachPropIsWiredToItsParts) {
    EXPECT_NE(frame->PhysicAgent(), nullptr);
    EXPECT_NE(frame->highlight.get(), nullptr);
    ASSERT_NE(frame->notif.get(), nullptr);
    EXPECT_FALSE(frame->notif->activeSelf());
    ASSERT_TRUE(frame->sparkleEffect && frame->dirtEffect);
    EXPECT_NE(frame->sparkleEffect.get(), frame->dirtEffect.get());
    EXPECT_FALSE(frame->dirtEffect->isPlaying());

    ASSERT_TRUE(gate->leftDoor && gate->rightDoor);
    EXPECT_NE(gate->leftDoor.get(), gate->rightDoor.get());

    ASSERT_TRUE(point->col && point->lookPoint && point->indicator && point->auraFx);
    EXPECT_TRUE(point->col->isTrigger());
    EXPECT_FALSE(point->col->enabled());  // dormant until its quest starts
    EXPECT_FALSE(point->auraFx->gameObject()->activeSelf());
    EXPECT_EQ(point->wavingStep.get(), nullptr);  // the lead wires the quest steps

    EXPECT_NE(tablet->PhysicAgent(), nullptr);
    EXPECT_NE(tablet->highlight.get(), nullptr);
    EXPECT_NE(tablet->AutoComeBackRoot(), nullptr);
    EXPECT_FALSE(tablet->CanInteract(data));
    EXPECT_EQ(tablet->pickTabletStep.get(), nullptr);
}

TEST_F(QuestPropsTemplatesTest, TheQuestsAuthoredEventsDriveTheProps) {
    MakeUi({});
    GiveBody();
    const float closedLeft = gate->leftDoor->localEulerAngles().y;
    quest->onQuestStart.Invoke();

    // The frame asks to be cleaned, and the first pick cleans it.
    EXPECT_TRUE(frame->notif->activeSelf());
    ASSERT_TRUE(frame->CanInteract(data));
    frame->Interact(data);
    PickEvent();
    EXPECT_EQ(cleanEvents, 0);  // the fixture counts only its own frames
    EXPECT_FALSE(frame->IsCanThrow());
    world.Advance(PlayerAnimation::kCleanFrameTime + 0.1f);
    EXPECT_FALSE(frame->IsDirty());
    EXPECT_TRUE(frame->IsCanThrow());
    Press("<Keyboard>/q");
    EXPECT_EQ(data->CarryingItem(), nullptr);

    // The gate stands open.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(closedLeft, gate->leftDoor->localEulerAngles().y), -95,
                1e-3f);

    // The tablet may be taken; with no teaching popup shipped yet it goes home again.
    tablet->AutoComeBackRoot()->AssignRoot(GameObject::Find("TabletHome")->transform());
    ASSERT_TRUE(tablet->CanInteract(data));
    tablet->Interact(data);
    PickEvent();
    world.Advance(QuestionTablet::kOpenDelay + 0.1f);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(tablet->transform()->parent(), tablet->AutoComeBackRoot()->Root());

    // The wave point is armed; walking in waves and gives her back.
    EXPECT_TRUE(point->col->enabled());
    EXPECT_TRUE(point->auraFx->gameObject()->activeSelf());
    playerGo->transform()->SetPosition({0, 0, 4});
    Frame(2);
    EXPECT_TRUE(Frozen());
    world.Advance(SayByeTriggerPoint::kGiveBackLatest + 0.1f);
    EXPECT_TRUE(CanMoveFreely());
    EXPECT_FALSE(point->col->enabled());

    quest->onQuestCompleted.Invoke();
    EXPECT_FALSE(frame->notif->activeSelf());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(closedLeft, gate->leftDoor->localEulerAngles().y), 0,
                1e-3f);
}

}  // namespace
}  // namespace game

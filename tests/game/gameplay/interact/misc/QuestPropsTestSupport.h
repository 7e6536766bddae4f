// The quest props' test room: the interaction fixture's player with her camera pivot and a body
// that triggers, the play screen (and, when asked, the fade and the teaching popup) on
// the panel manager, break ads, the props' quest steps, and makers of the frame, the wave point
// and the tablet.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/misc/PictureFrame.h"
#include "game/gameplay/interact/interact_items/misc/QuestionTablet.h"
#include "game/gameplay/interact/interact_items/misc/SayByeTriggerPoint.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/panels/PlayScreen.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game::props_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kStepsPath = "config/quests/Props.json";
inline constexpr const char* kSteps = R"({"assets": [
    {"id": "waving", "type": "QuestStepConfig"},
    {"id": "startWaving", "type": "QuestStepConfig"},
    {"id": "pickTablet", "type": "QuestStepConfig"},
    {"id": "completeTeaching", "type": "QuestStepConfig"}]})";

// The teaching popup on the shipped exercises, with its picture and its answer buttons.
inline std::string TeachingTemplate() {
    return testing::PanelTemplate(
        "PopupTeaching",
        R"("studyConfig": {"asset": "config/SisterStudyConfig.json"},
           "questionImg": {"ref": "question"}, "buttonGroup": {"ref": "buttons"},
           "completeTeachingStep": {"asset": "config/quests/Props.json#completeTeaching"})",
        R"([{"id": "question", "name": "Question", "components": [{"type": "RectTransform"},
                                                                  {"type": "Image"}]},
            {"id": "buttons", "name": "Buttons", "active": false,
             "components": [{"type": "RectTransform"}]}])");
}

inline constexpr const char* kAdsPath = "scenes/PropsAds.json";
inline constexpr const char* kAds = R"({"objects": [
    {"id": "ads", "name": "Ads", "components": [
        {"type": "AdManager", "breakAdsController": {"ref": "ads"}},
        {"type": "BreakAdsController"}]}]})";

// The panels a test asks for.
struct Panels {
    bool fade = false;
    bool teaching = false;
};

class QuestPropsFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.content().AddFile(kStepsPath, kSteps);
        MakePlayer();
        movement->cameraTrans = pivot;
    }

    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }

    // The panel manager with the play screen shown, and the asked-for popups.
    void MakeUi(Panels panels) {
        std::map<std::string, std::string> templates = {
            {"ui/screen/PropsPlay.json",
             testing::PanelTemplate("PlayScreen", R"("canvasGroup": {"ref": "panel"})")}};
        if (panels.fade)
            templates["ui/popup/PropsFade.json"] =
                testing::PanelTemplate("PopupFadeTransition", R"("canvasGroup": {"ref": "panel"})");
        if (panels.teaching) templates["ui/popup/PropsTeaching.json"] = TeachingTemplate();
        testing::MakeGui(world, templates);
        PlayScreen::Show();
        ASSERT_NE(PlayScreen::Instance(), nullptr);
    }

    // Shown: it takes touches and, once its fade is over, is fully visible.
    bool HudShown() {
        PlayScreen* screen = PlayScreen::Instance();
        return screen && screen->canvasGroup->interactable() &&
               screen->canvasGroup->alpha() > 0.99f;
    }
    bool HudHidden() {
        PlayScreen* screen = PlayScreen::Instance();
        return screen && !screen->canvasGroup->interactable() &&
               screen->canvasGroup->alpha() < 0.01f;
    }

    BreakAdsController* MakeBreakAds() {
        world.content().AddFile(kAdsPath, kAds);
        auto loaded = world.content().LoadObjects(kAdsPath, world.activeScene());
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return AdManager::Instance()->BreakAdsController();
    }

    // She can walk, look and jump.
    bool CanMoveFreely() {
        return movement->CanMove() && movement->CanRotate() && movement->CanJump();
    }
    bool Frozen() { return !movement->CanMove() && !movement->CanRotate() && !movement->CanJump(); }

    // A frame hanging ahead with both effects and its mark (shown as authored: hidden).
    PictureFrame* MakeFrame(Vector3 position = {0, 1.6f, 1}) {
        PictureFrame* frame = MakeItem<PictureFrame>("PictureFrame", position);
        frame->sparkleEffect = Effect("Sparkle", frame->gameObject());
        frame->dirtEffect = Effect("Dirt", frame->gameObject());
        GameObject* mark = GameObject::Create("Notif", frame->gameObject());
        mark->SetActive(false);
        frame->notif = mark;
        frame->onClean.Add(this, [this] { ++cleanEvents; });
        return frame;
    }

    engine::ParticleSystem* Effect(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        auto* effect = go->AddComponent<engine::ParticleSystem>();
        effect->playOnAwake = false;
        effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return effect;
    }

    // The player's body as a character controller, so she sets off triggers.
    engine::CharacterController* GiveBody() {
        auto* body = playerGo->AddComponent<engine::CharacterController>();
        body->SetCenter({0, 0.9f, 0});
        body->SetHeight(1.8f);
        body->SetRadius(0.3f);
        return body;
    }

    // A wave point 3 m ahead: a trigger box, a look point further on (turned half right) and an
    // aura child.
    SayByeTriggerPoint* MakeWavePoint(Vector3 position = {0, 0, 3}) {
        GameObject* go = GameObject::Create("SayByeTriggerPoint");
        go->SetActive(false);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0, 1, 0});
        box->SetSize({1, 2, 1});
        box->SetEnabled(false);
        auto* indicator = go->AddComponent<IndicatorTarget>();
        GameObject* look = GameObject::Create("LookPoint", go);
        look->transform()->SetLocalPosition({2, 1.6f, 2});
        look->transform()->SetLocalEulerAngles({10, 45, 0});
        auto* point = go->AddComponent<SayByeTriggerPoint>();
        point->wavingStep = Step("waving");
        point->startWavingStep = Step("startWaving");
        point->col = box;
        point->lookPoint = look->transform();
        point->indicator = indicator;
        point->auraFx = Effect("Aura", go);
        go->SetActive(true);
        return point;
    }

    // The tablet on a desk ahead, with its home point.
    QuestionTablet* MakeTablet(Vector3 position = {0.4f, 0.8f, 1}) {
        auto* tablet = MakeItem<QuestionTablet>("QuestionTablet", position);
        GameObject* home = GameObject::Create("TabletHome");
        home->transform()->SetPosition(position);
        auto* comeBack = tablet->gameObject()->AddComponent<AutoComeBackRoot>();
        comeBack->AssignRoot(home->transform());
        tablet->SetAutoComeBackRoot(comeBack);
        tablet->pickTabletStep = Step("pickTablet");
        return tablet;
    }

    // The pick animation's event: what the record carries goes into the hand.
    void PickEvent() { interact->TryPickCurrentCarryingItem(); }

    int cleanEvents = 0;
};

}  // namespace game::props_testing

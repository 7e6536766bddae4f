// The chores' test room: the interaction fixture's player, stains built in code with their
// events counted, a mop in reach of them and the quest step a cleaned stain marks.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/misc/WashingMop.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::chores_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kStepsPath = "config/quests/Chores.json";
inline constexpr const char* kSteps = R"({"assets": [
    {"id": "cleanStain", "type": "QuestStepConfig"},
    {"id": "pickMop", "type": "QuestStepConfig"}]})";

class ChoresFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.content().AddFile(kStepsPath, kSteps);
        MakePlayer();
    }

    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }

    // A stain on the floor at `position` whose clean marks the clean-stain step; its events are
    // counted in `cleanedEvents` and `contacts`.
    Stain* MakeStain(Vector3 position, bool mopable = true, bool autoDestroy = true) {
        GameObject* go = GameObject::Create("Stain");
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.02f, 0.4f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* stain = go->AddComponent<Stain>();
        stain->highlight = outline;
        stain->canCleanByBroom = mopable;
        stain->autoDestroy = autoDestroy;
        QuestStepConfig* step = Step("cleanStain");
        stain->onGetCleaned.AddListener(this, [this, step](Stain*) {
            ++cleanedEvents;
            step->Done();
        });
        stain->onGetContact.AddListener(this, [this](GameObject* source) {
            lastContact = source;
            ++contacts;
        });
        return stain;
    }

    // A mop with a model inside, wiping for 1 s and counting the stain wiped halfway.
    WashingMop* MakeMop(Vector3 position = {0.5f, 0.1f, 1}) {
        WashingMop* mop = MakeItem<WashingMop>("Mop", position);
        mop->modelRoot = GameObject::Create("Model", mop->gameObject())->transform();
        mop->cleanHandPosition = {0, -0.2f, 0.3f};
        mop->cleanHandRotation = {30, 0, 0};
        mop->cleanHandResetDelay = 0.1f;
        mop->maxReach = 1.5f;
        mop->cleanDelay = 1;
        mop->cleanRatio = 0.5f;
        mop->pickupStep = Step("pickMop");
        mop->onContact.AddListener(this, [this] { ++mopContacts; });
        return mop;
    }

    void Hold(IPickable* item) { interact->ForceHoldItem(item, true); }

    int cleanedEvents = 0;
    int contacts = 0;
    int mopContacts = 0;
    GameObject* lastContact = nullptr;
};

}  // namespace game::chores_testing

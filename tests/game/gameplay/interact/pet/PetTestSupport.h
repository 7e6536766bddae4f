// The pets' test room: the interaction rig with its player, a game manager with money, the
// throw, pick and earn sounds, quest steps made in code, and makers of bowls, food templates,
// food bags and thrown-in products.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/interact_items/pet/PetBowl.h"
#include "game/gameplay/interact/interact_items/pet/PetSupply.h"
#include "game/gameplay/interact/interact_items/pet/PetSupplyContainer.h"
#include "game/gameplay/misc/ModelEmergingFillHelper.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::pet_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kPetSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#EarnMoney"}, "typeSound": "EarnMoney"}]})";

// A thrown-in product that pays a fixed price once.
class PricedProduct : public BasicPickableItem, public IPetFeedable {
public:
    int price = 7;
    int feeds = 0;
    void Feed(std::function<void(int)> onFeed) override {
        ++feeds;
        if (onFeed) onFeed(price);
    }
};

class PetFixture : public interact_testing::InteractFixture {
protected:
    static constexpr float kFillTime = 0.5f;

    void SetUp() override {
        InteractFixture::SetUp();
        world.content().AddFile("config/pet/PetSounds.json", kPetSounds);
        ConfigManager::Instance()->audioCfg = Load<SoundConfig>("config/pet/PetSounds.json");
        // The sound player takes its configuration when it is enabled.
        AudioAssistant* assistant = AudioAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
        assistant->SetEnabled(false);
        assistant->SetEnabled(true);
        gm = MakeGameManager();
        gm->data.user.money = 100;
        MakePlayer();
    }

    QuestStepConfig* Step(const std::string& name) {
        auto& step = steps.emplace_back(std::make_unique<QuestStepConfig>());
        step->SetStepDescription(name);
        return step.get();
    }

    // A bowl ahead of the player with its food point, stand point and outline.
    PetBowl* MakeBowl(PetType type, Vector3 position = {0, 0.2f, 1.5f}) {
        GameObject* go = GameObject::Create("Bowl" + std::string(engine::NameOf(type)));
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* bowl = go->AddComponent<PetBowl>();
        bowl->targetPetType = type;
        bowl->highlight = outline;
        bowl->contentContainer = GameObject::Create("Content", go)->transform();
        GameObject* stand = GameObject::Create("StandPoint", go);
        stand->transform()->SetLocalPosition({0, 0, -0.5f});
        bowl->standPoint = stand->transform();
        bowl->fillFoodStep = Step("fillFood");
        go->SetActive(true);
        return bowl;
    }

    // A food template (kept out of play) whose effect rises over kFillTime.
    PetSupply* MakeFood(bool withEffect = true) {
        GameObject* go = GameObject::Create("Food");
        auto* supply = go->AddComponent<PetSupply>();
        if (withEffect) {
            auto* renderer = go->AddComponent<engine::MeshRenderer>();
            auto material = std::make_shared<engine::Material>("Custom/Emerging");
            material->SetFloat(ModelEmergingFillHelper::kValue, 1);
            renderer->SetSharedMaterial(material);
            auto* fill = go->AddComponent<ModelEmergingFillHelper>();
            fill->mainRenderer = renderer;
            fill->duration = kFillTime;
            supply->filler = fill;
        }
        go->SetActive(false);
        return supply;
    }

    PetSupplyContainer* MakeBag(PetType type, PetSupply* food) {
        auto* bag =
            MakeItem<PetSupplyContainer>("Bag" + std::string(engine::NameOf(type)), {1, 0.1f, 0});
        bag->targetPetType = type;
        bag->supplyPrefab = food;
        bag->grabStep = Step("grab");
        return bag;
    }

    void Hold(IPickable* item) {
        interact->ForceHoldItem(item, true);
        ASSERT_EQ(data->CarryingItem(), item);
    }

    // Enough frames for a fill or a clear to finish.
    void Settle() { Frame(60); }

    GameManager* gm = nullptr;
    std::vector<std::unique_ptr<QuestStepConfig>> steps;
};

}  // namespace game::pet_testing

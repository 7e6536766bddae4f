// The owned pets' house for the tests: the pet room of PetTestSupport with the shipped notice
// popup, a pet configuration whose kinds have box models, and a pet world made in code: a dog
// and a cat corner (group, bed with three stains, bowl, wandering points), their pets, the
// manager with the quest controllers, the pet shop with its box template and delivery point,
// and the pet-quest channel noting each message.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Content.h"
#include "engine/ui/Text.h"
#include "game/GameConfig.h"
#include "game/behaviors/event/StartPetQuestEvent.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/pet/PetBed.h"
#include "game/gameplay/interact/interact_items/pet/PetModel.h"
#include "game/gameplay/interact/interact_items/pet/PetPackage.h"
#include "game/gameplay/interact/interact_items/shopping/ShopPackageModel.h"
#include "game/gameplay/interact/pet/CleanPetBedController.h"
#include "game/gameplay/interact/pet/FeedPetController.h"
#include "game/gameplay/interact/pet/Pet.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/PetShoppingController.h"
#include "game/gameplay/interact/pet/PetTypeWrapper.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/PopupNotification.h"
#include "tests/game/gameplay/interact/pet/PetTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game::pet_testing {

// Lays out two pet corners and the manager that runs them, so a test can start from a working
// house with one call. SetUp makes what does not depend on the pets: the GUI, the configuration,
// the quest runner, the message channel and the quest steps. A test then calls MakePetWorld, which
// builds the corners, hands them to the environment setup and activates the manager last, when its
// references are filled. What the house does is read back through messages, Notices, ShownStains
// and the shared steps.
inline constexpr const char* kNotice = "ui/popup/Notification.json";

inline constexpr const char* kBoxModels = R"({"objects": [
    {"name": "CatModel", "components": [{"type": "PetModel"}]}]})";
// Both kinds point to the same model template, so a dog's model is also named CatModel; tell the
// kinds apart by type and not by the model's name.
inline constexpr const char* kPetConfig = R"({"type": "PetConfigGroup", "petAssetMap": {
    "Cat": {"DisplayName": "Cat", "Model": {"template": "templates/test/CatModel.json"}},
    "Dog": {"DisplayName": "Dog", "Model": {"template": "templates/test/CatModel.json"}}}})";

// Plain pointers into the scene, which owns the objects. The pet stays null for a corner made
// without one, so check it before use.
struct Corner {
    GameObject* group = nullptr;
    PetBed* bed = nullptr;
    PetBowl* bowl = nullptr;
    WanderingPoints* points = nullptr;
    std::vector<Stain*> stains;
    Pet* pet = nullptr;
};

class OwnedPetFixture : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        world.SetLayerName(5, "UI");
        engine::Screen::SetResolution(1280, 720, false);
        std::string error;
        const auto notice = world.content().ReadText(kNotice, &error);
        // A failed assert leaves SetUp here with the fields below still null, and the test body is
        // then not run.
        ASSERT_TRUE(notice.has_value()) << error;
        testing::MakeGui(world, {{kNotice, *notice}});
        // Both files have to be in the content before Load, which reads the configuration from
        // there.
        world.content().AddFile("templates/test/CatModel.json", kBoxModels);
        world.content().AddFile("config/pet/TestPets.json", kPetConfig);
        gameCfg->petConfigGroup = Load<PetConfigGroup>("config/pet/TestPets.json");
        runner = GameObject::Create("Quests")->AddComponent<QuestManager>();
        // A content asset, so it lasts as long as the world that the pets listening to it.
        world.content().AddFile("config/pet/TestPetQuests.json",
                                R"({"type": "StartPetQuestEvent"})");
        channel = Load<StartPetQuestEvent>("config/pet/TestPetQuests.json");
        auto handler = std::make_shared<StartPetQuestEvent::Handler>();
        // Notes the messages in the order they arrive, so a test can check their sequence as well
        // as their number.
        handler->call = [this](PetType type, PetQuestType quest) {
            messages.emplace_back(type, quest);
        };
        channel->RegisterListener(handler);
        // The handler captures this, and the list keeps a share of it for as long as the fixture
        // holds the list.
        handlers.push_back(handler);
        purchaseStep = Step("purchasePet");
        pickupStep = Step("pickupBox");
        unboxStep = Step("unbox");
        cleanStep = Step("cleanBed");
    }

    // One kind's corner at `x`; its pet when `withPet`.
    Corner MakeCorner(PetType type, float x, bool withPet = true) {
        Corner c;
        const std::string kind(engine::NameOf(type));
        c.group = GameObject::Create(kind + "Corner");
        c.group->transform()->SetPosition({x, 0, 3});
        GameObject* bedGo = GameObject::Create(kind + "Bed", c.group);
        // The bed stays inactive while its points, steps and stains are filled in, so it does not
        // wake up half wired. The stains are its children and wait with it.
        bedGo->SetActive(false);
        bedGo->SetLayer(interact_testing::kInteractableLayer);
        auto* outline = bedGo->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        c.bed = bedGo->AddComponent<PetBed>();
        c.bed->targetPetType = type;
        c.bed->highlight = outline;
        GameObject* lie = GameObject::Create("LiePoint", bedGo);
        lie->transform()->SetLocalPosition({0, 0.1f, 0});
        lie->transform()->SetLocalRotation(engine::QuaternionMath::Euler(0, 90, 0));
        c.bed->liePoint = lie->transform();
        GameObject* wait = GameObject::Create("WaitPoint", bedGo);
        wait->transform()->SetLocalPosition({0, 0, -0.8f});
        c.bed->waitPoint = wait->transform();
        // Both beds get the same two step assets, so cleaning or unboxing at either corner marks
        // the one step that a quest waits for.
        c.bed->cleanStep = cleanStep;
        c.bed->unboxPetPackageStep = unboxStep;
        for (int i = 0; i < 3; ++i) {
            GameObject* spot = GameObject::Create("Stain" + std::to_string(i), bedGo);
            auto* stain = spot->AddComponent<Stain>();
            c.stains.push_back(stain);
            // The bed gets its own references, while the corner's list lets a test reach the
            // stains without going through the bed.
            c.bed->stains.emplace_back(stain);
        }
        bedGo->SetActive(true);
        c.bowl = MakeBowl(type, {x + 1, 0.1f, 3});
        c.bowl->transform()->SetParent(c.group->transform());
        c.points = GameObject::Create(kind + "Wander", c.group)->AddComponent<WanderingPoints>();
        if (withPet) {
            GameObject* petGo = GameObject::Create(kind);
            // The type and the channel must be set before the pet wakes up, so it is activated
            // only after them. The pet stands at the scene's root and not under the corner's
            // group.
            petGo->SetActive(false);
            c.pet = petGo->AddComponent<Pet>();
            c.pet->type = type;
            c.pet->startPetQuestEvent = channel;
            petGo->SetActive(true);
        }
        return c;
    }

    // The box template: a carryable with two covers and a model point, kept out of play.
    PetPackage* MakeBoxTemplate() {
        auto* box = MakeItem<PetPackage>("PetPackage", {0, -10, 0});
        GameObject* go = box->gameObject();
        auto* look = go->AddComponent<ShopPackageModel>();
        for (const char* name : {"CoverL", "CoverR"}) {
            auto* cover = GameObject::Create(name, go)->AddComponent<RotatePackageCover>();
            cover->openEuler = {0, 0, 120};
            look->covers.emplace_back(cover);
        }
        box->packageModel = look;
        box->modelContainer = GameObject::Create("ModelContainer", go)->transform();
        box->pickupStep = pickupStep;
        go->SetActive(false);
        return box;
    }

    // The pet world with corners for the dog and the cat; `owned` is the authored starting set.
    void MakePetWorld(std::vector<PetType> owned, bool catHasPet = true) {
        // The dog has a pet in every world; only the cat's can be left out. With the corners at x
        // = -2 and 2, their bowls are placed at -1 and 3.
        dog = MakeCorner(PetType::Dog, -2);
        cat = MakeCorner(PetType::Cat, 2, catHasPet);
        GameObject* go = GameObject::Create("PetManager");
        // Inactive until the setup, the controllers and the owned set are all assigned; waking
        // earlier, the manager would find its fields empty.
        go->SetActive(false);
        env = go->AddComponent<PetEnvironmentSetup>();
        GameObject* point = GameObject::Create("PackagePoint", go);
        point->transform()->SetPosition({0, 0, 1});
        env->petPackagePoint = point->transform();
        for (Corner* c : {&dog, &cat}) {
            PetEnvironmentSetup::EnvData data;
            data.group = c->group;
            data.bed = c->bed;
            data.bowl = c->bowl;
            data.wanderingPoints = c->points;
            // The key is the bed's own target type, so the bed decides which kind a corner serves.
            env->petEnvMap[c->bed->targetPetType] = data;
            // A corner without a pet leaves no entry at all, not a null one.
            if (c->pet) env->petMap[c->bed->targetPetType] = c->pet;
        }
        feed = go->AddComponent<FeedPetController>();
        clean = go->AddComponent<CleanPetBedController>();
        shop = go->AddComponent<PetShoppingController>();
        // The template is inactive, so copies made from it are inactive too until something
        // switches them on.
        shop->packagePrefab = MakeBoxTemplate();
        shop->purchasePetStep = purchaseStep;
        manager = go->AddComponent<PetManager>();
        manager->envSetup = env;
        manager->feedPetController = feed;
        manager->cleanPetBedController = clean;
        manager->petShoppingController = shop;
        manager->startPetQuestEvent = channel;
        manager->testOwnedPetTypes = std::move(owned);
        go->SetActive(true);
        // The beds listen to the clean controller once the manager is there.
        for (Corner* c : {&dog, &cat}) {
            // MakeCorner enabled the beds before there was a manager. Switching them off and on
            // runs their enabling again, this time with the controller to be found.
            c->bed->gameObject()->SetActive(false);
            c->bed->gameObject()->SetActive(true);
        }
        // Lets the new objects start, so a test begins with a house that is already running.
        Frame();
    }

    PetTypeWrapper* Wrapper(PetType type) {
        auto* wrapper = GameObject::Create("Wrapper")->AddComponent<PetTypeWrapper>();
        wrapper->petType = type;
        return wrapper;
    }

    // A quest of the given steps, its start and completion bound as the house authors them.
    QuestConfig* MakeQuest(const std::string& name, const std::vector<QuestStepConfig*>& steps) {
        // The quest is owned by the list through a unique_ptr, so the returned pointer stays valid
        // when the list grows. The reference named quest would not outlive another emplace_back.
        auto& quest = quests.emplace_back(std::make_unique<QuestConfig>());
        quest->SetQuestName(name);
        for (QuestStepConfig* step : steps) {
            QuestStepData entry;
            entry.stepConfig = step;
            quest->steps.push_back(std::move(entry));
        }
        return quest.get();
    }

    // The texts of the notices up now.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        // Popups of other kinds are passed over, and a notice without a text field gives an empty
        // string, so it still counts in the size of the result.
        for (UIPanel* panel : GUIManager::Instance()->showingPopups())
            if (auto* notice = dynamic_cast<PopupNotification*>(panel))
                texts.push_back(notice->txtMessage ? notice->txtMessage->text() : "");
        return texts;
    }

    static bool Shown(const engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    // Counts by activeSelf, unlike Shown: a stain that is switched on counts even when its bed or
    // the whole corner is hidden. The stains must still exist, as they are reached through plain
    // pointers.
    static int ShownStains(const Corner& c) {
        int n = 0;
        for (Stain* s : c.stains)
            n += s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    QuestManager* runner = nullptr;
    StartPetQuestEvent* channel = nullptr;
    std::vector<std::shared_ptr<engine::BehaviorEventHandler>> handlers;
    std::vector<std::pair<PetType, PetQuestType>> messages;
    std::vector<std::unique_ptr<QuestConfig>> quests;
    QuestStepConfig* purchaseStep = nullptr;
    QuestStepConfig* pickupStep = nullptr;
    QuestStepConfig* unboxStep = nullptr;
    QuestStepConfig* cleanStep = nullptr;
    // The corners and the pointers after them are filled by MakePetWorld; before that call they
    // are empty.
    Corner dog;
    Corner cat;
    PetEnvironmentSetup* env = nullptr;
    FeedPetController* feed = nullptr;
    CleanPetBedController* clean = nullptr;
    PetShoppingController* shop = nullptr;
    PetManager* manager = nullptr;
};

}  // namespace game::pet_testing

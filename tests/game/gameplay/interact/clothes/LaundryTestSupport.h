// The laundry room for the laundry tests: the interaction house with a player, the laundry quest
// steps of one content file, the shipped hand-over sounds, and makers of the basket, the washer,
// the dryer and the wardrobe built in code.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/clothes/ClothesBasket.h"
#include "game/gameplay/interact/interact_items/clothes/DryMachine.h"
#include "game/gameplay/interact/interact_items/clothes/Wardrobe.h"
#include "game/gameplay/interact/interact_items/clothes/WashingMachine.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::laundry_testing {

using engine::GameObject;
using engine::Vector3;

// The path exists in the test's content only: SetUp registers the text below under it, and one
// asset is then addressed as path#id, as in "#hum" for the washer's clip.
inline constexpr const char* kLaundryPath = "config/laundry/Laundry.json";
// The ids here must match the strings given to Step in the makers and the tests.
inline constexpr const char* kLaundry = R"({"assets": [
    {"id": "hum", "type": "AudioClip", "length": 5},
    {"id": "pickBasket", "type": "QuestStepConfig"},
    {"id": "bringToWasher", "type": "QuestStepConfig"},
    {"id": "waitWashing", "type": "QuestStepConfig"},
    {"id": "takeOutClean", "type": "QuestStepConfig"},
    {"id": "bringToDryer", "type": "QuestStepConfig"},
    {"id": "waitDrying", "type": "QuestStepConfig"},
    {"id": "takeOutDry", "type": "QuestStepConfig"},
    {"id": "putInWardrobe", "type": "QuestStepConfig"}]})";

inline constexpr const char* kLaundrySoundsPath = "config/laundry/LaundrySounds.json";
// The typeSound names are what the tests count plays by, as in Plays("Impact"); the clips
// themselves belong to other asset files.
inline constexpr const char* kLaundrySounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#Impact"}, "typeSound": "Impact"},
                {"audioClip": {"asset": "audio/Sfx.json#Ding"}, "typeSound": "Ding"}]})";

// Base of the laundry tests. SetUp prepares content, player and sounds but makes no basket or
// appliance, so each test calls the makers it needs, then Hold and Put to bring about a situation.
class LaundryFixture : public interact_testing::InteractFixture {
protected:
    // Both files must be registered before UseSounds, which loads the sound configuration from the
    // second one.
    void SetUp() override {
        InteractFixture::SetUp();
        world.content().AddFile(kLaundryPath, kLaundry);
        world.content().AddFile(kLaundrySoundsPath, kLaundrySounds);
        MakePlayer();
        UseSounds();
    }

    // The sound player takes its configuration when it is enabled.
    void UseSounds() {
        ConfigManager::Instance()->audioCfg = Load<SoundConfig>(kLaundrySoundsPath);
        AudioAssistant* assistant = AudioAssistant::Instance();
        ASSERT_NE(assistant, nullptr);
        // Switching off and on again forces a fresh enable; an assistant that was already enabled
        // would otherwise keep the configuration it had.
        assistant->SetEnabled(false);
        assistant->SetEnabled(true);
    }

    // Loading the same id again has to yield the same step object: the makers wire a step into an
    // item, and the tests later look for the change through a second call.
    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kLaundryPath) + "#" + id);
    }

    // The basket on the floor ahead with both visuals, empty.
    ClothesBasket* MakeBasket(const std::string& name = "Basket") {
        auto* basket = MakeItem<ClothesBasket>(name, {0, 0.1f, 1});
        basket->clothesCleanVisual = GameObject::Create(name + ".Clean", basket->gameObject());
        basket->clothesDirtyVisual = GameObject::Create(name + ".Dirty", basket->gameObject());
        basket->pickClothesBasketStep = Step("pickBasket");
        // This comes last because emptying the basket is what hides the visuals, so both must be
        // wired by then.
        basket->AssignClothes(nullptr);
        return basket;
    }

    // A fixed appliance's object: a collider and a highlight.
    GameObject* MakeFixed(const std::string& name, Vector3 position, engine::Outline*& outline) {
        GameObject* go = GameObject::Create(name);
        // The object stays inactive while its parts are added. The calling maker sets the
        // component's fields and must then call SetActive(true), so that nothing starts up half
        // wired. The outline goes back through the reference parameter for the same wiring.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.85f, 0.6f});
        outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        return go;
    }

    WashingMachine* MakeWasher() {
        engine::Outline* outline = nullptr;
        GameObject* go = MakeFixed("WashingMachine", {0, 0.45f, 1.5f}, outline);
        auto* source = go->AddComponent<engine::AudioSource>();
        // The hum must not start by itself, so that the wash alone turns it on; looping keeps it
        // going however long processTime is.
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetClip(Load<engine::AudioClip>(std::string(kLaundryPath) + "#hum"));
        auto* sound = go->AddComponent<InteractSoundBase>();
        auto* washer = go->AddComponent<WashingMachine>();
        washer->highlightEffect = outline;
        washer->laundrySound = sound;
        // The bar is a root object and not a child of the washer, so the washer's own active state
        // does not show or hide it.
        engine::RectTransform* bar = engine::RectTransform::Create("WashBar");
        washer->progress = bar->gameObject();
        washer->slider = bar->gameObject()->AddComponent<engine::Slider>();
        washer->bringDirtyClothesToWashingMachine = Step("bringToWasher");
        washer->waitForWashing = Step("waitWashing");
        washer->takeOutCleanClothes = Step("takeOutClean");
        go->SetActive(true);
        return washer;
    }

    DryMachine* MakeDryer() {
        engine::Outline* outline = nullptr;
        // Appliances stand 0.7 apart in x with colliders 0.6 wide, which leaves a gap of 0.1: the
        // washer spans -0.3 to 0.3 and the dryer 0.4 to 1.0.
        GameObject* go = MakeFixed("DryMachine", {0.7f, 0.45f, 1.5f}, outline);
        auto* dryer = go->AddComponent<DryMachine>();
        dryer->highlightEffect = outline;
        engine::RectTransform* bar = engine::RectTransform::Create("DryBar");
        dryer->progress = bar->gameObject();
        dryer->fill = bar->gameObject()->AddComponent<engine::Image>();
        dryer->bringClothesToDryMachine = Step("bringToDryer");
        dryer->waitForDrying = Step("waitDrying");
        dryer->takeOutClothes = Step("takeOutDry");
        go->SetActive(true);
        return dryer;
    }

    // Leaves changeClothesCam unset; a test of the outfit change has to supply a camera.
    Wardrobe* MakeWardrobe() {
        engine::Outline* outline = nullptr;
        GameObject* go = MakeFixed("Wardrobe", {-0.7f, 1, 1.5f}, outline);
        auto* wardrobe = go->AddComponent<Wardrobe>();
        wardrobe->highlightEffect = outline;
        wardrobe->putClothesIntoWardrobe = Step("putInWardrobe");
        go->SetActive(true);
        return wardrobe;
    }

    // The player holds it at once.
    void Hold(IPickable* item) { interact->ForceHoldItem(item, true); }

    // A container's load, or none.
    static std::optional<DailyClothesData> LoadOf(IClothesContainer& container) {
        // The result is a copy, so it does not change with the container later. Tests dereference
        // it directly, which requires a load to be inside at that moment.
        return CopyOfLoad(container.InsideDailyClothesData());
    }
    static void Put(IClothesContainer& container, bool clean, bool dry) {
        // The load is a local that ends with this call, so the container has to keep a copy and
        // not the pointer.
        DailyClothesData load{clean, dry};
        container.AssignClothes(&load);
    }
};

}  // namespace game::laundry_testing

// The kitchen appliances' test kitchen: the cooking fixture with the appliances' quest steps, the
// shipped sounds of doors and appliances, a bread kind whose items share one picked event, and
// makers of the microwave, the toaster and the loaf built in code.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/kitchen/Loaf.h"
#include "game/gameplay/interact/interact_items/kitchen/Microwave.h"
#include "game/gameplay/interact/interact_items/kitchen/RawBread.h"
#include "game/gameplay/interact/interact_items/kitchen/Toaster.h"
#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"

namespace game::appliance_testing {

using engine::GameObject;
using engine::Vector3;

// Sets up what the appliance tests share, in two layers: JSON texts that stand for asset files,
// and a fixture that registers them and builds appliances from them. SetUp adds the texts to the
// test world's content first, because the makers load their quest steps, clips and templates by
// path. A test then calls a maker, and helpers such as OpenDoor and CookInside drive the result
// through interactions and game time. Quest steps are shared assets: the appliance marks the same
// object that the test loads by id, so a test that checks a step twice resets it in between.
inline constexpr const char* kAppliancePath = "config/kitchen/Appliances.json";
// The ids are what ApplianceAsset puts after the #. The step ids must match the names the makers
// and tests ask for.
inline constexpr const char* kAppliances = R"({"assets": [
    {"id": "bread", "type": "PickableItemConfig", "itemId": "RawBread"},
    {"id": "hum", "type": "AudioClip", "length": 1.5},
    {"id": "storageFood", "type": "QuestStepConfig"},
    {"id": "getRawBread", "type": "QuestStepConfig"},
    {"id": "startToast", "type": "QuestStepConfig"},
    {"id": "doneToast", "type": "QuestStepConfig"},
    {"id": "takeToast", "type": "QuestStepConfig"}]})";

// The interaction's own two sounds and the shipped ones of the doors and appliances.
inline constexpr const char* kApplianceSoundsPath = "config/kitchen/ApplianceSounds.json";
// Ties each sound type to a clip. A test that counts plays by clip name, such as OpenFridge,
// relies on the type being listed here.
inline constexpr const char* kApplianceSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"},
                {"audioClip": {"asset": "audio/Sfx.json#Impact"}, "typeSound": "Impact"},
                {"audioClip": {"asset": "audio/Sfx.json#OpenDoor"}, "typeSound": "OpenDoor"},
                {"audioClip": {"asset": "audio/Sfx.json#CloseDoor"}, "typeSound": "CloseDoor"},
                {"audioClip": {"asset": "audio/Sfx.json#OpenFridge"}, "typeSound": "OpenFridge"},
                {"audioClip": {"asset": "audio/Sfx.json#MicrowaveOpen"},
                 "typeSound": "MicrowaveOpen"},
                {"audioClip": {"asset": "audio/Sfx.json#MicrowaveClose"},
                 "typeSound": "MicrowaveClose"},
                {"audioClip": {"asset": "audio/Sfx.json#ToasterDone"}, "typeSound": "ToasterDone"}]})";

// The word bread has two roles: after the # it is the item kind in the appliances file, while each
// ref points to this object's own id. The outline starts disabled, so a new slice is not lit.
inline constexpr const char* kRawBread = R"({"objects": [{"id": "bread", "name": "RawBread",
    "layer": "Interactable", "components": [
        {"type": "BoxCollider", "size": [0.1, 0.02, 0.1]}, {"type": "Rigidbody"},
        {"type": "PhysicAgent"}, {"type": "Outline", "enabled": false},
        {"type": "RawBread", "ItemConfig": {"asset": "config/kitchen/Appliances.json#bread"},
         "PhysicAgent": {"ref": "bread"}, "highlight": {"ref": "bread"}}]}]})";
// The dish is the omelette entry, so this template has the shape of a toast but not the dish data
// of the shipped one.
inline constexpr const char* kToast = R"({"objects": [{"id": "toast", "name": "Toast",
    "layer": "Interactable", "components": [
        {"type": "BoxCollider", "size": [0.1, 0.02, 0.1]}, {"type": "Rigidbody"},
        {"type": "PhysicAgent"},
        {"type": "CookedDish", "dish": {"asset": "config/cooking/Cooking.json#omelette"},
         "PhysicAgent": {"ref": "toast"}}]}]})";

// Derives from the cooking fixture and adds the appliances' assets, sounds and makers; a derived
// fixture with its own SetUp has to call this one before it uses a maker.
class ApplianceFixture : public cooking_testing::CookingFixture {
protected:
    void SetUp() override {
        CookingFixture::SetUp();
        world.content().AddFile(kAppliancePath, kAppliances);
        world.content().AddFile("templates/kitchen/TestRawBread.json", kRawBread);
        world.content().AddFile("templates/kitchen/TestToast.json", kToast);
        UseSounds();
    }

    // The sound player takes its configuration when it is enabled.
    void UseSounds() {
        world.content().AddFile(kApplianceSoundsPath, kApplianceSounds);
        // Has to be replaced before the player is switched off and on below, since that is when it
        // reads the configuration.
        ConfigManager::Instance()->audioCfg = Load<SoundConfig>(kApplianceSoundsPath);
        AudioAssistant* assistant = AudioAssistant::Instance();
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // OpenDoor and CookInside.
        ASSERT_NE(assistant, nullptr);
        assistant->SetEnabled(false);
        assistant->SetEnabled(true);
    }

    template <class T>
    T* ApplianceAsset(const std::string& id) {
        // For the id hum this gives config/kitchen/Appliances.json#hum.
        return Load<T>(std::string(kAppliancePath) + "#" + id);
    }
    QuestStepConfig* ApplianceStep(const std::string& id) {
        return ApplianceAsset<QuestStepConfig>(id);
    }
    PickableItemConfig* BreadKind() { return ApplianceAsset<PickableItemConfig>("bread"); }

    // A slice resting at `position`; of the shared bread kind unless told otherwise.
    RawBread* MakeBread(const std::string& name, Vector3 position = {0.5f, 0.1f, 1},
                        bool ofTheKind = true) {
        // All slices of the kind point to one config object and so share its picked event; with
        // false the item gets no kind from here.
        return MakeItem<RawBread>(name, position, ofTheKind ? BreadKind() : nullptr);
    }

    // The microwave on a counter ahead: a body collider, a door pivot, an empty slot, hidden
    // smoke and a cook sound of 1.5 s.
    Microwave* MakeMicrowave() {
        GameObject* go = GameObject::Create("Microwave");
        // Kept inactive while it is put together, so that its components come alive with their
        // fields already set.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 0.9f, 1.5f});
        auto* body = go->AddComponent<engine::BoxCollider>();
        body->SetSize({0.5f, 0.3f, 0.36f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        // Otherwise the hum could start as soon as the object is activated, before anything is
        // cooked.
        source->SetPlayOnAwake(false);
        // This clip lasts 1.5 s, half the shipped microwave's cook time of 3 s, which keeps the
        // tests short.
        source->SetClip(ApplianceAsset<engine::AudioClip>("hum"));
        auto* sound = go->AddComponent<InteractSoundBase>();
        auto* microwave = go->AddComponent<Microwave>();
        microwave->highlight = outline;
        microwave->mainCollider = body;
        microwave->cookSound = sound;
        microwave->rot = GameObject::Create("Door", go)->transform();
        microwave->place = GameObject::Create("Place", go)->transform();
        microwave->smokeEffect = GameObject::Create("Smoke", go);
        go->SetActive(true);
        return microwave;
    }

    // The door open and settled, with nothing in the hands.
    void OpenDoor(Microwave* microwave) {
        // The door is opened by a use with empty hands, so a held item here would make the test do
        // something else.
        ASSERT_TRUE(data->IsNotCarryingItem());
        microwave->Interact(data);
        // The small extra 0.05 s makes sure the move has ended and not just reached its last
        // frame.
        world.Advance(Microwave::kDoorTime + 0.05f);
        ASSERT_TRUE(microwave->IsActive());
    }

    // Through the open door and cooked to the end.
    void CookInside(Microwave* microwave, IPickable* item) {
        // The door comes before the item: OpenDoor insists on empty hands, so holding first would
        // fail. A microwave that is already open is left as it is, since another use would not
        // open it.
        if (!microwave->IsActive()) OpenDoor(microwave);
        Hold(item);
        // With the door open and an item held, this use puts the item in and starts the run, so
        // the microwave is in use at once.
        microwave->Interact(data);
        ASSERT_TRUE(microwave->InUse());
        // Adds up the stages in their order, hand in, door shut, cooking, with 0.1 s to spare.
        // CookTime is asked from the microwave, so the wait also fits the shipped one.
        world.Advance(Microwave::kPutInTime + Microwave::kCloseTime + microwave->CookTime() + 0.1f);
        ASSERT_FALSE(microwave->InUse());
    }

    // The toaster with its visuals, carrier, bar and a toast of the test kind; steps set.
    Toaster* MakeToaster() {
        GameObject* go = GameObject::Create("Toaster");
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        // Half a metre left of the microwave's place, with the loaf as far to the right, so the
        // three can stand side by side in one test.
        go->transform()->SetPosition({-0.5f, 0.9f, 1.5f});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.27f, 0.18f, 0.15f});
        auto* toaster = go->AddComponent<Toaster>();
        toaster->visualMovement = GameObject::Create("Carrier", go)->transform();
        // The carrier rests at 0.12 and toasts at 0.06, so it sinks by 0.06 in the toaster's own
        // space.
        toaster->visualInitLocalPos = {0, 0.12f, 0};
        toaster->visualToastLocalPos = {0, 0.06f, 0};
        // Both visuals hang on the carrier, so a single move takes along whichever is shown.
        toaster->breadVisualRaw = GameObject::Create("Raw", toaster->visualMovement.get());
        toaster->breadVisualToasted = GameObject::Create("Toasted", toaster->visualMovement.get());
        engine::RectTransform* barRect = engine::RectTransform::Create("ToastBar");
        // The slider sits on this same object, so hiding the progress object hides the bar with
        // it.
        toaster->progress = barRect->gameObject();
        toaster->slider = barRect->gameObject()->AddComponent<engine::Slider>();
        // This is the component on the template itself; the toaster is expected to hand out copies
        // of it.
        toaster->toastedBreadPrefab =
            Template("templates/kitchen/TestToast.json")->GetComponent<CookedDish>();
        toaster->startToastStep = ApplianceStep("startToast");
        toaster->doneToastStep = ApplianceStep("doneToast");
        toaster->takeToastedBreadStep = ApplianceStep("takeToast");
        go->SetActive(true);
        return toaster;
    }

    // The loaf on a shelf ahead, handing slices of the test bread.
    Loaf* MakeLoaf() {
        // Unlike the other two, the loaf is active from the start, so its fields are filled in
        // after its component is added; LoafTest runs its first frame after that.
        GameObject* go = GameObject::Create("Loaf");
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0.5f, 0.9f, 1.5f});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.26f, 0.11f, 0.12f});
        auto* loaf = go->AddComponent<Loaf>();
        loaf->rawBreadPrefab =
            Template("templates/kitchen/TestRawBread.json")->GetComponent<RawBread>();
        // A child of the loaf, so it moves with it; the tests compare it with what GetLoadParent
        // returns.
        loaf->loadParent = GameObject::Create("LoafLoadParent", go)->transform();
        loaf->getRawBread = ApplianceStep("getRawBread");
        return loaf;
    }

    // The grab moment of the pick animation.
    void GrabMoment() { interact->TryPickCurrentCarryingItem(); }
};

}  // namespace game::appliance_testing

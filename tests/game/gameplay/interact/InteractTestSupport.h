// A small house for the interaction tests: a floor, a player-like rig made in code (a camera
// pivot with its camera, hand containers, a throw point), the shared record and its channel from
// the shipped content, and test objects that write what happens to them into one log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionReference.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Outline.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameplayConfig.h"
#include "game/config/interactable_items/PickableItemConfig.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractEventListener.h"
#include "game/gameplay/interact/InteractUpdateEvent.h"
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerAnimationEventListener.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/utils/PhysicAgent.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game::interact_testing {

using engine::GameObject;
using engine::Vector3;

// The throw and pick sounds get clips of their own.
inline constexpr const char* kInteractClips = R"({"assets": [
    {"id": "Throw", "type": "AudioClip", "tones": [{"frequency": 300, "duration": 0.05}]},
    {"id": "Pick", "type": "AudioClip", "tones": [{"frequency": 600, "duration": 0.05}]}]})";
// The clips are referred to by the path audio/Interact.json, so SetUp adds that file before it
// hands this config to UseConfig.
inline constexpr const char* kInteractSounds = R"({"type": "SoundConfig",
    "listSfx": [{"audioClip": {"asset": "audio/Interact.json#Throw"}, "typeSound": "ThrowItem"},
                {"audioClip": {"asset": "audio/Interact.json#Pick"}, "typeSound": "PickItem"}]})";

// A reference that starts with # points to an asset in the same file, so loading the game asset
// brings its gameplay settings with it.
inline constexpr const char* kGameConfig = R"({"assets": [
    {"id": "gameplay", "type": "GameplayConfig", "canTapObjectToInteract": true},
    {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})";

// The project's layers the interaction uses.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kFpvLayer = 6;
// Code uses these numbers and JSON may use the names, so SetUp has to name the same indices. A
// mask takes 1 << 7, not 7.
inline constexpr int kInteractableLayer = 7;

// An object that can be looked at and used; it notes each call in the shared log.
class FakeInteractable : public engine::Behaviour, public IInteractable, public IViewable {
public:
    // Null until MakeFakeOf points it at the fixture's log; Note writes nothing while it is null,
    // so a fake made by hand still works.
    std::vector<std::string>* log = nullptr;
    bool usable = true;
    int interacts = 0;
    bool highlighted = false;
    bool viewing = false;

    void Interact(InteractData*) override {
        ++interacts;
        Note("Interact");
    }
    // Read on each call, so a test can change usable while the object is already in focus.
    bool CanInteract(InteractData*) override { return usable; }
    void Highlight(bool on) override {
        highlighted = on;
        Note(on ? "Highlight(true)" : "Highlight(false)");
    }
    void View(bool on) override {
        viewing = on;
        Note(on ? "View(true)" : "View(false)");
    }
    engine::GameObject* Context() override { return gameObject(); }

    void Note(const std::string& what) {
        // Writes the object's name before the call, as in Fridge.Highlight(true), so that one log
        // can hold the calls of several objects in order.
        if (log) log->push_back(name() + "." + what);
    }
};

// The same with its own highlight style.
class WarningInteractable : public FakeInteractable, public IHighlightOverrider {
public:
    // Answers with its own style through a second interface, so code that looks for
    // IHighlightOverrider gets Warning while a plain fake offers no such answer.
    HighlightInteract HighlightType() override { return HighlightInteract::Warning; }
};

// A carryable switch (a torch, a vacuum cleaner).
class ToggleablePickable : public BasicPickableItem, public IToggleable {
public:
    bool active = false;
    // Counts calls of Toggle only. SetIsActive changes the state without counting, which lets a
    // test tell the two ways of switching apart.
    int toggles = 0;
    bool IsActive() override { return active; }
    void SetIsActive(bool value) override { active = value; }
    void Toggle() override {
        active = !active;
        ++toggles;
    }
};

// A carryable that cannot be thrown (the baby, a pet package).
class HeavyPickable : public BasePickableItem {
public:
    bool IsCanThrow() override { return false; }
};

// A carried eatable.
class EatablePickable : public BasicPickableItem, public IEatable {
public:
    bool canEat = true;
    int eats = 0;
    bool CanEat() override { return canEat; }
    // Completes before it returns, so no frame has to pass before the callback's effects can be
    // checked. A null callback is accepted, and eats rises whatever canEat says.
    void Eat(InteractData*, Callback onComplete) override {
        ++eats;
        if (onComplete) onComplete();
    }
    // The return type is written with its namespace because the method of the same name hides the
    // type inside this class.
    game::EatType EatType() override { return game::EatType::Eat; }
    bool IsItemForEating() override { return true; }
};

// A character whose clothes can be changed.
class WardrobeInteractable : public FakeInteractable, public IChangeClothesContext {
public:
    // Notes how often the change was triggered, as nothing about the character itself changes.
    int changes = 0;
    bool CanChangeClothes() override { return true; }
    void TriggerChangeClothes() override { ++changes; }
};

// Base for the interaction tests. SetUp prepares the layers, configs, shared record, floor and
// channel listener; a test then calls MakePlayer if it needs the rig, adds fakes or items and
// steps frames. The fakes and the channel listener write to the same log, so the order between
// calls and raises can be compared.
class InteractFixture : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Layers are named before any content is loaded, because objects and masks in JSON may
        // refer to them by name.
        world.SetLayerName(0, "Default");
        world.SetLayerName(2, "Ignore Raycast");
        world.SetLayerName(kFpvLayer, "FPV");
        world.SetLayerName(kInteractableLayer, "Interactable");
        engine::Screen::SetResolution(800, 600);
        world.content().AddFile("audio/Interact.json", kInteractClips);
        UseConfig(kInteractSounds);
        MakeAssistant();
        world.content().AddFile("config/TestGame.json", kGameConfig);
        gameCfg = Load<GameConfig>("config/TestGame.json#game");
        ConfigManager::Instance()->gameCfg = gameCfg;
        hub = EventGlobalManager::Instance();

        // The record must be loaded before MakeChannelListener, which takes the channel from it.
        data = Load<InteractData>("config/interact/InteractData.json#interactData");
        MakeFloor();
        MakeChannelListener();
    }

    template <class T>
    T* Load(const std::string& reference) {
        auto loaded = world.content().Load<T>(reference);
        // A failed load is recorded with its text and the test goes on, so a test that needs the
        // asset should assert that the pointer is not null.
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value.get();
    }

    void MakeFloor() {
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 thick and centred at -0.5, so its top lies at height 0. It reaches 20 out
        // from the origin along x and z.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    }

    // Notes each raise of the record's channel with the focus it carries.
    void MakeChannelListener() {
        GameObject* go = GameObject::Create("InteractListener");
        // Kept inactive until the channel is set, so the listener has something to listen to when
        // it is enabled.
        go->SetActive(false);
        auto* listener = go->AddComponent<InteractEventListener>();
        listener->eventChannel = data->interactUpdateEvent.get();
        listener->onEventRaised.AddListener(this, [this](InteractData* d) {
            ++raises;
            IInteractable* focus = d->FocusingItem();
            // Writes the focused object's name and the highlight style, as in raise(Fridge, ...),
            // or none in place of the name when nothing is focused.
            log.push_back(std::string("raise(") +
                          (focus ? focus->Context()->name() : std::string("none")) + ", " +
                          std::string(engine::NameOf(d->HighlightType())) + ")");
        });
        go->SetActive(true);
    }

    // The player at the origin; its view from (0, 1.6, 0) along +Z.
    void MakePlayer(bool start = true) {
        playerGo = GameObject::Create("Player");
        // The whole rig is put together while inactive, so no part wakes before its references are
        // filled. Activating at the end wakes them all with the rig complete.
        playerGo->SetActive(false);
        player = playerGo->AddComponent<Player>();
        movement = playerGo->AddComponent<PlayerMovement>();
        animation = playerGo->AddComponent<PlayerAnimation>();
        pivot = GameObject::Create("CameraPivot", playerGo)->transform();
        pivot->SetLocalPosition({0, 1.6f, 0});
        pivot->gameObject()->SetTag("MainCamera");
        camera = pivot->gameObject()->AddComponent<engine::Camera>();
        GameObject* hands = GameObject::Create("Hands", pivot);
        rightHand = GameObject::Create("RightHandLoose", hands)->transform();
        // Local to the camera pivot through Hands, so the hand is at (0.3, 1.3, 0.5) in the world
        // and follows when Look turns the view.
        rightHand->SetLocalPosition({0.3f, -0.3f, 0.5f});
        twoHand = GameObject::Create("TwoHand", hands)->transform();
        twoHand->SetLocalPosition({0, -0.3f, 0.5f});
        throwPoint = GameObject::Create("ThrowPoint", pivot)->transform();
        throwPoint->SetLocalPosition({0, 0, 0.4f});

        interact = playerGo->AddComponent<PlayerInteract>();
        interact->player = player;
        interact->raycastOrigin = pivot;
        // A mask with one bit per layer: the gaze takes in layer 7 alone, so anything meant to be
        // focused has to be on that layer.
        interact->interactLayer = 1 << kInteractableLayer;
        interact->interactRange = 3;
        // Only these two carry types get a container; asking for another one gives null, which the
        // record's tests make use of.
        interact->carryItemContainerMap[CarryType::RightHandLoose] = rightHand;
        interact->carryItemContainerMap[CarryType::TwoHand] = twoHand;
        interact->throwDirection = throwPoint;
        interact->cam = camera;
        interact->SetInteractData(data);
        const std::string controls = "config/interact/InteractControls.json#";
        interact->interactInput = Load<engine::InputActionReference>(controls + "interact");
        interact->throwInput = Load<engine::InputActionReference>(controls + "throw");
        interact->useSecondaryInput = Load<engine::InputActionReference>(controls + "useSecondary");
        interact->focusItemActionInput =
            Load<engine::InputActionReference>(controls + "focusItemAction");
        events = playerGo->AddComponent<PlayerAnimationEventListener>();
        events->player = player;

        // Player is given its parts here, before activation, so that it can already reach them
        // when it wakes and starts.
        player->SetMovement(movement);
        player->SetInteract(interact);
        player->SetAnimation(animation);
        interact->onControlAction.Add(this, [this] { ++controlActions; });
        playerGo->SetActive(true);
        // One frame lets the parts start, after which the record knows the player. With start
        // false the rig is active but no frame has run, for tests that must act before that.
        if (start) Frame();
    }

    FakeInteractable* MakeFake(const std::string& name, Vector3 position, bool usable = true) {
        return MakeFakeOf<FakeInteractable>(name, position, usable);
    }
    // T has to offer the log and usable fields, as classes derived from FakeInteractable do.
    template <class T>
    T* MakeFakeOf(const std::string& name, Vector3 position, bool usable = true) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(kInteractableLayer);
        go->transform()->SetPosition(position);
        // The box reaches 0.2 out from its centre, so a fake placed at z = 2 shows the player a
        // face at 1.8.
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* fake = go->AddComponent<T>();
        fake->log = &log;
        fake->usable = usable;
        return fake;
    }

    // A carryable item with its physics and outline, resting on the floor unless placed.
    template <class T = BasicPickableItem>
    T* MakeItem(const std::string& name, Vector3 position, PickableItemConfig* config = nullptr,
                float mass = 1) {
        GameObject* go = GameObject::Create(name);
        // Inactive until the config, physics agent and outline are set, so the item wakes
        // complete. The config may be null, which gives an item without one.
        go->SetActive(false);
        go->SetLayer(kInteractableLayer);
        go->transform()->SetPosition(position);
        // With a half height of 0.1, an item placed at y = 0.1 rests exactly on the floor's top.
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        auto* agent = go->AddComponent<PhysicAgent>();
        auto* outline = go->AddComponent<engine::Outline>();
        // The outline starts switched off, so finding it enabled later means that the item was
        // highlighted.
        outline->SetEnabled(false);
        auto* item = go->AddComponent<T>();
        item->SetItemConfig(config);
        item->SetPhysicAgent(agent);
        item->highlight = outline;
        go->SetActive(true);
        return item;
    }

    // The id is the asset's id inside the file, such as cup, and not the itemId that the config
    // holds.
    PickableItemConfig* ItemConfig(const std::string& id) {
        return Load<PickableItemConfig>("config/interactable_items/PlainItems.json#" + id);
    }

    // Turns the view toward a point (the rig's own stand-in for the player's look).
    void Look(Vector3 target) { pivot->LookAt(target); }
    void Frame(int n = 1) { world.StepFrames(n); }
    // A copy of a shipped template at `position`, turned `yaw` degrees about the vertical.
    GameObject* Place(const std::string& path, Vector3 position, float yaw = 0) {
        auto tpl = world.content().LoadTemplate(path);
        EXPECT_TRUE(tpl.ok()) << tpl.ErrorText();
        // The failure is recorded above; returning null here keeps the unusable template from
        // being copied.
        if (!tpl.ok()) return nullptr;
        return engine::Instantiate(tpl.value, position, engine::QuaternionMath::Euler(0, yaw, 0),
                                   nullptr);
    }
    // What the player's gaze focuses when she looks at `target`.
    IInteractable* FocusOn(Vector3 target) {
        Look(target);
        // Focus is worked out while a frame runs, so turning the view alone would leave the
        // earlier focus in the record. The result is null when nothing usable is met.
        Frame();
        return data->FocusingItem();
    }
    void Press(const std::string& path) {
        in.Tap(path);
        // The tap is only queued as input for the world; the frame lets the actions see it, so its
        // effects can be checked right after Press.
        Frame();
    }
    // Counts what the audio backend has recorded for the clip since the test began, not what is
    // playing now. The cast lets it be compared with plain ints.
    int Plays(const std::string& clip) { return static_cast<int>(backend().PlaysOf(clip).size()); }

    // Whether the other branches' real bodies are in: the contract's stubs turn at once and
    // record no layers.
    bool LookAtTakesTime() {
        // The flag is shared with the callback because a turn that takes time may finish after
        // this method has returned, when a local variable would be gone.
        auto done = std::make_shared<bool>(false);
        // The target is straight ahead, so there is no real turn to make. If the callback has run
        // by the time LookAt returns, the look was instant and the answer is false.
        movement->LookAt(pivot->position() + pivot->forward(), [done] { *done = true; });
        return !*done;
    }
    bool LayerManagerRecords() {
        GameObject* probe = GameObject::Create("LayerProbe");
        LayerManager::Instance()->SetLayer(probe, kFpvLayer);
        const bool moved = probe->layer() == kFpvLayer;
        // The layer is read before this reset, which would hide the change. The reset comes before
        // Destroy so that the manager works on a living object.
        LayerManager::Instance()->ResetLayer(probe);
        engine::Object::Destroy(probe);
        return moved;
    }

    // Built from the inherited world, which is ready by then because base classes are constructed
    // before members.
    engine::InputInjector in{world};
    GameConfig* gameCfg = nullptr;
    EventGlobalManager* hub = nullptr;
    InteractData* data = nullptr;
    std::vector<std::string> log;
    // Counts from SetUp on, so raises caused while the player is made would be included. Tests
    // that act first should compare with a count taken beforehand.
    int raises = 0;
    int controlActions = 0;

    // This and the pointers below are null until MakePlayer fills them. A second call would point
    // them at a new rig while the first one stayed in the world.
    GameObject* playerGo = nullptr;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerAnimation* animation = nullptr;
    PlayerInteract* interact = nullptr;
    PlayerAnimationEventListener* events = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* twoHand = nullptr;
    engine::Transform* throwPoint = nullptr;
};

}  // namespace game::interact_testing

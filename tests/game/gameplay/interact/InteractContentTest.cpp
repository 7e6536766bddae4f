/*
 * Checks that the shipped interaction content and objects written in JSON fit the code that reads
 * them. The first tests load the shared record, the button actions and the item configs by their
 * references. The longer test builds a player and a cup from JSON, then takes the cup through
 * focus, pick, hand and throw, following each step in the shared record. The last one makes sure
 * that a wrong layer name is refused at load.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionReference.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::InteractFixture;
using interact_testing::kInteractableLayer;

class InteractContentTest : public InteractFixture {
protected:
    std::vector<GameObject*> Build(const std::string& path, const std::string& text) {
        world.content().AddFile(path, text);
        auto built = world.content().LoadObjects(path, world.activeScene());
        EXPECT_TRUE(built.ok()) << built.ErrorText();
        return built.value;
    }
};

TEST_F(InteractContentTest, TheSharedRecordCarriesItsOwnChannel) {
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->interactUpdateEvent.get(), nullptr);
    // The record and a direct load must give the same object. With two copies, a listener on one
    // channel would not hear what is raised on the other.
    EXPECT_EQ(data->interactUpdateEvent.get(),
              Load<InteractUpdateEvent>("config/interact/InteractData.json#interactUpdateEvent"));
}

TEST_F(InteractContentTest, TheFourButtonsAreActionsOfTheControlsAsset) {
    const std::string file = "config/interact/InteractControls.json#";
    for (const char* id : {"interact", "throw", "useSecondary", "focusItemAction"}) {
        auto* reference = Load<engine::InputActionReference>(file + id);
        // The assertion ends the test at the first missing reference, since the next line goes
        // through the pointer; the id tells which button it was.
        ASSERT_NE(reference, nullptr) << id;
        EXPECT_NE(reference->action(), nullptr) << id;
    }
}

TEST_F(InteractContentTest, ThePlainItemKindsHaveTheirIds) {
    // The asset is found by its lower-case id in the file, while itemId is a field of its own with
    // a capital: cup gives Cup.
    EXPECT_EQ(ItemConfig("cup")->itemId, "Cup");
    EXPECT_EQ(ItemConfig("ball")->itemId, "Ball");
    EXPECT_EQ(ItemConfig("book")->itemId, "Book");
}

// The player's interaction and a carryable item as the player template and the house author
// them (the rig's ids stand for the player template's).
constexpr const char* kAuthored = R"({"objects": [
  {"id": "player", "name": "Player", "components": [
     {"type": "Player", "Interact": {"ref": "player"}},
     {"type": "PlayerInteract",
      "player": {"ref": "player"},
      "raycastOrigin": {"ref": "cameraPivot"},
      "interactLayers": ["Interactable"],
      "interactRange": 2.5,
      "carryItemContainerMap": {
        "RightHandLoose": {"ref": "rightHandLoose"},
        "TwoHand": {"ref": "twoHand"}},
      "throwDirection": {"ref": "throwPoint"},
      "cam": {"ref": "cameraPivot"},
      "castRadius": 0.15,
      "LeftHandHold": {"ref": "leftHandHold"},
      "InteractData": {"asset": "config/interact/InteractData.json#interactData"},
      "interactInput": {"asset": "config/interact/InteractControls.json#interact"},
      "throwInput": {"asset": "config/interact/InteractControls.json#throw"},
      "useSecondaryInput": {"asset": "config/interact/InteractControls.json#useSecondary"},
      "focusItemActionInput": {"asset": "config/interact/InteractControls.json#focusItemAction"}}],
   "children": [
     {"id": "cameraPivot", "name": "CameraPivot", "position": [0, 1.6, 0],
      "components": [{"type": "Camera"}],
      "children": [
        {"id": "hands", "name": "Hands", "children": [
           {"id": "rightHandLoose", "name": "RightHandLoose", "position": [0.3, -0.3, 0.5]},
           {"id": "twoHand", "name": "TwoHand", "position": [0, -0.3, 0.5]},
           {"id": "leftHandHold", "name": "LeftHandHold", "position": [-0.3, -0.3, 0.5]}]},
        {"id": "throwPoint", "name": "ThrowPoint", "position": [0, 0, 0.4]}]},
     {"id": "model", "name": "Model", "components": [
        {"type": "PlayerAnimationEventListener", "player": {"ref": "player"}}]}]},
  {"id": "cup", "name": "Cup", "layer": "Interactable", "position": [0, 1.6, 1.5],
   "components": [
     {"type": "BoxCollider", "size": [0.12, 0.14, 0.12]},
     {"type": "Rigidbody", "mass": 0.3, "isKinematic": true},
     {"type": "PhysicAgent"},
     {"type": "Outline", "enabled": false},
     {"type": "BasicPickableItem",
      "ItemConfig": {"asset": "config/interactable_items/PlainItems.json#cup"},
      "PhysicAgent": {"ref": "cup"},
      "highlight": {"ref": "cup"},
      "offsetPosOnHand": [0, 0, 0],
      "angleRotOnHand": [0, 180, 0],
      "pickSound": "PickItem",
      "carryType": "RightHandLoose"}]}]})";

TEST_F(InteractContentTest, TheAuthoredPlayerLooksPicksAndThrows) {
    Build("scenes/Authored.json", kAuthored);
    // The fixture's SetUp makes no player of its own, so this name can only find the authored one.
    auto* authored = GameObject::Find("Player")->GetComponent<PlayerInteract>();
    auto* cup = GameObject::Find("Cup")->GetComponent<BasicPickableItem>();
    ASSERT_NE(authored, nullptr);
    // The layer names in the JSON become a bit mask: Interactable is layer 7, so the mask is 1 <<
    // 7, which is 128.
    EXPECT_EQ(authored->interactLayer, 1 << kInteractableLayer);
    EXPECT_EQ(authored->GetCarryItemContainer(CarryType::TwoHand)->gameObject()->name(), "TwoHand");
    EXPECT_EQ(authored->LeftHandHold()->gameObject()->name(), "LeftHandHold");
    EXPECT_EQ(cup->ItemId(), "Cup");
    // The JSON gives the PhysicAgent no collider, so it must have found the one on its own object.
    EXPECT_EQ(cup->PhysicAgent()->col.get(), cup->GetComponent<engine::Collider>());

    // The cup is level with the camera at height 1.6 and 1.5 ahead, inside the range of 2.5, so
    // the gaze meets it without any turning.
    Frame(2);
    EXPECT_EQ(data->FocusingItem(), cup);
    EXPECT_TRUE(cup->highlight->enabled());
    // The press only makes the cup the carried item in the record. It reaches the hand with
    // PickCurrentItem, which the test calls itself in place of the pick animation's event.
    Press("<OnScreen>/interact");
    EXPECT_EQ(data->CarryingItem(), cup);
    GameObject::Find("Player/Model")
        ->GetComponent<PlayerAnimationEventListener>()
        ->PickCurrentItem();
    EXPECT_EQ(cup->transform()->parent()->gameObject()->name(), "RightHandLoose");
    Press("<OnScreen>/throw");
    EXPECT_TRUE(data->IsNotCarryingItem());
    // Throwing has to undo both halves of the pick: the entry in the record and the parent in the
    // hand.
    EXPECT_EQ(cup->transform()->parent(), nullptr);
}

TEST_F(InteractContentTest, AnUnknownInteractLayerIsALoadError) {
    world.content().AddFile("scenes/Bad.json", R"({"objects": [
        {"name": "Player", "components": [
           {"type": "PlayerInteract", "interactLayers": ["Nowhere"]}]}]})");
    auto built = world.content().LoadObjects("scenes/Bad.json", world.activeScene());
    EXPECT_FALSE(built.ok());
    // The text must name the layer, so that whoever wrote the scene can find the mistake; a plain
    // failure would not be enough.
    EXPECT_NE(built.ErrorText().find("unknown layer 'Nowhere'"), std::string::npos);
}

}  // namespace
}  // namespace game

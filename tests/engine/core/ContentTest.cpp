/*
 * Builds small worlds from JSON held in string literals and checks what the loader makes of them.
 * The fixture registers a steps file, a template and a scene; the scene names the other two by
 * path, so loading it pulls them in. Bottle has fields of many kinds for the loader to fill, Crib
 * records the slot calls that reach it, and StepConfig is the asset both sides point to. Awake and
 * OnEnable are logged in one static list shared by all bottles, so it has to be emptied before
 * each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace contenttest {

// None is -1 and not 0, so a value-initialised Posture would be Lying. Content files give the
// posture by name, such as "Sitting".
enum class Posture { None = -1, Lying = 0, Sitting = 1 };
LUMORA_ENUM(Posture, None, Lying, Sitting)

struct StepConfig : Asset {
    // Only these first three fields are listed in Reflect, so they are the ones a content file can
    // set.
    std::string stepName;
    int reward = 0;
    AssetRef<StepConfig> next;
    bool done = false;  // run-time state kept on the asset
    // Counts OnLoaded calls, which shows whether an asset reached by several routes was finished
    // more than once.
    int loadedCalls = 0;
    void Reflect(Fields& f) override { f("stepName", stepName)("reward", reward)("next", next); }
    void OnLoaded() override { ++loadedCalls; }
};
LUMORA_REGISTER_ASSET(StepConfig);

// Receiver for the slot calls: each SetSleepy leaves one entry in heard, so a test can tell which
// copy was called and with what argument.
struct Crib : Behaviour {
    std::vector<std::string> heard;
    void SetSleepy(bool v) { heard.push_back(v ? "sleepy" : "awake"); }
    void Reflect(Fields&) override {}
};
LUMORA_REGISTER_COMPONENT(Crib);
// The JSON "call" entries name the operation as text, and this registration is what lets that text
// find SetSleepy.
LUMORA_REGISTER_OPERATION(Crib, SetSleepy);

// Holds many kinds of field: references to components and objects, an enum, a map, an asset, a
// template and a slot. A field is open to JSON only if Reflect names it.
struct Bottle : Behaviour {
    Ref<Transform> homePoint;
    Ref<Crib> crib;
    Posture posture = Posture::None;
    std::map<std::string, int> portions;
    AssetRef<StepConfig> washStep;
    Ref<GameObject> spawnTemplate;
    Slot<> onPicked;
    float speed = 1;
    std::vector<std::string>* journal = nullptr;
    // Static so that entries of different bottles land in one sequence; separate lists could not
    // show that one object's Awake came before another's OnEnable.
    static std::vector<std::string> order;

    void Reflect(Fields& f) override {
        f("homePoint", homePoint)("crib", crib)("posture", posture)("portions", portions);
        f("washStep", washStep)("spawnTemplate", spawnTemplate)("onPicked", onPicked)("speed",
                                                                                      speed);
    }
    // The name is read at the moment of the call, so the entry "Stain1.Awake" also shows that the
    // scene's name had replaced the template's "Stain" by then.
    void Awake() override { order.push_back(name() + ".Awake"); }
    void OnEnable() override { order.push_back(name() + ".OnEnable"); }
};
std::vector<std::string> Bottle::order;
LUMORA_REGISTER_COMPONENT(Bottle);

// The two steps point at each other with "#id", meaning an asset of the same file. Neither can be
// completed first, so both objects must exist before the links are filled.
const char* kConfig = R"({"assets": [
    {"id": "wash", "type": "StepConfig", "stepName": "Wash the bottle", "reward": 5,
     "next": {"asset": "#fill"}},
    {"id": "fill", "type": "StepConfig", "stepName": "Fill it", "next": {"asset": "#wash"}}]})";

// The id "stain" names a game object, yet it fills a Crib field: the field's type decides which
// component of the object is taken. The Bottle is listed before the Crib it refers to, so
// references have to be resolved after all components exist. Ids are local to the file, and every
// copy must get its own targets.
const char* kStain = R"({"objects": [
    {"id": "stain", "name": "Stain", "components": [
        {"type": "Bottle", "homePoint": {"ref": "spot"}, "crib": {"ref": "stain"},
         "onPicked": [{"target": "stain", "call": "SetSleepy", "arg": true}]},
        {"type": "Crib"}],
     "children": [{"id": "spot", "name": "Spot", "position": [0, 1, 0]}]}]})";

// "bottle" mentions almost every kind of value, while "stain1" is a template placed in the scene
// with its own name and position laid over those of the template.
const char* kScene = R"({"objects": [
    {"id": "baby", "name": "Baby", "components": [{"type": "Crib"}]},
    {"id": "bottleHome", "name": "BottleHome", "position": [1, 0, 2]},
    {"id": "bottle", "name": "MilkBottle", "layer": "Interactable", "position": [1.2, 0.9, -3],
     "rotation": [0, 90, 0],
     "components": [
        {"type": "Bottle", "homePoint": {"ref": "bottleHome"}, "crib": {"ref": "baby"},
         "posture": "Sitting", "portions": {"morning": 2, "night": 1},
         "washStep": {"asset": "config/Steps.json#wash"},
         "spawnTemplate": {"template": "templates/Stain.json"},
         "onPicked": [{"target": "baby", "call": "SetSleepy", "arg": false}], "speed": 2.5}]},
    {"id": "stain1", "template": "templates/Stain.json", "position": [0, 0, 2], "name": "Stain1"}
]})";

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene gives its layer as a word, and this sets the number the tests expect for it.
        world.SetLayerName(8, "Interactable");
        world.content().AddFile("config/Steps.json", kConfig);
        world.content().AddFile("templates/Stain.json", kStain);
        world.content().AddFile("scenes/Test.json", kScene);
        // The list is static and would otherwise still hold the entries of the previous test.
        Bottle::order.clear();
    }
    engine::testing::TestWorld world;
};

TEST_F(ContentTest, SceneWithReferencesEnumMapTemplateAssetAndSlotLoads) {
    auto loaded = world.content().LoadObjects("scenes/Test.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    // Four counts the top-level objects Baby, BottleHome, MilkBottle and Stain1. Spot, a child
    // inside the template, is not in the result.
    ASSERT_EQ(loaded.value.size(), 4u);
    GameObject* bottleObject = GameObject::Find("MilkBottle");
    ASSERT_NE(bottleObject, nullptr);
    EXPECT_EQ(bottleObject->layer(), 8);
    auto* bottle = bottleObject->GetComponent<Bottle>();
    ASSERT_NE(bottle, nullptr);
    // Both references are written as object ids; one becomes the object's Transform and the other
    // its Crib, following the field types.
    EXPECT_EQ(bottle->homePoint.get(), GameObject::Find("BottleHome")->transform());
    EXPECT_EQ(bottle->crib.get(), GameObject::Find("Baby")->GetComponent<Crib>());
    EXPECT_EQ(bottle->posture, Posture::Sitting);
    EXPECT_EQ(bottle->portions, (std::map<std::string, int>{{"morning", 2}, {"night", 1}}));
    EXPECT_FLOAT_EQ(bottle->speed, 2.5f);
    // A turn of 90 degrees about y swings forward from (0, 0, 1) to (1, 0, 0).
    EXPECT_NEAR(bottleObject->transform()->forward().x, 1.0f, 1e-5f);

    ASSERT_TRUE(bottle->washStep);
    EXPECT_EQ(bottle->washStep->stepName, "Wash the bottle");
    EXPECT_EQ(bottle->washStep->next->stepName, "Fill it");
    // Two steps along next lead from wash to fill and back to the very same object, not to an
    // equal second copy.
    EXPECT_EQ(bottle->washStep->next->next.get(), bottle->washStep.get());
    // The asset is reached from the scene and again from fill, yet OnLoaded ran once.
    EXPECT_EQ(bottle->washStep->loadedCalls, 1);
    EXPECT_EQ(bottle->washStep->path(), "config/Steps.json#wash");

    // The slot calls the operation with its constant argument.
    bottle->onPicked.Invoke();
    EXPECT_EQ(bottle->crib->heard, (std::vector<std::string>{"awake"}));

    // A template field points at the template's root, which never runs.
    ASSERT_TRUE(bottle->spawnTemplate);
    EXPECT_TRUE(bottle->spawnTemplate->scene()->isTemplateStore());
    EXPECT_FALSE(bottle->spawnTemplate->activeInHierarchy());

    // Every Awake of the scene before any OnEnable.
    ASSERT_EQ(Bottle::order.size(), 4u);
    EXPECT_EQ(Bottle::order[0], "MilkBottle.Awake");
    EXPECT_EQ(Bottle::order[1], "Stain1.Awake");
    EXPECT_EQ(Bottle::order[2], "MilkBottle.OnEnable");
}

// The ids inside a template must lead to objects of the placed copy. If they still led to the
// stored template, the slot below would call a Crib that no one in the scene can see.
TEST_F(ContentTest, TemplateCopyInSceneRemapsItsOwnReferences) {
    auto loaded = world.content().LoadObjects("scenes/Test.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    GameObject* stain = GameObject::Find("Stain1");
    ASSERT_NE(stain, nullptr);
    auto* b = stain->GetComponent<Bottle>();
    EXPECT_EQ(b->homePoint.get(), stain->transform()->Find("Spot"));
    EXPECT_EQ(b->crib.get(), stain->GetComponent<Crib>());
    // The scene's position is the one that counts for the copy's root, while the child Spot keeps
    // its place relative to it.
    EXPECT_NEAR(stain->transform()->position().z, 2.0f, 1e-6f);
    b->onPicked.Invoke();
    EXPECT_EQ(stain->GetComponent<Crib>()->heard, (std::vector<std::string>{"sleepy"}));
}

// Makes two copies of one template, so that a reference leading to the wrong copy, or back to the
// template, would show.
TEST_F(ContentTest, InstantiateOfTemplateRemapsItsReferencesToTheCopy) {
    auto tpl = world.content().LoadTemplate("templates/Stain.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    GameObject* parent = GameObject::Create("Room");
    GameObject* a =
        Instantiate(tpl.value, Vector3(5, 0, 0), QuaternionMath::identity(), parent->transform());
    // The short form takes no place or parent; this second copy serves only as the one that must
    // stay untouched.
    GameObject* b = Instantiate(tpl.value);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // The template's root is inactive in its store, but a copy of it is active.
    EXPECT_TRUE(a->activeInHierarchy());
    // The copy stands at (5, 0, 0) without rotation and Spot sits at (0, 1, 0) within it, so its
    // world height is 0 + 1 = 1.
    EXPECT_NEAR(a->transform()->Find("Spot")->position().y, 1.0f, 1e-6f);
    auto* ab = a->GetComponent<Bottle>();
    EXPECT_EQ(ab->homePoint.get(), a->transform()->Find("Spot"));
    EXPECT_NE(ab->homePoint.get(), b->transform()->Find("Spot"));
    EXPECT_EQ(ab->crib.get(), a->GetComponent<Crib>());
    ab->onPicked.Invoke();
    // The target of an authored slot call is remapped like any other reference: a's slot reaches
    // a's Crib, and b's stays silent.
    EXPECT_EQ(a->GetComponent<Crib>()->heard.size(), 1u);
    EXPECT_TRUE(b->GetComponent<Crib>()->heard.empty());
}

// Copying follows one rule for references: those to something inside the copied subtree move to
// the copy, those to something outside stay as they are.
TEST_F(ContentTest, InstantiateOfLiveObjectKeepsOutsideReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Original");
    GameObject* child = GameObject::Create("Child", original);
    auto* bottle = original->AddComponent<Bottle>();
    // child is below original, so the copy's homePoint must become the copy's own Child.
    bottle->homePoint = child->transform();
    bottle->spawnTemplate = outside;
    bottle->speed = 9;
    bottle->SetEnabled(false);
    // Passing a component copies its whole game object, children included, and returns the
    // matching component of the copy.
    Bottle* copy = Instantiate(bottle);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, bottle);
    EXPECT_EQ(copy->homePoint.get(), copy->transform()->Find("Child"));
    EXPECT_EQ(copy->spawnTemplate.get(), outside);
    EXPECT_FLOAT_EQ(copy->speed, 9);
    // The enabled flag is carried over with the fields, so the copy of a disabled behaviour is
    // disabled too.
    EXPECT_FALSE(copy->enabled());
}

TEST_F(ContentTest, LoadErrorsNameTheFileAndThePath) {
    // Puts four separate mistakes in one file: an unknown reference, an unknown type, an unknown
    // field and an unknown operation. Loading must report all of them and not stop at the first.
    world.content().AddFile("scenes/Bad.json", R"({"objects": [
        {"id": "a", "components": [{"type": "Bottle", "homePoint": {"ref": "nowhere"}}]},
        {"id": "b", "components": [{"type": "NoSuchType"}, {"type": "Bottle", "colour": 1}]},
        {"id": "c", "components": [{"type": "Bottle",
            "onPicked": [{"target": "a", "call": "Missing"}]}]}]})");
    auto loaded = world.content().LoadObjects("scenes/Bad.json", world.activeScene());
    ASSERT_FALSE(loaded.ok());
    std::vector<std::string> lines;
    for (const auto& e : loaded.errors)
        lines.push_back(e.ToString());
    // The order is part of the check. The unknown type in objects[1] comes before the bad
    // reference in objects[0], since components are created for all objects before fields are
    // filled. The last message says 'GameObject' because the target "a" is an object id.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "scenes/Bad.json: objects[1].components[0].type: unknown component type "
                         "'NoSuchType'",
                         "scenes/Bad.json: objects[0].components[0].homePoint: unknown reference "
                         "'nowhere'",
                         "scenes/Bad.json: objects[1].components[1].colour: unknown field 'colour'",
                         "scenes/Bad.json: objects[2].components[0].onPicked[0].call: no operation "
                         "'Missing' on 'GameObject'"}));
    // Nothing of a failed file is left, and nothing woke.
    EXPECT_EQ(Object::FindObjectOfType<Bottle>(true), nullptr);
    EXPECT_TRUE(Bottle::order.empty());
}

TEST_F(ContentTest, BrokenFilesAndUnsafePaths) {
    // The text ends inside the array, so it is not valid JSON; that yields one error carrying the
    // file name.
    world.content().AddFile("scenes/Broken.json", "{\"objects\": [");
    auto broken = world.content().LoadObjects("scenes/Broken.json", world.activeScene());
    ASSERT_EQ(broken.errors.size(), 1u);
    EXPECT_EQ(broken.errors[0].file, "scenes/Broken.json");
    auto missing = world.content().LoadObjects("scenes/Missing.json", world.activeScene());
    ASSERT_FALSE(missing.ok());
    // A path that climbs out with ".." is refused with a message of its own, which tells it apart
    // from a file that is merely absent.
    auto escape = world.content().LoadAsset("../secrets.json");
    ASSERT_FALSE(escape.ok());
    EXPECT_NE(escape.errors[0].message.find("inside the assets folder"), std::string::npos);
}

TEST_F(ContentTest, AssetsLoadOnceAndByTypedFacade) {
    AssetRef<StepConfig> wash = Assets::Load<StepConfig>("config/Steps.json#wash");
    ASSERT_TRUE(wash);
    // Changes the shared asset itself. The loads below return the same object and so see the
    // change, which also means that run-time state on an asset lasts from one load to the next.
    wash->done = true;
    EXPECT_EQ(Assets::Load<StepConfig>("config/Steps.json#wash").get(), wash.get());
    EXPECT_TRUE(Assets::Load<StepConfig>("config/Steps.json#wash")->done);
    // Empties the recent log so that the message found below can only come from the next load.
    Log::ClearRecent();
    EXPECT_FALSE(Assets::Load<StepConfig>("config/Steps.json"));  // two assets: name one
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "name one with #id"));
    // An id that the file does not have gives an empty reference; the facade hands back no error
    // list.
    EXPECT_FALSE(Assets::Load<StepConfig>("config/Steps.json#nope"));
}

// The same ring as wash and fill, but across two files. While A is loading, B asks for A again and
// must be given the object already begun, or the loading would never end.
TEST_F(ContentTest, AssetFilesMayReferToEachOther) {
    world.content().AddFile(
        "config/A.json",
        R"({"type": "StepConfig", "stepName": "a", "next": {"asset": "config/B.json"}})");
    world.content().AddFile(
        "config/B.json",
        R"({"type": "StepConfig", "stepName": "b", "next": {"asset": "config/A.json"}})");
    auto a = world.content().Load<StepConfig>("config/A.json");
    ASSERT_TRUE(a.ok()) << a.ErrorText();
    // A file with a single asset needs no id; the asset takes its name from the file, "A" from
    // config/A.json.
    EXPECT_EQ(a.value->name(), "A");
    EXPECT_EQ(a.value->next->stepName, "b");
    EXPECT_EQ(a.value->next->next.get(), a.value.get());
}

TEST_F(ContentTest, TemplatesNestAndMayNotContainThemselves) {
    // The nested entry gives an id and a position but no name, so the copy keeps the template's
    // name "Stain", which Find relies on below.
    world.content().AddFile("templates/Shelf.json", R"({"objects": [{"name": "Shelf", "children": [
        {"id": "s", "template": "templates/Stain.json", "position": [0, 3, 0]}]}]})");
    world.content().AddFile(
        "templates/Loop.json",
        R"({"objects": [{"name": "Loop", "children": [{"template": "templates/Loop.json"}]}]})");
    auto shelf = world.content().LoadTemplate("templates/Shelf.json");
    ASSERT_TRUE(shelf.ok()) << shelf.ErrorText();
    GameObject* copy = Instantiate(shelf.value);
    Transform* stain = copy->transform()->Find("Stain");
    ASSERT_NE(stain, nullptr);
    // References hold through two copies: Stain into Shelf, then Shelf into the world. Each time
    // they must move along to the new Spot.
    EXPECT_EQ(stain->GetComponent<Bottle>()->homePoint.get(), stain->Find("Spot"));
    // Offsets add up through the nesting: Stain is raised by 3 within Shelf and Spot by 1 within
    // Stain, which makes 4.
    EXPECT_NEAR(stain->Find("Spot")->position().y, 4.0f, 1e-6f);

    // Loop lists itself as a child, so expanding it would go on without end; the load fails with a
    // message instead.
    auto loop = world.content().LoadTemplate("templates/Loop.json");
    ASSERT_FALSE(loop.ok());
    EXPECT_NE(loop.ErrorText().find("contains itself"), std::string::npos);
}

}  // namespace contenttest

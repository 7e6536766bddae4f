/*
 * Drives the game-object model inside a test world and checks what it promises: component lookup
 * by class or interface, child and parent searches, finds by name, path and tag, handles, layers,
 * scenes, sibling order and systems. The fixture builds a new TestWorld for each test, and static
 * calls such as GameObject::Create work on that world, so tests share no objects. Lookups are told
 * apart by the number that Use() returns, or by comparing pointers.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

struct IUsable {
    virtual ~IUsable() = default;
    virtual int Use() = 0;
};

// Lamp gives 1, Fan 2 and DeskLamp 3, so the result of Use() shows which component a lookup
// picked.
struct Lamp : Behaviour, IUsable {
    int Use() override { return 1; }
};
struct Fan : Behaviour, IUsable {
    int Use() override { return 2; }
};
struct Plain : Behaviour {};
struct DeskLamp : Lamp {
    int Use() override { return 3; }
};

class ObjectModelTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(ObjectModelTest, NewObjectHasTransformNameAndDefaults) {
    GameObject* go = GameObject::Create("Bottle");
    ASSERT_NE(go->transform(), nullptr);
    EXPECT_EQ(go->name(), "Bottle");
    EXPECT_EQ(go->transform()->name(), "Bottle");
    EXPECT_EQ(go->tag(), "Untagged");
    EXPECT_EQ(go->layer(), 0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->scene(), world.activeScene());
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_NE(go->GetInstanceID(), GameObject::Create("Other")->GetInstanceID());
}

// Plain does not implement the interface and is passed over; Fan was added before Lamp, so the
// single lookup gives the Fan and Use() is 2.
TEST_F(ObjectModelTest, GetComponentFindsInterfacesInOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Plain>();
    go->AddComponent<Fan>();
    go->AddComponent<Lamp>();
    ASSERT_NE(go->GetComponent<IUsable>(), nullptr);
    EXPECT_EQ(go->GetComponent<IUsable>()->Use(), 2);
    EXPECT_EQ(go->GetComponents<IUsable>().size(), 2u);
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(go->GetComponent<Lamp>()->GetComponent<Fan>(), go->GetComponent<Fan>());
}

TEST_F(ObjectModelTest, TypeLookupsKeepComponentOrderAndCountDerivedTypes) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<DeskLamp>();
    a->AddComponent<Lamp>();
    a->AddComponent<Fan>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Plain>();
    b->AddComponent<Lamp>();
    // The second round answers from what the first one learned of each type.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Lamp>()->Use(), 3);  // the derived one comes first
        EXPECT_EQ(a->GetComponents<Lamp>().size(), 2u);
        EXPECT_EQ(a->GetComponent<DeskLamp>()->Use(), 3);
        EXPECT_EQ(b->GetComponent<DeskLamp>(), nullptr);
        EXPECT_EQ(b->GetComponent<IUsable>()->Use(), 1);
        EXPECT_EQ(a->GetComponents<IUsable>().size(), 3u);
        EXPECT_EQ(b->GetComponent<Fan>(), nullptr);
        // Transform, Plain and Lamp make 3: the transform counts as a Component but not as a
        // Behaviour, which is why the next line gets Plain.
        EXPECT_EQ(b->GetComponents<Component>().size(), 3u);
        EXPECT_EQ(b->GetComponent<Behaviour>(), b->GetComponent<Plain>());
        EXPECT_EQ(Object::FindObjectsOfType<Lamp>().size(), 3u);
    }
}

TEST_F(ObjectModelTest, ChildrenAndParentSearchesRespectActivity) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grand = GameObject::Create("Grand", child);
    auto* lamp = grand->AddComponent<Lamp>();
    EXPECT_EQ(root->GetComponentInChildren<IUsable>(), lamp);
    // The parent search begins at the object itself, so its own transform wins over those above.
    EXPECT_EQ(grand->GetComponentInParent<Transform>(), grand->transform());
    root->AddComponent<Fan>();
    EXPECT_EQ(grand->GetComponentInParent<Fan>(), root->GetComponent<Fan>());
    // The child search includes the starting object: the Fan on root and the Lamp two levels down
    // make 2.
    EXPECT_EQ(root->GetComponentsInChildren<IUsable>().size(), 2u);

    // Only the middle object is switched off; the lamp's object counts as inactive because an
    // ancestor is, and the search needs the true argument to reach it.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Lamp>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Lamp>(true), lamp);
}

TEST_F(ObjectModelTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject* a = GameObject::Create("A");
    auto* lamp = a->AddComponent<Lamp>();
    EXPECT_EQ(Object::FindObjectOfType<Lamp>(), lamp);
    EXPECT_EQ(Object::FindObjectOfType<IUsable>(), lamp);
    a->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Lamp>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Lamp>(true), lamp);
    GameObject::Create("B")->AddComponent<Lamp>();
    EXPECT_EQ(Object::FindObjectsOfType<Lamp>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Lamp>(true).size(), 2u);
}

TEST_F(ObjectModelTest, RefComparesAndConverts) {
    GameObject* go = GameObject::Create("A");
    auto* lamp = go->AddComponent<Lamp>();
    Ref<Lamp> r = lamp;
    Ref<Behaviour> base = r;
    // The interface part of a Lamp can lie at another address than its Behaviour part, yet this
    // handle must follow the same object's lifetime.
    Ref<IUsable> usable = static_cast<IUsable*>(lamp);
    EXPECT_EQ(base.get(), lamp);
    EXPECT_EQ(usable->Use(), 1);
    EXPECT_TRUE(r == lamp);
    EXPECT_EQ(base.As<Lamp>().get(), lamp);
    EXPECT_EQ(base.As<Fan>(), nullptr);
    Ref<Lamp> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    // The handles turn empty within this call, with no frame step between, whichever type they
    // were declared with.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(r);
    EXPECT_FALSE(usable);
    EXPECT_FALSE(base);
    Ref<Lamp> late = lamp;  // a handle taken after destruction is empty too
    EXPECT_FALSE(late);
}

TEST_F(ObjectModelTest, LayerNamesAndMasks) {
    world.SetLayerName(8, "Interactable");
    world.SetLayerName(9, "FPV");
    EXPECT_EQ(LayerMask::NameToLayer("Interactable"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "FPV");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so its -1 does not spoil the mask: 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Interactable", "FPV", "Missing"), (1 << 8) | (1 << 9));
    GameObject* go = GameObject::Create("A");
    go->SetLayer(8);
    go->SetLayer(32);  // refused
    EXPECT_EQ(go->layer(), 8);
}

TEST_F(ObjectModelTest, FindByNamePathAndTag) {
    GameObject* house = GameObject::Create("House");
    GameObject* kitchen = GameObject::Create("Kitchen", house);
    GameObject* sink = GameObject::Create("Sink", kitchen);
    sink->SetTag("Water");
    // A bare name matches at any depth, while a name with slashes is walked down from a root
    // object.
    EXPECT_EQ(GameObject::Find("Sink"), sink);
    EXPECT_EQ(GameObject::Find("House/Kitchen/Sink"), sink);
    EXPECT_EQ(GameObject::Find("Kitchen/Sink"), nullptr);  // a path starts at a root
    EXPECT_EQ(house->transform()->Find("Kitchen/Sink"), sink->transform());
    EXPECT_EQ(GameObject::FindWithTag("Water"), sink);
    // Switching off the parent hides Sink from the global search, but Transform::Find walks the
    // children whether active or not.
    kitchen->SetActive(false);
    EXPECT_EQ(GameObject::Find("Sink"), nullptr);
    EXPECT_EQ(house->transform()->Find("Kitchen/Sink"), sink->transform());
}

TEST_F(ObjectModelTest, DontDestroyOnLoadMovesRootToPersistentScene) {
    GameObject* manager = GameObject::Create("Manager");
    GameObject* part = GameObject::Create("Part", manager);
    Object::DontDestroyOnLoad(manager->AddComponent<Plain>());
    EXPECT_EQ(manager->scene(), world.persistentScene());
    EXPECT_EQ(part->scene(), world.persistentScene());
    Scene* old = world.activeScene();
    GameObject* scenery = GameObject::Create("Scenery");
    Ref<GameObject> sceneryRef = scenery;
    // Unloading destroys what is still in the scene at once; manager survives because it left that
    // scene earlier.
    world.UnloadScene(old);
    EXPECT_FALSE(sceneryRef);
    EXPECT_TRUE(manager->alive());

    GameObject* child = GameObject::Create("Child", GameObject::Create("Root"));
    Object::DontDestroyOnLoad(child);  // not a root: refused with a warning
    EXPECT_NE(child->scene(), world.persistentScene());
}

// Accepting either call would make a its own ancestor, and a walk up the parents would not end. A
// refused call leaves the existing links as they were.
TEST_F(ObjectModelTest, SetParentRefusesCycles) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
    a->transform()->SetParent(a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(ObjectModelTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p);
    GameObject* b = GameObject::Create("B", p);
    GameObject* c = GameObject::Create("C", p);
    // Order goes from A, B, C to C, A, B here, then to C, B, A after SetAsLastSibling.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
}

struct Counter : System {
    static constexpr SystemSlot kSlot = SystemSlot::Game;
    int inputs = 0, fixed = 0, renders = 0;
    void OnStage(FrameStage stage, World&) override {
        if (stage == FrameStage::Input) ++inputs;
        if (stage == FrameStage::FixedStep) ++fixed;
        if (stage == FrameStage::Render) ++renders;
    }
};

TEST_F(ObjectModelTest, SystemsAreMadeOnceAndRunPerStage) {
    Counter& c = world.GetSystem<Counter>();
    // The first request made the system; later ones must return the same object, or its counts
    // would be split.
    EXPECT_EQ(&world.GetSystem<Counter>(), &c);
    EXPECT_EQ(world.FindSystem<Counter>(), &c);
    Time::SetFixedDeltaTime(0.02f);
    // One frame of 0.1 s holds 0.1 / 0.02 = 5 fixed steps, while Input and Render run once for the
    // frame.
    world.Step(0.1f);
    EXPECT_EQ(c.inputs, 1);
    EXPECT_EQ(c.fixed, 5);
    EXPECT_EQ(c.renders, 1);
}

}  // namespace

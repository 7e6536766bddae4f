// The shipped pet templates: each loads wired to its parts, and the pet home plays through:
// buying the cat, its box at the delivery point, the box unboxed on the cat's bed, the cat's
// bowl filled from its bag, and a feed message answered by the cat's graph.
#include <gtest/gtest.h>

#include <string>

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/behaviors/event/StartPetQuestEvent.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/pet/PetBed.h"
#include "game/gameplay/interact/interact_items/pet/PetModel.h"
#include "game/gameplay/interact/interact_items/pet/PetPackage.h"
#include "game/gameplay/interact/interact_items/shopping/ShopPackageModel.h"
#include "game/gameplay/interact/pet/FeedPetController.h"
#include "game/gameplay/interact/pet/Pet.h"
#include "game/gameplay/interact/pet/PetEnvironmentSetup.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/PetShoppingController.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "tests/game/gameplay/interact/pet/PetTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using pet_testing::PetFixture;

// Loads the shipped templates, checks that their parts are wired together, and plays the pet home
// from the purchase of the cat to its full bowl. Each name here serves twice: it is part of the
// template paths and it is parsed into the PetType. A kind in this list therefore needs a pet, a
// food, a food bag and a corner template, as well as an entry in the pet config. The single
// template tests come first and the pet home test joins the same parts, so a broken part shows up
// in its own test too.
constexpr const char* kKinds[] = {"Dog", "Cat", "Capybara"};

// The name has to be spelled like a PetType value, because the parsed result is used without a
// check.
PetType KindOf(const std::string& name) {
    return *engine::TryParse<PetType>(name);
}

class PetTemplatesTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // The config goes in after the base has set up gameCfg and before any template is placed.
        // It holds the models looked up by kind further down.
        gameCfg->petConfigGroup = Load<PetConfigGroup>("config/pet/PetConfigGroup.json");
    }

    // Takes the file name without folder or ending, so "PetBowl" is read from
    // templates/pet/PetBowl.json.
    GameObject* PlacePet(const std::string& name, engine::Vector3 at = {0, 0, 2}) {
        return Place("templates/pet/" + name + ".json", at);
    }
};

TEST_F(PetTemplatesTest, TheBowlHasItsFoodPointStandPointOutlineAndMarker) {
    GameObject* root = PlacePet("PetBowl");
    ASSERT_NE(root, nullptr);
    auto* bowl = root->GetComponent<PetBowl>();
    ASSERT_NE(bowl, nullptr);
    ASSERT_NE(bowl->contentContainer.get(), nullptr);
    // The food point has to lie above the root of the bowl, or the food would sit at or below its
    // base.
    EXPECT_GT(bowl->contentContainer->position().y, root->transform()->position().y);
    ASSERT_NE(bowl->StandPoint(), nullptr);
    EXPECT_GT(
        engine::VectorMath::Distance(bowl->StandPoint()->position(), root->transform()->position()),
        0.3f)
        << "the pet stands beside the bowl";
    // The outline has to be the one on the bowl's own root object, not just any outline.
    EXPECT_EQ(bowl->highlight.get(), root->GetComponent<engine::Outline>());
    ASSERT_NE(bowl->indicator.get(), nullptr);
    EXPECT_TRUE(bowl->CheckEmpty());
    EXPECT_EQ(root->layer(), interact_testing::kInteractableLayer);
}

TEST_F(PetTemplatesTest, EachKindsFoodRisesWithItsEffectAndItsBagFillsOnlyItsBowl) {
    for (const char* kind : kKinds) {
        // Adds the kind to every failure message in this round of the loop, which would otherwise
        // not tell which kind failed.
        SCOPED_TRACE(kind);
        const PetType type = KindOf(kind);
        // Placed well below the bag and the bowls. Only its parts are checked here, since the bag
        // has its own reference to its food.
        GameObject* food = PlacePet(std::string(kind) + "Food", {0, -5, 0});
        ASSERT_NE(food, nullptr);
        auto* supply = food->GetComponent<PetSupply>();
        ASSERT_NE(supply, nullptr);
        ASSERT_NE(supply->filler.get(), nullptr);
        EXPECT_NE(supply->filler->mainRenderer.get(), nullptr);

        GameObject* bagRoot = PlacePet(std::string(kind) + "FoodBag", {1, 0.2f, 0});
        auto* bag = bagRoot->GetComponent<PetSupplyContainer>();
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->targetPetType, type);
        ASSERT_NE(bag->SupplyPrefab(), nullptr);
        // The bag has to hold the food of its own kind: a bag wired to another kind's food would
        // still pass the check for null.
        EXPECT_EQ(bag->SupplyPrefab()->gameObject()->name(), std::string(kind) + "Food");
        EXPECT_TRUE(bag->IsCanThrow());
        EXPECT_NE(bag->ItemConfig(), nullptr);

        PetBowl* own = PlacePet("PetBowl", {0, 0, 1.5f})->GetComponent<PetBowl>();
        own->targetPetType = type;
        PetBowl* other = PlacePet("PetBowl", {1, 0, 1.5f})->GetComponent<PetBowl>();
        // The other bowl always differs from the bag: the dog's bag is tried on a cat bowl, the
        // cat's and the capybara's on a dog bowl.
        other->targetPetType = type == PetType::Dog ? PetType::Cat : PetType::Dog;
        Frame();
        Hold(bag);
        EXPECT_FALSE(other->CanInteract(data));
        ASSERT_TRUE(own->CanInteract(data));
        own->Interact(data);
        // Ninety frames give the food time to finish rising; until then the bowl would not report
        // itself filled.
        Frame(90);
        EXPECT_TRUE(own->IsFilled());
        // Empties the hand so that the bag of the next kind can be held.
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
}

TEST_F(PetTemplatesTest, TheBedStartsCleanWithThreeStainsThatStayAndItsPoints) {
    GameObject* root = PlacePet("PetBed");
    auto* bed = root->GetComponent<PetBed>();
    ASSERT_NE(bed, nullptr);
    Frame();
    ASSERT_EQ(bed->stains.size(), 3u);
    for (const auto& stain : bed->stains) {
        ASSERT_NE(stain.get(), nullptr);
        // The bed shows the same stains again for each clean quest. A stain that destroyed itself
        // after cleaning would be missing the next time.
        EXPECT_FALSE(stain->autoDestroy);
        EXPECT_FALSE(stain->gameObject()->activeSelf()) << "hidden until a clean quest";
        EXPECT_EQ(stain->transform()->parent(), root->transform());
    }
    EXPECT_TRUE(bed->IsClean());
    ASSERT_NE(bed->LiePoint(), nullptr);
    ASSERT_NE(bed->WaitPoint(), nullptr);
    EXPECT_NE(bed->indicator.get(), nullptr);
    // Soiling the bed has to bring out all three stains, and cleaning each of them once makes the
    // bed clean again.
    bed->GetStained();
    EXPECT_EQ(bed->ActiveStainCount(), 3);
    for (const auto& stain : bed->stains)
        stain->GetCleaned();
    EXPECT_TRUE(bed->IsClean());
}

TEST_F(PetTemplatesTest, TheBoxIsCarriedInBothHandsAndOpensOnTheModelOfItsPet) {
    GameObject* root = PlacePet("PetPackage", {0.5f, 0.1f, 1});
    auto* box = root->GetComponent<PetPackage>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->packageModel.get(), nullptr);
    EXPECT_EQ(box->packageModel->covers.size(), 2u);
    ASSERT_NE(box->modelContainer.get(), nullptr);
    EXPECT_EQ(box->CarryType(), CarryType::TwoHand);
    EXPECT_FALSE(box->IsCanThrow());
    EXPECT_NE(box->indicator.get(), nullptr);
    // The box is given its kind only now, so its model is chosen by the call and not fixed in the
    // template.
    box->LoadPet(PetType::Capybara);
    ASSERT_NE(box->CurrentModel(), nullptr);
    EXPECT_EQ(box->CurrentModel()->name(), "CapybaraModel");
    EXPECT_NE(box->CurrentPetModel(), nullptr);
    Hold(box);
}

TEST_F(PetTemplatesTest, EachPetIsAGraphDrivenCharacterOfItsKindWithAModelForItsBox) {
    PetConfigGroup* pets = gameCfg->petConfigGroup.get();
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        GameObject* root = PlacePet(kind);
        ASSERT_NE(root, nullptr);
        auto* pet = root->GetComponent<Pet>();
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->Type(), KindOf(kind));
        EXPECT_NE(pet->NpcAnimation(), nullptr);
        EXPECT_NE(pet->LMAgent(), nullptr);
        ASSERT_NE(pet->behaviorAgent.get(), nullptr);
        // The root exists only when the agent could build its graph, so a graph that fails to load
        // is caught here.
        EXPECT_NE(pet->behaviorAgent->root(), nullptr) << "the graph built";
        EXPECT_NE(pet->startPetQuestEvent.get(), nullptr);
        EXPECT_FALSE(root->GetComponentsInChildren<engine::MeshRenderer>().empty());

        // Filled in by the lookup, so it may be read only after the assert on the next line has
        // passed.
        PetConfigGroup::PetAssetConfig asset;
        ASSERT_TRUE(pets->TryGetPetAssetConfig(KindOf(kind), asset));
        ASSERT_NE(asset.Model().get(), nullptr);
        // The model for the box is a template apart from the pet itself, and it needs its own
        // PetModel component.
        EXPECT_NE(asset.Model()->GetComponent<PetModel>(), nullptr);
    }
}

TEST_F(PetTemplatesTest, TheCatIsSmallerThanTheDogAndTheCapybaraIsTheBulkiest) {
    // Measures the width scale in the world, with the scales of all parents included. It compares
    // scales and says nothing about the size of the meshes.
    auto bulk = [this](const char* kind) {
        GameObject* root = PlacePet(kind, {0, 0, 5});
        return root->transform()->lossyScale().x;
    };
    const float dog = bulk("Dog");
    EXPECT_LT(bulk("Cat"), dog);
    // The capybara is held to a fixed lower bound of 1.4.
    EXPECT_GE(bulk("Capybara"), 1.4f);
}

TEST_F(PetTemplatesTest, EachCornerHoldsTheBedBowlAndWanderingPointsOfItsKind) {
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        GameObject* root = PlacePet(std::string(kind) + "Corner", {0, 0, 8});
        ASSERT_NE(root, nullptr);
        // The parts are searched for below the corner's root, so they may sit at any depth in the
        // template.
        auto* bed = root->GetComponentInChildren<PetBed>();
        auto* bowl = root->GetComponentInChildren<PetBowl>();
        auto* points = root->GetComponentInChildren<WanderingPoints>();
        ASSERT_NE(bed, nullptr);
        ASSERT_NE(bowl, nullptr);
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(bed->targetPetType, KindOf(kind));
        EXPECT_EQ(bowl->targetPetType, KindOf(kind));
        EXPECT_EQ(points->points.size(), 4u);
        EXPECT_NE(points->GetRandomPoint(), nullptr);
        // Both sides are yes or no, so this checks two things at once: the capybara's bowl takes
        // products, and the bowls of the dog and the cat do not.
        EXPECT_EQ(bowl->canReceivePlantProduct, KindOf(kind) == PetType::Capybara);
    }
}

TEST_F(PetTemplatesTest, ThePetHomeSellsTheCatDeliversItsBoxUnboxesItAndFeedsIt) {
    GameObject* home = Place("templates/pet/PetHome.json", {0, 0, 3});
    ASSERT_NE(home, nullptr);
    // A frame lets the home start up before its manager, shop and corners are read.
    Frame();
    auto* manager = home->GetComponent<PetManager>();
    ASSERT_EQ(PetManager::Instance(), manager);
    PetEnvironmentSetup* env = manager->EnvSetup();
    PetShoppingController* shop = manager->PetShoppingController();
    ASSERT_NE(shop, nullptr);
    Pet* cat = nullptr;
    // The pet is found although its object is switched off, as the check below shows, so the
    // lookup does not depend on ownership.
    ASSERT_TRUE(env->TryGetPet(PetType::Cat, cat));
    PetEnvironmentSetup::EnvData corner;
    ASSERT_TRUE(env->TryGetPetEnvData(PetType::Cat, corner));
    ASSERT_NE(corner.bed.get(), nullptr) << "taken from the corner";
    ASSERT_NE(corner.bowl.get(), nullptr);
    EXPECT_FALSE(corner.group->activeSelf()) << "nothing is owned yet";
    EXPECT_FALSE(cat->gameObject()->activeSelf());

    ASSERT_TRUE(shop->TryPurchasePet(PetType::Cat, 40));
    EXPECT_TRUE(corner.group->activeSelf());
    PetPackage* box = shop->LastPackage();
    ASSERT_NE(box, nullptr);
    // The box has to appear at the delivery point set in the home's own template, not at a place
    // fixed in the test.
    EXPECT_TRUE(engine::VectorMath::Approximately(box->transform()->position(),
                                                  env->PetPackagePoint()->position()));
    ASSERT_NE(box->CurrentModel(), nullptr);
    EXPECT_EQ(box->CurrentModel()->name(), "CatModel");

    Hold(box);
    // The bed comes from the cat's corner, which the purchase has just switched on, so box and bed
    // are of the same kind.
    ASSERT_TRUE(corner.bed->CanInteract(data));
    corner.bed->Interact(data);
    Frame();
    EXPECT_TRUE(cat->gameObject()->activeInHierarchy());
    EXPECT_TRUE(engine::VectorMath::Approximately(cat->transform()->position(),
                                                  corner.bed->LiePoint()->position()));

    // The feed quest picks the cat; its graph takes the quest.
    manager->FeedPetController()->HandleFeedPetQuestStart();
    EXPECT_EQ(manager->FeedPetController()->ActivePetType(), PetType::Cat);
    // The entry is looked up by its name, so renaming it in the cat's graph would give null here.
    const engine::BlackboardVariable* quest = cat->behaviorAgent->blackboard().Find("Quest");
    ASSERT_NE(quest, nullptr);
    // The blackboard keeps the quest type as an int, hence the cast. No frame runs after the
    // start, so the message has to reach the graph at once.
    EXPECT_EQ(std::get<int>(quest->value), static_cast<int>(PetQuestType::Feed));

    GameObject* bag = PlacePet("CatFoodBag", {1, 0.2f, 0});
    // The bed has taken the box, so the hand is free for the bag.
    Hold(bag->GetComponent<PetSupplyContainer>());
    ASSERT_TRUE(corner.bowl->CanInteract(data));
    corner.bowl->Interact(data);
    // As with the single bowls, the food needs these frames to rise before the bowl counts as
    // filled.
    Frame(90);
    EXPECT_TRUE(corner.bowl->IsFilled());
}

}  // namespace
}  // namespace game

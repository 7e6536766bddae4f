/*
 * Fills a pet's delivery box and ties carrying it to the purchase quest. LoadPet puts a fresh copy
 * of the configured model under the container and records the kind, which the match check and the
 * quest check then read. The indicator and the pick step both depend on that recorded kind, so
 * LoadPet has to run before either can react to the box.
 */
#include "game/gameplay/interact/interact_items/pet/PetPackage.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/gameplay/interact/interact_items/pet/PetModel.h"
#include "game/gameplay/interact/interact_items/shopping/ShopPackageModel.h"
#include "game/gameplay/interact/pet/PetManager.h"
#include "game/gameplay/interact/pet/PetShoppingController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"

namespace game {

namespace {

// False when the manager or its shopping controller is missing, so a scene without them neither
// shows the indicator from the quest check nor completes the pick step.
bool IsPurchaseQuestTarget(PetType petType) {
    PetManager* manager = PetManager::Instance();
    PetShoppingController* shop = manager ? manager->PetShoppingController() : nullptr;
    return shop && shop->CheckIsPurchaseQuestTarget(petType);
}

PetConfigGroup* PetConfigs() {
    GameConfig* game =
        ConfigManager::HasInstance() ? ConfigManager::Instance()->gameCfg.get() : nullptr;
    return game ? game->petConfigGroup.get() : nullptr;
}

}  // namespace

void PetPackage::LoadPet(PetType petType) {
    PetConfigGroup* pets = PetConfigs();
    PetConfigGroup::PetAssetConfig asset;
    if (pets && pets->TryGetPetAssetConfig(petType, asset) && asset.Model()) {
        // The earlier copy goes first, so loading a second kind does not leave two models in the
        // box.
        if (_currentModel) engine::Object::Destroy(_currentModel.get());
        engine::GameObject* model = engine::Instantiate(asset.Model().get(), modelContainer.get());
        engine::Transform* t = model->transform();
        // The copy sits exactly on the container whatever pose the template was saved with, so
        // placement and size are tuned on the container.
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(engine::QuaternionMath::identity());
        t->SetLocalScale({1, 1, 1});
        model->SetActive(true);
        _currentModel = model;
        _currentPetModel = model->GetComponent<PetModel>();
    }
    // The kind is the box's even without a model to show: the bed must still take it.
    _currentPetType = petType;
    if (packageModel) packageModel->GetOpened(true);
}

// None is refused explicitly: a box that was never loaded also holds None, and comparing the two
// alone would count as a match.
bool PetPackage::CheckMatchValidPetType(PetType petType) const {
    return petType != PetType::None && petType == _currentPetType;
}

void PetPackage::TryShowIndicatorForPurchasePetQuest() {
    if (IsPurchaseQuestTarget(_currentPetType)) ShowIndicator(pickupStep.get());
}

void PetPackage::ShowIndicator(QuestStepConfig* step) {
    if (!indicator) return;
    indicator->SetStepConfig(step);
    indicator->SetIndicator(true);
}

void PetPackage::HideIndicator() {
    if (indicator) indicator->SetIndicator(false);
}

void PetPackage::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    // Asked at the moment of the pick, so a box of some other kind is carried without completing
    // the step.
    if (pickupStep && IsPurchaseQuestTarget(_currentPetType)) pickupStep->Done();
}

void PetPackage::Unpick() {
    BasePickableItem::Unpick();
    if (pickupStep) pickupStep->ResetStep();
}

void PetPackage::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickupStep", pickupStep)("indicator", indicator)("packageModel", packageModel)(
        "modelContainer", modelContainer);
}

LUMORA_REGISTER_COMPONENT(game::PetPackage);
LUMORA_REGISTER_OPERATION(game::PetPackage, TryShowIndicatorForPurchasePetQuest);
LUMORA_REGISTER_OPERATION(game::PetPackage, HideIndicator);

}  // namespace game

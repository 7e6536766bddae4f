// The shipped streaming corner with the shipped wardrobe popup: using the corner readies the
// stream and opens the mother's wardrobe over the dressed preview; the stream starts only when
// the wardrobe is left, by either button, and the preview wears what she chose then and at the
// next stream.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/VirtualCamera.h"
#include "engine/ui/ClickButton.h"
#include "game/gameplay/character_preview/MotherPreview.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamTrigger.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

constexpr const char* kBox = "UI/LayerPopup/PopupChangeClothes/Box/";

class StreamWardrobeTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        world.SetLayerName(7, "Interactable");
        auto popup = world.content().LoadTemplate("ui/popup/ChangeClothes.json");
        ASSERT_TRUE(popup.ok()) << popup.ErrorText();
        ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
            popup.value->GetComponent<PopupChangeClothes>());
        popup.value->GetComponent<PopupChangeClothes>()->motherChangeClothesStep = &dressStep;

        auto set = world.content().LoadTemplate("templates/livestream/LivestreamSet.json");
        ASSERT_TRUE(set.ok()) << set.ErrorText();
        engine::GameObject* copy = engine::Instantiate(set.value);
        live = copy->GetComponent<LivestreamController>();
        trigger = copy->GetComponentInChildren<LivestreamTrigger>();
        ASSERT_NE(live, nullptr);
        ASSERT_NE(trigger, nullptr);
        trigger->getToLivestreamStep = &cornerStep;
        world.StepFrames(1);
    }

    engine::GameObject* Preview() const { return live->motherPreview->gameObject(); }
    const engine::MaterialAsset* PreviewWears(const std::string& part) const {
        engine::Transform* t = Preview()->transform()->Find(part);
        auto* renderer = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        return renderer && !renderer->materialAssets().empty() ? renderer->materialAssets()[0].get()
                                                               : nullptr;
    }
    bool PreviewShows(const std::string& part) const {
        engine::Transform* t = Preview()->transform()->Find(part);
        return t && t->gameObject()->activeSelf();
    }
    const engine::MaterialAsset* Material(const std::string& id) {
        return engine::Assets::Load<engine::MaterialAsset>("rendering/Outfits.json#" + id).get();
    }

    LivestreamController* live = nullptr;
    LivestreamTrigger* trigger = nullptr;
    QuestStepConfig cornerStep;
    QuestStepConfig dressStep;
};

TEST_F(StreamWardrobeTest, TheCornerOpensTheWardrobeAndConfirmingStartsTheStreamInTheChoice) {
    ASSERT_TRUE(trigger->CanInteract(nullptr));
    trigger->Interact(nullptr);
    PopupChangeClothes* popup = PopupChangeClothes::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Character(), CharacterId::Mother);
    EXPECT_TRUE(cornerStep.IsDone());
    EXPECT_FALSE(live->IsStreaming());
    // The preview stands at the dressing camera in her saved outfit: a new game's defaults.
    EXPECT_TRUE(Preview()->activeSelf());
    EXPECT_TRUE(live->changeClothesVCam->gameObject()->activeSelf());
    std::string shirt;
    ASSERT_TRUE(gm->data.user.inventoryData.TryGetCurrentSkinOfCharacter(CharacterId::Mother,
                                                                         SkinType::Shirt, shirt));
    EXPECT_EQ(shirt, "mother_shirt_basic");
    EXPECT_EQ(PreviewWears("Hips/Spine/Torso"), Material("momBlouse"));
    EXPECT_FALSE(PreviewShows("Hips/Skirt"));
    EXPECT_TRUE(PreviewShows("Hips/Spine/Neck/Head/HairTuft"));

    // Using the corner again while she dresses changes nothing.
    trigger->Interact(nullptr);
    EXPECT_EQ(PopupChangeClothes::Instance(), popup);
    EXPECT_FALSE(live->IsStreaming());

    // The red dress, earned earlier, worn at once.
    gm->data.user.inventoryData.UnlockSkin("mother_dress_red");
    popup->Close();
    world.StepFrames(1);
    EXPECT_TRUE(live->IsStreaming());  // the close button starts the stream too
    live->EndLive();
    world.StepFrames(30);
    trigger->Interact(nullptr);
    ASSERT_NE(PopupChangeClothes::Instance(), nullptr);
    EXPECT_FALSE(live->IsStreaming());
    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "Lists/Shirt/mother_dress_red"));
    EXPECT_EQ(PreviewWears("Hips/Spine/Torso"), Material("momDressRed"));
    EXPECT_TRUE(PreviewShows("Hips/Skirt"));

    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "ConfirmButton"));
    EXPECT_TRUE(dressStep.IsDone());
    EXPECT_TRUE(live->IsStreaming());
    EXPECT_TRUE(live->livestreamVCam->gameObject()->activeSelf());
    EXPECT_EQ(live->CurrentPoseIndex(), 0);

    // The next stream's preview wears the dress from the start.
    live->EndLive();
    world.StepFrames(30);
    trigger->Interact(nullptr);
    EXPECT_EQ(PreviewWears("Hips/Spine/Torso"), Material("momDressRed"));
    EXPECT_TRUE(PreviewShows("Hips/Skirt"));
}

}  // namespace
}  // namespace game

// The shipped baby as the player sees and hears it: hair on its head that some shirts hide, the
// diaper of the trouser it wears, and a voice that follows its clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/config/skin/SkinConfig.h"
#include "game/gameplay/interact/human/baby/BabyOutfitParts.h"
#include "game/gameplay/interact/human/baby/BabySound.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;

// A two-asset config: the game asset points at the gameplay asset by the bare reference #gameplay,
// and that one lists the two skins. SetUp loads it by path and id, as
// config/TestBabyLooks.json#game.
inline constexpr const char* kLooks = R"({"assets": [
    {"id": "gameplay", "type": "GameplayConfig", "babySkins": [
        {"asset": "config/skin/BabySkins.json#baby_onesie_blue"},
        {"asset": "config/skin/BabySkins.json#baby_bear_suit"}]},
    {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})";

// Tests here run on the shipped baby template. SetUp swaps in the test config, places the baby and
// runs a frame before looking up its component; Wear then drives outfit changes, and Part finds
// the pieces that should show or hide.
class BabyPresentationTest : public BabyFixture {
protected:
    void SetUp() override {
        BabyFixture::SetUp();
        world.content().AddFile("config/TestBabyLooks.json", kLooks);
        // Set before the baby is placed and gets its first frame, so nothing in its start-up can
        // meet another config.
        ConfigManager::Instance()->gameCfg = Load<GameConfig>("config/TestBabyLooks.json#game");
        go = Place("templates/baby/Baby.json", {0, 0.1f, 1.2f});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use go
        // and baby without checking them again.
        ASSERT_NE(go, nullptr);
        Frame();
        baby = go->GetComponent<Baby>();
        ASSERT_NE(baby, nullptr);
    }

    // The path runs from the baby's root, with a slash between the names. A missing part gives
    // null, so callers assert on the result before using it.
    GameObject* Part(const std::string& path) {
        engine::Transform* t = go->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    // The wardrobe's change: the record saved first, then the hub's event.
    void Wear(const std::string& skinId) {
        auto* skin = Load<SkinConfig>("config/skin/BabySkins.json#" + skinId);
        // A fatal assertion in a helper returns from the helper alone. The test that called Wear
        // goes on, with the outfit unchanged.
        ASSERT_NE(skin, nullptr);
        auto& record = gm->data.user.inventoryData.characterSkinDataMap[CharacterId::Baby];
        // The map has one entry per skin type, so a new piece replaces the one in its own slot and
        // leaves the others. Putting on baby_diaper_blue overwrites the trouser entry and keeps
        // the bear suit's.
        record.currentSkinMap[skin->skinType] = skin->skinId;
        hub->ChangeSkin(skin);
    }

    GameObject* go = nullptr;
    Baby* baby = nullptr;
};

TEST_F(BabyPresentationTest, TheHairRidesOnTheHeadAndTheBearSuitHidesIt) {
    auto* hair = go->GetComponentInChildren<BabyHair>();
    ASSERT_NE(hair, nullptr);
    ASSERT_TRUE(hair->hair);
    // Under the figure's head, so it follows the clips; the figure's own tuft is hidden.
    ASSERT_NE(hair->hair->transform()->parent(), nullptr);
    EXPECT_EQ(hair->hair->transform()->parent()->gameObject()->name(), "Head");
    // Checked through the hierarchy, since the hair shows only if every parent above it is active
    // too.
    EXPECT_TRUE(hair->hair->activeInHierarchy());
    GameObject* tuft = Part("Model/Figure/Hips/Spine/Neck/Head/HairTuft");
    ASSERT_NE(tuft, nullptr);
    EXPECT_FALSE(tuft->activeSelf());

    Wear("baby_bear_suit");
    EXPECT_FALSE(hair->hair->activeSelf());
    Wear("baby_onesie_blue");
    EXPECT_TRUE(hair->hair->activeSelf());
    // A piece of another slot leaves the hair alone.
    Wear("baby_bear_suit");
    Wear("baby_diaper_blue");
    // Starting from hidden hair is what gives this check its force: a handler that showed the hair
    // again on any change would fail here.
    EXPECT_FALSE(hair->hair->activeSelf());
}

TEST_F(BabyPresentationTest, TheDiaperFollowsTheTrouserWorn) {
    GameObject* white = Part("Model/Diaper/Clean/White");
    GameObject* blue = Part("Model/Diaper/Clean/Blue");
    ASSERT_NE(white, nullptr);
    ASSERT_NE(blue, nullptr);
    // A new player's baby wears its default outfit, saved at once: the white diaper.
    std::string worn;
    ASSERT_TRUE(gm->data.user.inventoryData.TryGetCurrentSkinOfCharacter(CharacterId::Baby,
                                                                         SkinType::Trouser, worn));
    EXPECT_EQ(worn, "baby_diaper_white");
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(blue->activeSelf());

    Wear("baby_diaper_blue");
    EXPECT_FALSE(white->activeSelf());
    EXPECT_TRUE(blue->activeSelf());
    Wear("baby_onesie_pink");
    // A onesie goes to another slot, so the blue diaper put on before it must still show.
    EXPECT_TRUE(blue->activeSelf());
    Wear("baby_diaper_white");
    EXPECT_TRUE(white->activeSelf());
    EXPECT_FALSE(blue->activeSelf());
}

TEST_F(BabyPresentationTest, ItCriesWhileItsCryingClipsPlayAndGigglesWhenPickedUp) {
    auto* sound = go->GetComponent<BabySound>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->source);
    EXPECT_EQ(sound->giggleSounds.size(), 3u);
    ASSERT_TRUE(sound->crySound);

    baby->BabyAnimation->SitCry();
    EXPECT_TRUE(sound->IsCrying());
    EXPECT_TRUE(sound->source->isPlaying());
    EXPECT_TRUE(sound->source->loop());
    baby->BabyAnimation->SitIdle();
    EXPECT_FALSE(sound->IsCrying());
    EXPECT_FALSE(sound->source->loop());

    // Counted from here, so one-shots played during set-up do not matter; the pick-up must add
    // exactly one.
    const int before = sound->source->oneShotCount();
    baby->Pick(twoHand);
    EXPECT_EQ(sound->source->oneShotCount(), before + 1);
}

TEST_F(BabyPresentationTest, ItsVoiceIsSilentWhileTheSoundSettingIsOff) {
    auto* sound = go->GetComponent<BabySound>();
    ASSERT_NE(sound, nullptr);
    gm->data.setting.soundVolume = 0;
    // Writing the setting changes just the data. The event is what makes the voice read it again,
    // so both steps are needed.
    hub->OnUpdateSetting.Invoke();
    EXPECT_EQ(sound->source->volume(), 0.0f);
    gm->data.setting.soundVolume = 0.5f;
    hub->OnUpdateSetting.Invoke();
    // A setting of 0.5 gives the full normalVolume, not half of it: for the two values tried, the
    // setting acts on this voice as a switch.
    EXPECT_EQ(sound->source->volume(), sound->normalVolume);
}

}  // namespace
}  // namespace game

// The outfit component on the shipped figures with the shipped outfits: a new game wears and
// saves the defaults, a saved outfit is worn at start and changed by the hub's skin-changed
// event for that character only, an unknown piece hides its slot, and the shipped outfit
// configurations fit the figure and the character's pieces.
#include "game/gameplay/interact/human/CharacterSkinController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Renderer.h"
#include "game/GameManager.h"
#include "game/config/skin/CharacterSkinMapConfig.h"
#include "game/config/skin/FigureOutfitConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/figures/FigureBuild.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

constexpr const char* kHead = "Hips/Spine/Neck/Head/";

// The shipped father or sister, dressed by the shipped outfit of that character.
std::string Dressed(const std::string& who, const std::string& character) {
    return R"({"objects": [{"template": "templates/characters/)" + who + R"(.json", "name": ")" +
           who + R"(", "components": [
        {"type": "CharacterSkinController", "characterId": ")" +
           character + R"(", "outfit": {"asset": "config/skin/)" + who + R"(Outfit.json"}}]}]})";
}

class CharacterSkinControllerTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The family's templates carry interactable parts (the hand-in for a dish).
        world.SetLayerName(7, "Interactable");
        world.content().AddFile("test/Father.json", Dressed("Father", "Father"));
        world.content().AddFile("test/Sister.json", Dressed("Sister", "Sister"));
        GameManager::Instance();
        EventGlobalManager::Instance();
    }

    CharacterSkinController* Spawn(const std::string& path) {
        auto made = world.content().LoadTemplate(path);
        EXPECT_TRUE(made.ok()) << made.ErrorText();
        if (!made.ok()) return nullptr;
        engine::GameObject* figure = engine::Instantiate(made.value);
        return figure ? figure->GetComponent<CharacterSkinController>() : nullptr;
    }
    SkinConfig* Skin(const std::string& character, const std::string& id) {
        auto skin =
            world.content().Load<SkinConfig>("config/skin/" + character + "Skins.json#" + id);
        EXPECT_TRUE(skin.ok()) << skin.ErrorText();
        return skin.ok() ? skin.value.get() : nullptr;
    }
    engine::MaterialAsset* Material(const std::string& id) {
        auto material = world.content().Load<engine::MaterialAsset>("rendering/Outfits.json#" + id);
        EXPECT_TRUE(material.ok()) << material.ErrorText();
        return material.ok() ? material.value.get() : nullptr;
    }
    static const engine::MaterialAsset* Wears(CharacterSkinController* who,
                                              const std::string& part) {
        engine::Transform* t = who->transform()->Find(part);
        auto* renderer = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        if (!renderer || renderer->materialAssets().empty()) return nullptr;
        return renderer->materialAssets()[0].get();
    }
    static bool Shows(CharacterSkinController* who, const std::string& path) {
        engine::Transform* t = who->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t && t->gameObject()->activeSelf();
    }
    static std::map<SkinType, std::string> Saved(CharacterId character) {
        std::map<SkinType, std::string> worn;
        auto& records = GameManager::Instance()->data.user.inventoryData.characterSkinDataMap;
        if (const CharacterSkinData* record = records.Find(character))
            for (const auto& [type, id] : record->currentSkinMap)
                worn[type] = id;
        return worn;
    }
    // As the clothes popup or a reward does: the record first, then the event.
    void Change(SkinConfig* skin) {
        GameManager::Instance()->data.user.inventoryData.SetCurrentSkin(*skin);
        EventGlobalManager::Instance()->ChangeSkin(skin);
    }
};

TEST_F(CharacterSkinControllerTest, ANewGameWearsTheDefaultOutfitAndSavesIt) {
    CharacterSkinController* father = Spawn("test/Father.json");
    ASSERT_NE(father, nullptr);
    EXPECT_TRUE(Saved(CharacterId::Father).empty());
    father->Init();

    const std::map<SkinType, std::string> defaults = {{SkinType::Shirt, "father_shirt_basic"},
                                                      {SkinType::Trouser, "father_trousers"},
                                                      {SkinType::Hair, "father_hair_short"}};
    EXPECT_EQ(Saved(CharacterId::Father), defaults);
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadShirt"));
    EXPECT_EQ(Wears(father, "Hips/Pelvis"), Material("dadTrousers"));
    EXPECT_TRUE(Shows(father, std::string(kHead) + "HairShort"));
    EXPECT_FALSE(Shows(father, std::string(kHead) + "HairTuft"));
    EXPECT_FALSE(Shows(father, std::string(kHead) + "HairLong"));
    EXPECT_EQ(father->WornSkin(SkinType::Shirt), "father_shirt_basic");
    // Nobody else got a record.
    EXPECT_EQ(GameManager::Instance()->data.user.inventoryData.characterSkinDataMap.Count(), 1u);
}

TEST_F(CharacterSkinControllerTest, TheSavedOutfitIsWornAtStartAndChangedOnTheSkinChangedEvent) {
    auto& records = GameManager::Instance()->data.user.inventoryData.characterSkinDataMap;
    records[CharacterId::Father].currentSkinMap[SkinType::Shirt] = "father_suit";
    records[CharacterId::Father].currentSkinMap[SkinType::Hair] = "father_cap";
    CharacterSkinController* father = Spawn("test/Father.json");
    CharacterSkinController* sister = Spawn("test/Sister.json");
    ASSERT_NE(father, nullptr);
    ASSERT_NE(sister, nullptr);
    const engine::MaterialAsset* templateTrousers = Wears(father, "Hips/Pelvis");
    father->Init();
    sister->Init();

    // The saved pieces, not the defaults; the record is kept as it was.
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadSuit"));
    EXPECT_TRUE(Shows(father, std::string(kHead) + "HairShort"));
    EXPECT_TRUE(Shows(father, std::string(kHead) + "HairTuft"));
    // A slot the record has no piece for keeps what the figure showed.
    EXPECT_EQ(Wears(father, "Hips/Pelvis"), templateTrousers);
    EXPECT_EQ(Saved(CharacterId::Father).size(), 2u);

    // The event for the father: the shirt back to the basic one, the cap off (the short hair
    // both hairstyles show stays).
    Change(Skin("Father", "father_shirt_basic"));
    Change(Skin("Father", "father_hair_short"));
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadShirt"));
    EXPECT_TRUE(Shows(father, std::string(kHead) + "HairShort"));
    EXPECT_FALSE(Shows(father, std::string(kHead) + "HairTuft"));

    // The sister's change reaches the sister only.
    Change(Skin("Sister", "sister_school_uniform"));
    EXPECT_EQ(Wears(sister, "Hips/Spine/Torso"), Material("sisterUniform"));
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadShirt"));
    EXPECT_EQ(father->WornSkin(SkinType::Shirt), "father_shirt_basic");

    // Saved again at start: the changed outfit is what a later start wears.
    CharacterSkinController* again = Spawn("test/Father.json");
    again->Init();
    EXPECT_EQ(Wears(again, "Hips/Spine/Torso"), Material("dadShirt"));
    EXPECT_FALSE(Shows(again, std::string(kHead) + "HairTuft"));
}

TEST_F(CharacterSkinControllerTest, OnlyAnEnabledControllerHearsAndOnlyAPieceWithAnId) {
    CharacterSkinController* father = Spawn("test/Father.json");
    father->Init();

    SkinConfig blank;
    blank.characterId = CharacterId::Father;
    blank.skinType = SkinType::Hair;
    EventGlobalManager::Instance()->ChangeSkin(&blank);
    EventGlobalManager::Instance()->ChangeSkin(nullptr);
    EXPECT_TRUE(Shows(father, std::string(kHead) + "HairShort"));

    father->SetEnabled(false);
    Change(Skin("Father", "father_suit"));
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadShirt"));
    father->SetEnabled(true);
    Change(Skin("Father", "father_suit"));
    EXPECT_EQ(Wears(father, "Hips/Spine/Torso"), Material("dadSuit"));
}

TEST_F(CharacterSkinControllerTest, APieceThatMatchesNoMeshHidesEveryMeshOfItsSlot) {
    CharacterSkinController* sister = Spawn("test/Sister.json");
    sister->Init();
    ASSERT_TRUE(Shows(sister, std::string(kHead) + "HairLong"));
    ASSERT_TRUE(Shows(sister, "Hips/Skirt"));

    SkinConfig bald;
    bald.characterId = CharacterId::Sister;
    bald.skinType = SkinType::Hair;
    bald.skinId = "sister_no_such_hair";
    Change(&bald);
    EXPECT_FALSE(Shows(sister, std::string(kHead) + "HairLong"));
    EXPECT_FALSE(Shows(sister, std::string(kHead) + "HairTuft"));
    // Other slots are untouched.
    EXPECT_TRUE(Shows(sister, "Hips/Skirt"));
}

TEST(CharacterSkinControllerAloneTest, WithoutAGameManagerTheDefaultsAreWornAndNothingIsSaved) {
    engine::testing::TestWorld world;
    world.SetLayerName(7, "Interactable");  // her hand-ins
    world.content().AddFile("test/Sister.json", Dressed("Sister", "Sister"));
    auto made = world.content().LoadTemplate("test/Sister.json");
    ASSERT_TRUE(made.ok()) << made.ErrorText();
    auto* sister = engine::Instantiate(made.value)->GetComponent<CharacterSkinController>();
    ASSERT_NE(sister, nullptr);
    sister->Init();
    EXPECT_EQ(sister->WornSkin(SkinType::Hair), "sister_ponytail");
    EXPECT_FALSE(GameManager::HasInstance());
}

// Every shipped outfit: its pieces are the character's own, one default a slot, every mesh a
// part of the figure and every colour a slot of its parts; each piece the wardrobe offers
// (bracelets aside: the figures have no wrist part) has a look.
TEST_F(CharacterSkinControllerTest, TheShippedOutfitsFitTheFigureAndTheCharactersPieces) {
    auto figureTemplate = world.content().LoadTemplate("templates/characters/Figure.json");
    ASSERT_TRUE(figureTemplate.ok()) << figureTemplate.ErrorText();
    engine::GameObject* figure = engine::Instantiate(figureTemplate.value);
    auto* build = figure->GetComponent<FigureBuild>();
    ASSERT_NE(build, nullptr);

    struct Case {
        std::string who;
        CharacterId character;
    };
    for (const Case& c : {Case{"Mother", CharacterId::Mother}, Case{"Father", CharacterId::Father},
                          Case{"Sister", CharacterId::Sister}}) {
        SCOPED_TRACE(c.who);
        auto outfit =
            world.content().Load<FigureOutfitConfig>("config/skin/" + c.who + "Outfit.json");
        ASSERT_TRUE(outfit.ok()) << outfit.ErrorText();
        std::set<SkinType> defaultSlots;
        for (const auto& skin : outfit.value->defaultSkins) {
            ASSERT_TRUE(skin);
            EXPECT_EQ(skin->characterId, c.character);
            EXPECT_FALSE(skin->needUnlock) << skin->skinId;
            EXPECT_TRUE(defaultSlots.insert(skin->skinType).second) << skin->skinId;
        }
        std::set<std::string> looked;
        for (const FigureSkinLook& piece : outfit.value->skins) {
            ASSERT_TRUE(piece.skin);
            EXPECT_EQ(piece.skin->characterId, c.character) << piece.skin->skinId;
            looked.insert(piece.skin->skinId);
            for (const std::string& path : piece.meshes)
                EXPECT_NE(figure->transform()->Find(path), nullptr) << path;
            for (const auto& [slot, material] : piece.look) {
                EXPECT_TRUE(build->parts.contains(slot)) << slot;
                EXPECT_TRUE(material) << slot;
            }
        }
        auto offered =
            world.content().Load<CharacterSkinMapConfig>("config/skin/" + c.who + "SkinMap.json");
        ASSERT_TRUE(offered.ok()) << offered.ErrorText();
        for (const auto& [type, skins] : offered.value->availableSkinMap) {
            if (type == SkinType::Bracelet) continue;
            for (const auto& skin : skins)
                EXPECT_TRUE(looked.contains(skin->skinId)) << skin->skinId;
        }
    }
}

}  // namespace
}  // namespace game

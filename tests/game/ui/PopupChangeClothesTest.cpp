// The wardrobe popup on its shipped templates with the shipped outfits: the slots a character
// has pieces for, the lowest one opened, a choice worn and saved at once, locked pieces (an ad
// unlocks the ones that say so, with the character's placement), the confirm pointer once ever,
// and the two ways out: both run the caller's callback once, confirming marks the character's
// step, and only the mother's stream keeps the heads-up display hidden.
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickButton.h"
#include "game/config/skin/CharacterSkinMapConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/gameplay/character_preview/CharacterPreviewController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIIndicatorBasic.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/change_clothes/ChangeClothesFilterData.h"
#include "game/ui/popups/change_clothes/ChangeClothesSelectTut.h"
#include "game/ui/popups/change_clothes/ClothesItemUI.h"
#include "game/ui/popups/change_clothes/ClothesListUI.h"
#include "game/ui/popups/change_clothes/ClothesTabButton.h"
#include "game/ui/widgets/Tabs.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

// Plays the wardrobe from opening to closing: taps go in by scene path, and results are read from
// the cells, the tabs, the user data and the recorded events. SetUp registers the loaded template
// as a panel, gives it the fixture's own quest steps and sets up a stand-alone play screen as the
// display to hide. Open calls the static Show with a callback that counts closings. Choosing an
// unlocked piece changes the inventory data and raises onChangeSkin; a locked one has to pass
// through an ad first. A closed popup animates out, so the tests step 30 frames before opening it
// again.
constexpr const char* kPopupPath = "ui/popup/ChangeClothes.json";
// Ends in a slash so that a button's path can be appended, as in "Tabs/Hair" or "Lists/Shirt/" and
// a skin's id.
constexpr const char* kBox = "UI/LayerPopup/PopupChangeClothes/Box/";

class PopupChangeClothesTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        // This is the template's own component, not a shown popup. Whatever a test changes on it
        // has to be changed before Open.
        auto made = world.content().LoadTemplate(kPopupPath);
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        prefab = made.value->GetComponent<PopupChangeClothes>();
        ASSERT_NE(prefab, nullptr);
        // Puts the popup among the UI config's panels, so that Show has a panel to bring up.
        ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(prefab);
        // Steps owned by the fixture stand in for those of the template, so a test can reset and
        // read their done flags without running a quest.
        prefab->motherChangeClothesStep = &motherStep;
        prefab->fatherChangeClothesStep = &fatherStep;
        prefab->babyChangeClothesStep = &babyStep;
        prefab->sisterFixHairStep = &sisterStep;

        // The play screen's display, as the popup hides and restores it.
        engine::GameObject* screen = engine::GameObject::Create("PlayScreen");
        // The play screen is set as the instance by hand, without a Show, so it needs no template
        // and just lends the popup a CanvasGroup to switch.
        hud = screen->AddComponent<engine::CanvasGroup>();
        auto* play = screen->AddComponent<PlayScreen>();
        play->canvasGroup = hud;
        PanelInstance<PlayScreen>::Set(play);

        // A null skin is kept as an empty id, so an unexpected event still shows up in the
        // comparison.
        events->onChangeSkin.Add(
            this, [this](SkinConfig* skin) { heard.push_back(skin ? skin->skinId : ""); });
        // A rewarded ad is ready in every test here; the one that needs an interstitial loads it
        // itself.
        RewardedLoaded(true);
    }

    // gtest's ASSERT macros can't be used in a function that returns a value, so a failed opening
    // is reported here and comes back as null.
    PopupChangeClothes* Open(CharacterId character, const ChangeClothesFilterData* filter = nullptr,
                             bool preview = false) {
        PopupChangeClothes::Show([this] { ++closed; }, character, filter, preview);
        PopupChangeClothes* popup = PopupChangeClothes::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // One entry per tab button, in the order shirt, trousers, hair, shoes, bracelets; the tests'
    // index 2 for hair relies on it.
    static std::vector<bool> EnabledTabs(PopupChangeClothes* popup) {
        std::vector<bool> on;
        for (const auto& button : popup->tabs->Buttons())
            on.push_back(button->gameObject()->activeSelf());
        return on;
    }
    // Follows the same order as EnabledTabs, but reads the page behind each button. One true entry
    // means that one page is open.
    static std::vector<bool> ShownPages(PopupChangeClothes* popup) {
        std::vector<bool> on;
        for (const auto& button : popup->tabs->Buttons())
            on.push_back(button->content->gameObject()->activeSelf());
        return on;
    }
    // Null when the popup has no list for that type; the callers here use the result without
    // checking.
    static ClothesListUI* Page(PopupChangeClothes* popup, SkinType type) {
        const auto* page = popup->clothesListByType.Find(type);
        return page ? page->get() : nullptr;
    }
    // A cell's object is named after its skin's id, which is also what lets a test tap a piece by
    // path.
    static std::vector<std::string> CellNames(ClothesListUI* page) {
        std::vector<std::string> names;
        for (ClothesItemUI* cell : page->Cells())
            names.push_back(cell->gameObject()->name());
        return names;
    }
    static std::vector<bool> InUse(ClothesListUI* page) {
        std::vector<bool> worn;
        for (ClothesItemUI* cell : page->Cells())
            worn.push_back(cell->inUse->activeSelf());
        return worn;
    }
    // Stays empty when the lookup finds nothing, so "" means that nothing is worn in that slot.
    std::string Worn(CharacterId character, SkinType type) {
        std::string id;
        gm->data.user.inventoryData.TryGetCurrentSkinOfCharacter(character, type, id);
        return id;
    }
    // The subscript alone creates the character's record if there is none. The tests that wear a
    // piece call this before opening the popup.
    void GiveRecord(CharacterId character) {
        gm->data.user.inventoryData.characterSkinDataMap[character];
    }
    // Reads interactable and not alpha, since interactable switches at once while alpha takes time
    // to fade.
    bool HudShown() const { return hud->interactable(); }

    PopupChangeClothes* prefab = nullptr;
    QuestStepConfig motherStep, fatherStep, babyStep, sisterStep;
    engine::CanvasGroup* hud = nullptr;
    std::vector<std::string> heard;
    int closed = 0;
};

TEST_F(PopupChangeClothesTest, TheFatherIsOfferedHisSlotsOnTheLowestTab) {
    PopupChangeClothes* popup = Open(CharacterId::Father);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Character(), CharacterId::Father);
    // Shirt, trousers and hair; he has no shoes or bracelets to choose.
    EXPECT_EQ(EnabledTabs(popup), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(ShownPages(popup), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(CellNames(Page(popup, SkinType::Shirt)),
              (std::vector<std::string>{"father_shirt_basic", "father_suit"}));
    EXPECT_EQ(CellNames(Page(popup, SkinType::Hair)),
              (std::vector<std::string>{"father_hair_short", "father_cap"}));
    // Opening hides the display and holds back break ads at once, with no frame in between.
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(breaks->IsBreakAdAvailable());
    // Open leaves `preview` false unless told otherwise, so the preview corner stays off.
    EXPECT_FALSE(popup->previewArea->activeSelf());

    // The tabs switch the pages.
    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "Tabs/Hair"));
    EXPECT_EQ(ShownPages(popup), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(PopupChangeClothesTest, OnlyHairAndShoesOpenOnTheHairTabAndAFilterNarrowsTheSlots) {
    // Shoes are listed before hair on purpose: the hair tab must still open first, which shows
    // that the tabs' order decides and not the file's.
    world.content().AddFile("test/Odd.json", R"({"type": "CharacterSkinMapConfig",
        "availableSkinMap": {
          "Shoes": [{"asset": "config/skin/MotherSkins.json#mother_sneakers"}],
          "Hair": [{"asset": "config/skin/MotherSkins.json#mother_hair_bun"}]}})");
    prefab->skinsByCharacter[CharacterId::Mother] =
        engine::Assets::Load<CharacterSkinMapConfig>("test/Odd.json");
    PopupChangeClothes* popup = Open(CharacterId::Mother);
    EXPECT_EQ(EnabledTabs(popup), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(ShownPages(popup), (std::vector<bool>{false, false, true, false, false}));
    popup->Close();
    world.StepFrames(30);

    // Passed by pointer, so it is a named local that lives until the test ends.
    ChangeClothesFilterData shoesOnly{{SkinType::Shoes}};
    popup = Open(CharacterId::Mother, &shoesOnly);
    // The filter can only take slots away: of hair and shoes it leaves shoes, and the popup opens
    // on that tab instead of hair.
    EXPECT_EQ(EnabledTabs(popup), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(ShownPages(popup), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(PopupChangeClothesTest, AChoiceIsWornSavedAndAnnouncedAndTheConfirmPointerShowsOnceEver) {
    GiveRecord(CharacterId::Sister);
    // Unlocked before Open, so the cells are built with the piece already free.
    gm->data.user.inventoryData.UnlockSkin("sister_school_uniform");
    PopupChangeClothes* popup = Open(CharacterId::Sister);
    ClothesListUI* shirts = Page(popup, SkinType::Shirt);
    // The record is new and empty, so no cell is marked as worn.
    EXPECT_EQ(InUse(shirts), (std::vector<bool>{false, false}));
    // Unlocked already: no lock, no badge.
    EXPECT_FALSE(shirts->Cells()[1]->NeedUnlock());
    EXPECT_FALSE(shirts->Cells()[1]->lockIcon->activeSelf());

    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "Lists/Shirt/sister_school_uniform"));
    // Wearing, announcing and marking all happen within the tap, before any confirm.
    EXPECT_EQ(Worn(CharacterId::Sister, SkinType::Shirt), "sister_school_uniform");
    EXPECT_EQ(heard, std::vector<std::string>{"sister_school_uniform"});
    EXPECT_EQ(InUse(shirts), (std::vector<bool>{false, true}));
    EXPECT_TRUE(popup->indicator->isShown());
    // The key goes into the user data when the pointer first shows, and that is what keeps it away
    // on the second opening.
    EXPECT_EQ(gm->data.user.tutDoneKeys, std::vector<std::string>{"ConfirmClothes"});

    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "Lists/Shirt/sister_tshirt"));
    // A slot holds one piece, so choosing the T-shirt takes the mark off the uniform.
    EXPECT_EQ(InUse(shirts), (std::vector<bool>{true, false}));
    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "ConfirmButton"));
    EXPECT_FALSE(popup->indicator->isShown());
    world.StepFrames(30);

    // Opened again, the worn piece is marked and the pointer waits for nothing.
    popup = Open(CharacterId::Sister);
    EXPECT_EQ(InUse(Page(popup, SkinType::Shirt)), (std::vector<bool>{true, false}));
    // Held in a variable so that a failed tap can print its reason. The piece is already worn, and
    // choosing it again must not bring the pointer back.
    const engine::ClickResult again =
        engine::ClickButton(std::string(kBox) + "Lists/Shirt/sister_tshirt");
    ASSERT_TRUE(again) << again.error;
    EXPECT_FALSE(popup->indicator->isShown());
}

TEST_F(PopupChangeClothesTest, ALockedPieceIsUnlockedByTheCharactersAdOrNotAtAll) {
    GiveRecord(CharacterId::Father);
    GiveRecord(CharacterId::Mother);
    PopupChangeClothes* popup = Open(CharacterId::Mother);
    // at() throws if the list is too short, and the id check below ties the index to the piece the
    // test means.
    ClothesItemUI* dress = Page(popup, SkinType::Shirt)->Cells().at(1);
    ASSERT_EQ(dress->Skin()->skinId, "mother_dress_red");
    // Locked, and no ad unlocks it: a tap does nothing.
    EXPECT_TRUE(dress->lockIcon->activeSelf());
    EXPECT_FALSE(dress->ads->activeSelf());
    // Calls the cell's handler directly. No ad badge means no way to unlock, so nothing is worn,
    // announced or asked of the ads.
    dress->OnClick();
    EXPECT_EQ(Worn(CharacterId::Mother, SkinType::Shirt), "");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Shows().empty());
    popup->Close();
    world.StepFrames(30);

    popup = Open(CharacterId::Father);
    ClothesItemUI* suit = Page(popup, SkinType::Shirt)->Cells().at(1);
    ASSERT_EQ(suit->Skin()->skinId, "father_suit");
    EXPECT_TRUE(suit->lockIcon->activeSelf());
    EXPECT_TRUE(suit->ads->activeSelf());
    suit->OnClick();
    // The tap only asks for the ad, under the father's own placement; the piece is not worn until
    // the ad has been displayed.
    ASSERT_EQ(Shows(), std::vector<std::string>{"reward Reward_Husband_Clothes"});
    EXPECT_EQ(Worn(CharacterId::Father, SkinType::Shirt), "");
    Display();
    // The reward does everything in one go: unlocks the piece, wears it, announces it, and turns
    // the cell's lock and badge into the worn mark.
    EXPECT_TRUE(gm->data.user.inventoryData.IsSkinUnlocked("father_suit"));
    EXPECT_EQ(Worn(CharacterId::Father, SkinType::Shirt), "father_suit");
    EXPECT_EQ(heard, std::vector<std::string>{"father_suit"});
    EXPECT_FALSE(suit->lockIcon->activeSelf());
    EXPECT_FALSE(suit->ads->activeSelf());
    EXPECT_TRUE(suit->inUse->activeSelf());
}

TEST_F(PopupChangeClothesTest, AnAdRewardThatArrivesAfterTheCellIsGoneStillUnlocksThePiece) {
    GiveRecord(CharacterId::Sister);
    PopupChangeClothes* popup = Open(CharacterId::Sister);
    ClothesItemUI* pigtails = Page(popup, SkinType::Hair)->Cells().at(1);
    ASSERT_EQ(pigtails->Skin()->skinId, "sister_pigtails");
    pigtails->OnClick();
    ASSERT_EQ(Shows(), std::vector<std::string>{"reward Reward_Sister_Clothes"});
    // Closed and opened again meanwhile: the lists are rebuilt and the old cells are gone.
    popup->Close();
    world.StepFrames(30);
    Open(CharacterId::Sister);
    // One more frame after reopening, so the old cells are really gone when the reward arrives.
    world.StepFrames(1);
    Display();
    // The unlock goes by the skin and needs no cell, so the ad is not wasted. Wearing is left out,
    // because the cell that was tapped no longer exists.
    EXPECT_TRUE(gm->data.user.inventoryData.IsSkinUnlocked("sister_pigtails"));
    EXPECT_EQ(Worn(CharacterId::Sister, SkinType::Hair), "");
}

TEST_F(PopupChangeClothesTest, EachWayOutRunsTheCallbackOnceAndOnlyTheMothersKeepsTheHudHidden) {
    struct Case {
        CharacterId character;
        bool confirm;
        // The one step expected to be done afterwards. Null for the close button matches none of
        // the four, so all must stay undone.
        QuestStepConfig* step;
        bool hudAfter;
    };
    // Both mother rows are needed: confirming keeps the display hidden, but closing brings it
    // back, so neither the character nor the button decides alone.
    const std::vector<Case> cases = {{CharacterId::Mother, true, &motherStep, false},
                                     {CharacterId::Father, true, &fatherStep, true},
                                     {CharacterId::Sister, true, &sisterStep, true},
                                     {CharacterId::Baby, true, &babyStep, true},
                                     {CharacterId::Mother, false, nullptr, true},
                                     {CharacterId::Father, false, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.character)) +
                     (c.confirm ? " confirm" : " close"));
        // The cases share the fixture's steps, display and counter, so each starts by resetting
        // them. The mother's confirm leaves the display off, and the next case would otherwise
        // start from that.
        for (QuestStepConfig* step : {&motherStep, &fatherStep, &babyStep, &sisterStep})
            step->SetIsDone(false);
        hud->SetInteractable(true);
        closed = 0;
        Open(c.character);
        EXPECT_FALSE(HudShown());
        ASSERT_TRUE(
            engine::ClickButton(std::string(kBox) + (c.confirm ? "ConfirmButton" : "CloseButton")));
        // The callback has run and Instance() is already null while the popup is still animating
        // out.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(PopupChangeClothes::Instance(), nullptr);
        EXPECT_EQ(HudShown(), c.hudAfter);
        for (QuestStepConfig* step : {&motherStep, &fatherStep, &babyStep, &sisterStep})
            EXPECT_EQ(step->IsDone(), step == c.step);
        EXPECT_TRUE(breaks->IsBreakAdAvailable());
        // A second tap while it animates out runs nothing again.
        engine::ClickButton(std::string(kBox) + "ConfirmButton");
        EXPECT_EQ(closed, 1);
        world.StepFrames(30);
    }
}

TEST_F(PopupChangeClothesTest, ClosingAsksForTheChangeClothesInterstitial) {
    InterstitialLoaded(true);
    // A cooldown of 0 for this key, so that the time since an earlier ad can't hold the
    // interstitial back.
    ads->interCooldownOverrideMap["ChangeClothes"] = 0;
    Open(CharacterId::Father);
    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "CloseButton"));
    // The request is checked after the closing frames, not right after the tap.
    world.StepFrames(30);
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_ChangeClothes"});
}

TEST_F(PopupChangeClothesTest, ATabsNewMarkerClearsForGoodOnceOpened) {
    PopupChangeClothes* popup = Open(CharacterId::Father);
    // The popup keeps its tabs as plain buttons; the cast reaches the marker and the sizes of the
    // clothes tab.
    auto* hair = dynamic_cast<ClothesTabButton*>(popup->tabs->Buttons()[2].get());
    auto* shirt = dynamic_cast<ClothesTabButton*>(popup->tabs->Buttons()[0].get());
    ASSERT_NE(hair, nullptr);
    // The shirt tab is the one opened at the start, so it already counts as seen; hair has not
    // been opened yet.
    EXPECT_FALSE(shirt->notif->activeSelf());
    EXPECT_TRUE(hair->notif->activeSelf());
    EXPECT_FLOAT_EQ(shirt->selectRectTrans->sizeDelta().y, float(shirt->selectActiveSizeY));
    EXPECT_FLOAT_EQ(hair->selectRectTrans->sizeDelta().y, float(hair->selectInactiveSizeY));

    ASSERT_TRUE(engine::ClickButton(std::string(kBox) + "Tabs/Hair"));
    // Slightly longer than the selection tween, so the sizes and the icon are at their end values.
    // The shirt tab's icon must be back at scale 1 by then too.
    world.Advance(ClothesTabButton::kSelectTime + 0.05f);
    EXPECT_FLOAT_EQ(hair->selectRectTrans->sizeDelta().y, float(hair->selectActiveSizeY));
    EXPECT_NEAR(hair->iconRt->anchoredPosition().y, ClothesTabButton::kIconLift, 1e-3f);
    EXPECT_NEAR(hair->iconRt->transform()->localScale().x, ClothesTabButton::kIconScale, 1e-3f);
    EXPECT_FLOAT_EQ(shirt->iconRt->transform()->localScale().x, 1);
    // Kept in the user data and not only on the button, so it outlasts the popup.
    EXPECT_TRUE(*gm->data.user.skinTabViewMap.Find(SkinType::Hair));
    popup->Close();
    world.StepFrames(30);

    popup = Open(CharacterId::Father);
    // `hair` was taken at the first opening, so this check relies on the tab buttons being kept
    // when the popup is shown again.
    EXPECT_FALSE(hair->notif->activeSelf());
    // A tab that was never opened has an entry too, holding false.
    EXPECT_FALSE(*gm->data.user.skinTabViewMap.Find(SkinType::Trouser));
}

TEST_F(PopupChangeClothesTest, ThePreviewAndTheSelectTutorialFollowTheirSwitches) {
    engine::GameObject* corner = engine::GameObject::Create("Preview");
    auto* preview = corner->AddComponent<CharacterPreviewController>();
    preview->previewCamera = engine::GameObject::Create("PreviewCam");
    preview->previewCharacter = engine::GameObject::Create("PreviewBaby");
    // Both start switched off, so finding them active later can only be the popup's doing.
    preview->previewCamera->SetActive(false);
    preview->previewCharacter->SetActive(false);

    // The tutorial points at the suggested piece's cell, the first time only.
    PopupChangeClothes* popup = Open(CharacterId::Baby, nullptr, true);
    EXPECT_TRUE(popup->previewArea->activeSelf());
    EXPECT_TRUE(preview->previewCamera->activeSelf());
    EXPECT_TRUE(preview->previewCharacter->activeSelf());
    ClothesListUI* shirts = Page(popup, SkinType::Shirt);
    // The tutorial is built by hand and wired to the live shirt list, with the second cell's skin
    // as the suggested piece.
    engine::GameObject* holder = engine::GameObject::Create("Tut");
    auto* tut = holder->AddComponent<ChangeClothesSelectTut>();
    tut->clothesList = shirts;
    tut->tutKey = "SelectClothes";
    tut->skinOnTut = shirts->Cells().at(1)->Skin();
    tut->CheckTut();
    EXPECT_TRUE(shirts->Cells().at(1)->indicator->isShown());
    EXPECT_FALSE(shirts->Cells().at(0)->indicator->isShown());
    // Hidden by hand first, so that the second CheckTut would be noticed if it showed the pointer
    // again.
    shirts->Cells().at(1)->indicator->HideIndicator();
    tut->CheckTut();
    EXPECT_FALSE(shirts->Cells().at(1)->indicator->isShown());

    // The preview's camera and character go off in the Close call itself, without waiting for the
    // animation.
    popup->Close();
    EXPECT_FALSE(preview->previewCamera->activeSelf());
    EXPECT_FALSE(preview->previewCharacter->activeSelf());
}

}  // namespace
}  // namespace game

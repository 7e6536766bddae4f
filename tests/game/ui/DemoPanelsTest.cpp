// The framework demo on its shipped templates: the tabs of the demo shop rebuild their items on
// every selection and bring them in at their own pace; the scene's chooser lists the demo panels
// by class name and opens the one chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/demo/DemoPanels.h"
#include "game/ui/demo/DemoShopScreen.h"
#include "game/ui/demo/DemoTabButton.h"
#include "game/ui/demo/DemoTabContent.h"
#include "game/ui/demo/UISceneController.h"
#include "game/ui/widgets/LMButton.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

class DemoPanelsTest : public testing::BreakAdsFixture {
protected:
    // Loads the shipped templates and adds their panels to the UI config, so that the demo panels
    // can be shown by the tests. A template that fails to load ends SetUp there, with its path in
    // the message.
    void SetUp() override {
        BreakAdsFixture::SetUp();
        // The chooser test expects its labels in this same order and picks index 2, the side
        // popup, so a change here has to be made there too.
        for (const char* path : {"ui/demo/DemoPopup.json", "ui/demo/DemoBottomPopup.json",
                                 "ui/demo/DemoSidePopup.json", "ui/demo/DemoShop.json"}) {
            auto made = world.content().LoadTemplate(path);
            ASSERT_TRUE(made.ok()) << path << ": " << made.ErrorText();
            ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
                made.value->GetComponent<UIPanel>());
        }
    }
    // The tab index is not checked; the shop has three tabs, so 0 to 2 are valid.
    DemoTabContent* Content(DemoShopScreen* shop, int tab) {
        return shop->tabButtons[tab]->content.get();
    }
    // Counts the items that exist and are active. Items are created before they are brought in, so
    // this can be lower than items.size(): the second tab starts with 9 items and 1 shown.
    static int Shown(DemoTabContent* content) {
        int shown = 0;
        for (const auto& item : content->items)
            shown += item && item->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // Advances in steps of 0.01 seconds, fine enough to catch the delays between items, which are
    // a fraction of a second.
    void Run(float seconds) { world.Advance(seconds, 1.0f / 100); }
};

TEST_F(DemoPanelsTest, TheShopOpensOnItsFirstTabWithAllItsItemsAtOnce) {
    DemoShopScreen::Show();
    DemoShopScreen* shop = DemoShopScreen::Instance();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tabButtons.size(), 3u);
    DemoTabContent* first = Content(shop, 0);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(Content(shop, 1)->gameObject()->activeSelf());
    EXPECT_EQ(first->items.size(), 6u);
    EXPECT_EQ(Shown(first), 6);
    // The button of the selected tab is switched off while the others stay clickable.
    EXPECT_FALSE(shop->tabButtons[0]->GetComponent<LMButton>()->interactable());
    EXPECT_TRUE(shop->tabButtons[1]->GetComponent<LMButton>()->interactable());
}

TEST_F(DemoPanelsTest, TheOtherTabsBringTheirItemsInOneByOneAndRowByRow) {
    DemoShopScreen::Show();
    DemoShopScreen* shop = DemoShopScreen::Instance();
    ASSERT_NE(shop, nullptr);
    shop->SelectTabs(1);
    DemoTabContent* second = Content(shop, 1);
    EXPECT_FALSE(Content(shop, 0)->gameObject()->activeSelf());
    EXPECT_EQ(second->items.size(), 9u);
    EXPECT_EQ(Shown(second), 1);
    // One item shows at once and two more have followed by 0.25 seconds, which fits a pace of
    // about 0.1 seconds per item. One more second is ample for the remaining six.
    Run(0.25f);
    EXPECT_EQ(Shown(second), 3);
    Run(1);
    EXPECT_EQ(Shown(second), 9);

    shop->SelectTabs(2);
    DemoTabContent* third = Content(shop, 2);
    EXPECT_EQ(third->items.size(), 12u);
    // This tab goes by rows of three: one row at once, a second by 0.2 seconds, and the whole 12,
    // four rows, by 0.5.
    EXPECT_EQ(Shown(third), 3);
    Run(0.2f);
    EXPECT_EQ(Shown(third), 6);
    Run(0.3f);
    EXPECT_EQ(Shown(third), 12);
}

TEST_F(DemoPanelsTest, SelectingATabAgainRebuildsItsItems) {
    DemoShopScreen::Show();
    DemoShopScreen* shop = DemoShopScreen::Instance();
    ASSERT_NE(shop, nullptr);
    DemoTabContent* first = Content(shop, 0);
    // A Ref turns false when its object is destroyed, so this one tells whether the old item is
    // really gone and not merely hidden.
    const engine::Ref<LMButton> before = first->items[0];
    shop->SelectTabs(0);
    // The short run gives the old items time to go. If they stayed beside the new ones, the
    // content would have 12 children instead of 6.
    Run(0.05f);
    EXPECT_FALSE(before);
    EXPECT_EQ(first->items.size(), 6u);
    EXPECT_EQ(first->content->childCount(), 6);
}

TEST_F(DemoPanelsTest, TheChooserListsTheDemoPanelsAndOpensTheChosenOne) {
    auto made = world.content().LoadTemplate("ui/demo/DemoController.json");
    ASSERT_TRUE(made.ok()) << made.ErrorText();
    engine::GameObject* go = engine::Instantiate(made.value);
    auto* chooser = go->GetComponent<UISceneController>();
    ASSERT_NE(chooser, nullptr);
    Frame();
    EXPECT_EQ(chooser->ChosenIndex(), 0);
    chooser->SetDropDownOptions();
    std::vector<std::string> labels;
    for (const auto& option : chooser->dropdown->options())
        labels.push_back(option.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"DemoPopup", "DemoBottomPopup", "DemoSidePopup",
                                                "DemoShopScreen"}));
    chooser->ShowPanel();
    EXPECT_NE(DemoPopup::Instance(), nullptr);
    chooser->dropdown->SetValue(2);
    // The new value is passed on by an explicit UpdateDropdown before ShowPanel, so the test does
    // not depend on the dropdown making that call. Index 2, counted from 0, is DemoSidePopup.
    chooser->UpdateDropdown();
    chooser->ShowPanel();
    EXPECT_NE(DemoSidePopup::Instance(), nullptr);
}

}  // namespace
}  // namespace game

// The choose-role popup on its shipped template: a cell per authored role with its ad mark; a
// choice closes it with the coming-soon notice, the refuse button just closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/PopupNotification.h"
#include "game/ui/popups/choose_role/PopupChooseRole.h"
#include "game/ui/popups/choose_role/RoleItemUI.h"
#include "game/ui/widgets/LMButton.h"
#include "tests/game/ui/RewardPopupsFixture.h"

namespace game {
namespace {

// Opens the choose-role popup and follows it from its cells to the two ways out, a choice or a
// refusal. Both ways leave no popup instance, so the tests tell them apart by whether a
// notification panel is showing. The reward fixture it builds on supplies the world and the
// frames.
class PopupChooseRoleTest : public testing::RewardPopupsFixture {
protected:
    PopupChooseRole* Open() {
        PopupChooseRole::Show();
        PopupChooseRole* popup = PopupChooseRole::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Searches both the popups and the notifications on show, so the result does not depend on
    // which of the two lists holds the notice.
    static bool NoticeShown() {
        GUIManager* gui = GUIManager::Instance();
        for (const auto& shown : {gui->showingPopups(), gui->showingNotifications()})
            for (UIPanel* p : shown)
                if (p->GetId() == UiPanelType::PopupNotification) return true;
        return false;
    }
};

TEST_F(PopupChooseRoleTest, EachRoleHasACellWithItsAdMark) {
    PopupChooseRole* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> characters;
    std::vector<bool> ads;
    for (RoleItemUI* item : popup->Items()) {
        characters.push_back(item->Character());
        ads.push_back(item->adsButton->activeSelf());
    }
    // Compares order as well as content; the ad flags below pair up with these names by position.
    EXPECT_EQ(characters, (std::vector<std::string>{"Mother", "Father", "Sister"}));
    EXPECT_EQ(ads, (std::vector<bool>{false, true, true}));

    // Opened again, the cells are made afresh, not added to.
    popup->Close();
    // A frame passes between closing and opening again, and another after it, so the count is
    // taken once both have settled.
    Frame();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_EQ(popup->Items().size(), 3u);
}

TEST_F(PopupChooseRoleTest, AChoiceClosesItWithTheComingSoonNotice) {
    PopupChooseRole* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Father is a role with an ad mark, yet the notice is expected straight from the tap, with no
    // ad played.
    RoleItemUI* father = popup->Items()[1];
    father->GetComponent<LMButton>()->onClick().Invoke();
    EXPECT_EQ(PopupChooseRole::Instance(), nullptr);
    EXPECT_TRUE(NoticeShown());
}

TEST_F(PopupChooseRoleTest, RefusingJustClosesIt) {
    PopupChooseRole* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Refuse();
    EXPECT_EQ(PopupChooseRole::Instance(), nullptr);
    EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace game

/*
 * Follows a tablet from locked to taken, through the short delay in which it is held and break ads
 * are paused, to one of three ends: the teaching popup opens, the popup has no template, or the
 * tablet is destroyed during the delay. The tests build the UI before the tablet. Those that take
 * it then move simulated time around the end of the delay and read the hand, the display, the ads
 * and the popups.
 */
#include "game/gameplay/interact/interact_items/misc/QuestionTablet.h"

#include <gtest/gtest.h>

#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"
#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {

namespace {

using engine::Vector3;
using props_testing::Panels;
using props_testing::QuestPropsFixture;

class QuestionTabletTest : public QuestPropsFixture {
protected:
    void SetUp() override {
        QuestPropsFixture::SetUp();
        breakAds = MakeBreakAds();
        ASSERT_NE(breakAds, nullptr);
    }

    bool TeachingShows() {
        for (UIPanel* popup : GUIManager::Instance()->showingPopups())
            if (popup->GetId() == UiPanelType::PopupTeaching) return true;
        return false;
    }
    // Taken the way the player takes it: the interaction, then the pick animation's event.
    void Take(QuestionTablet* tablet) {
        // A failed ASSERT returns from Take alone, so the calling test would still run on with the
        // tablet not taken.
        ASSERT_TRUE(tablet->CanInteract(data));
        tablet->Interact(data);
        PickEvent();
    }

    BreakAdsController* breakAds = nullptr;
};

TEST_F(QuestionTabletTest, ItIsLockedUntilItsQuestStartsAndNeverThrown) {
    MakeUi({.teaching = true});
    QuestionTablet* tablet = MakeTablet();
    EXPECT_FALSE(tablet->IsCanThrow());
    EXPECT_FALSE(tablet->CanInteract(data));
    tablet->OnQuestStart();
    EXPECT_TRUE(tablet->CanInteract(data));
    // Something that cannot be put down in her hands still keeps it out of reach.
    auto* heavy = MakeItem<interact_testing::HeavyPickable>("Heavy", {1, 0.1f, 0});
    interact->ForceHoldItem(heavy, true);
    // The tablet is already unlocked here, so only the full hand can be what refuses it.
    EXPECT_FALSE(tablet->CanInteract(data));
}

TEST_F(QuestionTabletTest, TakingItPausesBreakAdsForASecondThenOpensTheTeaching) {
    MakeUi({.teaching = true});
    QuestionTablet* tablet = MakeTablet();
    tablet->OnQuestStart();
    world.Advance(0.3f);
    Take(tablet);
    EXPECT_EQ(data->CarryingItem(), tablet);
    EXPECT_TRUE(Step("pickTablet")->IsDone());
    EXPECT_FALSE(breakAds->IsBreakAdAvailable());
    EXPECT_TRUE(tablet->IsOpening());
    EXPECT_FALSE(tablet->CanInteract(data));
    world.Advance(0.3f);
    EXPECT_TRUE(HudHidden());

    // 0.3 s have gone since the pick, so this stops 0.2 s short of the opening delay; the next 0.3
    // s step ends 0.1 s past it.
    world.Advance(QuestionTablet::kOpenDelay - 0.5f);
    EXPECT_FALSE(TeachingShows());
    world.Advance(0.3f);
    EXPECT_TRUE(TeachingShows());
    EXPECT_TRUE(breakAds->IsBreakAdAvailable());
    EXPECT_FALSE(tablet->CanCheckExercise());
    // The popup owns the display and the tablet until it closes.
    EXPECT_TRUE(HudHidden());
    EXPECT_EQ(data->CarryingItem(), tablet);

    // Used once per start.
    interact->ForceReleaseOnHandItem(false);
    // The hand is empty again and the tablet still exists, so the refusal comes from the spent
    // start.
    EXPECT_FALSE(tablet->CanInteract(data));
    tablet->OnQuestStart();
    EXPECT_TRUE(tablet->CanInteract(data));
}

TEST_F(QuestionTabletTest, WithoutTheTeachingPopupTheDisplayAndTheTabletComeBack) {
    MakeUi({});  // no teaching template
    QuestionTablet* tablet = MakeTablet({0.4f, 0.8f, 1});
    engine::Transform* home = tablet->AutoComeBackRoot()->Root();
    tablet->OnQuestStart();
    Take(tablet);
    // With no popup to hand over to, the end of the delay has to undo the pick itself.
    world.Advance(QuestionTablet::kOpenDelay + 0.1f);
    EXPECT_TRUE(breakAds->IsBreakAdAvailable());
    EXPECT_FALSE(tablet->IsOpening());
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(tablet->IsInHand());
    EXPECT_EQ(tablet->transform()->parent(), home);
    world.Advance(0.3f);
    EXPECT_TRUE(HudShown());
    // It rests at home rather than falling from there.
    const Vector3 rest = tablet->transform()->position();
    world.Advance(1);
    EXPECT_LT(engine::VectorMath::Distance(tablet->transform()->position(), rest), 1e-3f);
}

TEST_F(QuestionTabletTest, ATabletGoneDuringItsSecondLeavesNoPauseBehind) {
    MakeUi({.teaching = true});
    QuestionTablet* tablet = MakeTablet();
    tablet->OnQuestStart();
    Take(tablet);
    // True destroys the tablet, completed by the next Frame, so the pointer must not be used after
    // this.
    interact->ForceReleaseOnHandItem(true);
    Frame();
    // The extra 0.3 s leaves the display time to fade back in.
    world.Advance(QuestionTablet::kOpenDelay + 0.3f);
    EXPECT_TRUE(breakAds->IsBreakAdAvailable());
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(TeachingShows());
}

}  // namespace
}  // namespace game

// The shipped phone: picking it up marks its step and opens the shop, closing the shop puts it
// back home with the hands empty; the phone button opens the shop while it is held, and
// closing that shop leaves it in the hand.
#include <gtest/gtest.h>

#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/shopping/SmartPhone.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

class SmartPhoneTest : public ShoppingFixture {
protected:
    void SetUp() override {
        ShoppingFixture::SetUp();
        GameObject* spot = Place("templates/shopping/SmartPhone.json", {0.2f, 0.9f, 1});
        ASSERT_NE(spot, nullptr);
        phone = spot->GetComponentInChildren<SmartPhone>();
        ASSERT_NE(phone, nullptr);
        pickPhone = Step("pickPhone");
        phone->pickUpPhoneStep = pickPhone;
        Frame();
        home = phone->autoComeBackRoot->Root();
        ASSERT_NE(home, nullptr);
    }

    SmartPhone* phone = nullptr;
    QuestStepConfig* pickPhone = nullptr;
    engine::Transform* home = nullptr;
};

TEST_F(SmartPhoneTest, PickingItUpOpensTheShopAndClosingPutsItBackHome) {
    EXPECT_EQ(phone->transform()->parent(), home);
    EXPECT_EQ(FocusOn(phone->transform()->position()), phone);
    interact->ForceHoldItem(phone, true);
    EXPECT_TRUE(pickPhone->IsDone());
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    EXPECT_EQ(phone->transform()->parent(), rightHand);

    PopupOnlineShopping::Instance()->Close();
    EXPECT_EQ(PopupOnlineShopping::Instance(), nullptr);
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(phone->IsInHand());
    EXPECT_EQ(phone->transform()->parent(), home);
    EXPECT_FALSE(pickPhone->IsDone());
    // It rests there instead of falling.
    const Vector3 rest = phone->transform()->position();
    world.Advance(1);
    EXPECT_LT(engine::VectorMath::Distance(phone->transform()->position(), rest), 1e-3f);
}

TEST_F(SmartPhoneTest, ThePhoneButtonOpensTheShopAndItsClosingLeavesThePhoneInTheHand) {
    data->SetCarryingItem(phone, true);
    ASSERT_EQ(data->CarryingItem(), phone);
    interact->TryUseSecondary();
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    EXPECT_EQ(controlActions, 1);
    PopupOnlineShopping::Instance()->Close();
    Frame(2);
    EXPECT_EQ(data->CarryingItem(), phone);
}

TEST_F(SmartPhoneTest, TheShopOpenedWithoutThePhoneLeavesThePhoneAtHome) {
    interact->TryUsePhone();
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    PopupOnlineShopping::Instance()->Close();
    Frame(2);
    EXPECT_EQ(phone->transform()->parent(), home);
}

}  // namespace
}  // namespace game

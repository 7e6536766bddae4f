// The chest room on its shipped template: it opens only with three keys, hides one gift among
// eight coin chests, spends a key a chest, peeks once the keys run out, and gets three keys
// again only for a rewarded ad, saved at once. The heads-up key strip counts collected keys and
// opens the room with the third.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UiConfig.h"
#include "game/ui/hud/KeyStatus.h"
#include "game/ui/popups/chest_room/ChestItem.h"
#include "game/ui/popups/chest_room/PopupChestRoom.h"
#include "game/ui/widgets/LMButton.h"
#include "game/utils/Utils.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

// Drives the chest room and the key strip through taps, events and simulated time, and judges them
// by the user's keys and money, the ads shown and the objects left active. SetUp supplies the
// reward values and registers the room's template, Open grants the three keys, and the tests tap
// chests in the fixed order that CoinsThenGift gives. An ad's keys arrive only after GetKey,
// Display and Frame have run in that order. The key strip's suite inherits this fixture because
// its third key opens the same room.
constexpr const char* kPopupPath = "ui/popup/ChestRoom.json";
// Must hold the same eight numbers as the JSON in SetUp, one for each coin chest. The order is
// free, since both sides are sorted before they are compared.
const std::vector<int> kValues = {100, 200, 300, 500, 1000, 150, 250, 400};

class PopupChestRoomTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        // Must run first: the code below writes into the ConfigManager and its uiConfig, which
        // this fixture does not create itself.
        BreakAdsFixture::SetUp();
        // The game asset reaches the reward values through "#extra", a reference inside the same
        // file, so the two ids have to stay in step with it and with the "#game" in the load
        // below.
        world.content().AddFile("config/ChestRoomGame.json", R"({"assets": [
            {"id": "extra", "type": "ExtraFeatureConfig",
             "chestRoomCoinRewardValues": [100, 200, 300, 500, 1000, 150, 250, 400]},
            {"id": "game", "type": "GameConfig", "extraFeatureConfig": {"asset": "#extra"}}]})");
        ConfigManager::Instance()->gameCfg =
            engine::Assets::Load<GameConfig>("config/ChestRoomGame.json#game");
        // The assert ends SetUp on a bad template, before made.value is dereferenced.
        auto made = world.content().LoadTemplate(kPopupPath);
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        // What is registered is the component on the loaded template itself, not a copy of it.
        ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
            made.value->GetComponent<PopupChestRoom>());
        // Readies one rewarded ad, enough for a test that watches a single one. A test that needs
        // another must call this again.
        RewardedLoaded(true);
    }

    int KeyCount() { return gm->data.user.KeyCount(); }
    void SetKeys(int n) { gm->data.user.SetKeyCount(n); }
    // Uses EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function that
    // returns a value. The result may therefore be null, and each test asserts on it before going
    // on.
    PopupChestRoom* Open() {
        SetKeys(3);
        EXPECT_TRUE(PopupChestRoom::Show());
        PopupChestRoom* room = PopupChestRoom::Instance();
        EXPECT_NE(room, nullptr);
        if (room) {
            EXPECT_EQ(room->chestItems.size(), 9u);
        }
        return room;
    }
    // The pointers are borrowed from the room, so they are good only as long as its chests are.
    std::vector<ChestItem*> Chests(PopupChestRoom* room) {
        std::vector<ChestItem*> chests;
        for (const auto& c : room->chestItems)
            chests.push_back(c.get());
        return chests;
    }
    // The chests in the order: coin chests first, the gift last.
    std::vector<ChestItem*> CoinsThenGift(PopupChestRoom* room) {
        std::vector<ChestItem*> chests = Chests(room);
        // With one gift among nine chests this puts coins at 0 to 7 and the gift at 8, which the
        // tests rely on when they index. Being stable, it keeps the coin chests in the room's own
        // order.
        std::stable_partition(chests.begin(), chests.end(),
                              [](ChestItem* c) { return c->rewardType() == RewardType::Coin; });
        return chests;
    }
    // Looks only at the art that matches the chest's reward type; it does not check that the other
    // art is hidden.
    static bool ShowsReward(ChestItem* chest) {
        engine::GameObject* art = chest->rewardType() == RewardType::Coin
                                      ? chest->coin.get()
                                      : chest->giftIcon->gameObject();
        return art->activeSelf();
    }
    // The full untouched state: tappable, opaque and with neither reward showing. A chest that has
    // peeked must meet all of it again once new keys arrive.
    static bool Closed(ChestItem* chest) {
        return !chest->Claimed() && chest->chestButton->gameObject()->activeSelf() &&
               chest->chestButton->interactable() && chest->canvasGroup->alpha() == 1 &&
               !chest->coin->activeSelf() && !chest->giftIcon->gameObject()->activeSelf();
    }
    // An opened chest shows its reward too, so the unclaimed check is what tells the two apart.
    // Comparing alpha with == is sound here because 0.5 has an exact float value.
    static bool Peeking(ChestItem* chest) {
        return !chest->Claimed() && !chest->chestButton->interactable() &&
               chest->canvasGroup->alpha() == 0.5f && ShowsReward(chest);
    }
    // One flag per key icon in the room's order, so two keys left read as true, true, false.
    std::vector<bool> KeysShown(PopupChestRoom* room) {
        std::vector<bool> shown;
        for (const auto& key : room->keys)
            shown.push_back(key->activeSelf());
        return shown;
    }
    bool GetKeyShown(PopupChestRoom* room) {
        return room->getKeyButton->gameObject()->activeSelf();
    }
    // Taps the chest's button as the player does.
    void Tap(ChestItem* chest) { chest->chestButton->onClick().Invoke(); }
};

TEST_F(PopupChestRoomTest, WithFewerThanThreeKeysTheRoomDoesNotOpen) {
    // Two is the highest count that must still be refused.
    SetKeys(2);
    EXPECT_FALSE(PopupChestRoom::Show());
    EXPECT_EQ(PopupChestRoom::Instance(), nullptr);
    EXPECT_FALSE(Showing(UiPanelType::PopupChestRoom));
}

TEST_F(PopupChestRoomTest, ItOpensWithOneGiftAndEightCoinChestsOfTheConfiguredValues) {
    PopupChestRoom* room = Open();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(Showing(UiPanelType::PopupChestRoom));
    std::vector<int> values;
    int gifts = 0;
    for (ChestItem* chest : Chests(room)) {
        EXPECT_TRUE(Closed(chest));
        if (chest->rewardType() == RewardType::Gift) {
            ++gifts;
        } else {
            values.push_back(chest->Value());
            EXPECT_EQ(chest->coinValue->text(), Utils::ToFormatString(chest->Value()));
        }
    }
    EXPECT_EQ(gifts, 1);
    std::sort(values.begin(), values.end());
    std::vector<int> expected = kValues;
    std::sort(expected.begin(), expected.end());
    // Equal sorted lists mean that each configured value is used exactly once; a repeated or
    // dropped value would fail here even if the count were still eight.
    EXPECT_EQ(values, expected);
    EXPECT_EQ(KeysShown(room), std::vector<bool>(3, true));
    EXPECT_FALSE(GetKeyShown(room));
    for (ChestItem* chest : Chests(room))
        if (chest->Value() == 1000) {
            // The check above formats its expectation with ToFormatString itself, so only this
            // literal pins down the thousands separator.
            EXPECT_EQ(chest->coinValue->text(), "1,000");
        }
}

TEST_F(PopupChestRoomTest, EachChestCostsAKeyAndTheThirdLeavesTheRestPeeking) {
    PopupChestRoom* room = Open();
    ASSERT_NE(room, nullptr);
    // Read after the room has opened, so the sums below measure the chests alone.
    const int money = gm->data.user.money;
    std::vector<ChestItem*> order = CoinsThenGift(room);
    Tap(order[0]);
    EXPECT_TRUE(order[0]->Claimed());
    EXPECT_FALSE(order[0]->chestButton->gameObject()->activeSelf());
    EXPECT_TRUE(order[0]->coin->activeSelf());
    EXPECT_EQ(KeyCount(), 2);
    EXPECT_EQ(gm->data.user.money, money + order[0]->Value());
    // The extra parentheses keep the commas of the braced list from splitting it into several
    // macro arguments.
    EXPECT_EQ(KeysShown(room), (std::vector<bool>{true, true, false}));
    // Tapped again, an open chest gives nothing more.
    order[0]->Claim();
    // Claim is called directly above because the chest's button object is already inactive; the
    // refusal has to come from the chest itself.
    EXPECT_EQ(KeyCount(), 2);

    // The gift costs a key and credits no money.
    Tap(order[8]);
    EXPECT_EQ(KeyCount(), 1);
    EXPECT_EQ(gm->data.user.money, money + order[0]->Value());
    EXPECT_TRUE(order[8]->giftIcon->gameObject()->activeSelf());

    Tap(order[1]);
    EXPECT_EQ(KeyCount(), 0);
    EXPECT_EQ(gm->data.user.money, money + order[0]->Value() + order[1]->Value());
    // At zero keys the whole key row gives way to the get-key button, so the two are never
    // expected together.
    EXPECT_FALSE(room->keyContainer->activeSelf());
    EXPECT_TRUE(GetKeyShown(room));
    int peeking = 0;
    for (ChestItem* chest : Chests(room))
        peeking += Peeking(chest) ? 1 : 0;
    // Nine chests less the three claimed leaves six, and all of them must peek.
    EXPECT_EQ(peeking, 6);
}

TEST_F(PopupChestRoomTest, GetKeyCostsARewardedAdAndItsKeysAreSavedAtOnce) {
    PopupChestRoom* room = Open();
    ASSERT_NE(room, nullptr);
    std::vector<ChestItem*> order = CoinsThenGift(room);
    for (int i = 0; i < 3; ++i)
        Tap(order[i]);
    ASSERT_EQ(KeyCount(), 0);

    room->GetKey();
    // The log entry holds both the kind of ad and its placement name, so a change of either fails
    // here.
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_ChestRoomKeys"});
    EXPECT_EQ(KeyCount(), 0);  // nothing until the ad has paid
    Display();
    Frame();
    EXPECT_EQ(KeyCount(), 3);
    ASSERT_TRUE(Stored().has_value());
    // Reads the stored save rather than the live user data, which shows that the keys were written
    // without any further step by the player.
    EXPECT_EQ(Stored()->user.KeyCount(), 3);
    EXPECT_TRUE(room->keyContainer->activeSelf());
    EXPECT_EQ(KeysShown(room), std::vector<bool>(3, true));
    EXPECT_FALSE(GetKeyShown(room));
    int closed = 0;
    for (ChestItem* chest : Chests(room))
        closed += Closed(chest) ? 1 : 0;
    // The six that were peeking are fully closed again: a peek neither claims a chest nor leaves
    // its reward in view.
    EXPECT_EQ(closed, 6);
}

TEST_F(PopupChestRoomTest, KeysCannotBeHadForFreeOrTwiceForOneAd) {
    PopupChestRoom* room = Open();
    ASSERT_NE(room, nullptr);
    // With keys in hand the button gets none.
    room->GetKey();
    EXPECT_TRUE(Shows().empty());
    std::vector<ChestItem*> order = CoinsThenGift(room);
    for (int i = 0; i < 3; ++i)
        Tap(order[i]);

    // One ad at a time.
    room->GetKey();
    // The frame puts the second request in a later frame than the first while the ad is still
    // unfinished.
    Frame();
    room->GetKey();
    // One in total: the press with keys in hand showed nothing, and neither did the second press
    // during the ad.
    EXPECT_EQ(Shows().size(), 1u);
    EXPECT_EQ(KeyCount(), 0);

    // The reward still lands, and is kept, when the room was closed meanwhile.
    room->Close();
    // Lets the close take effect before the ad plays. From here on the room pointer must not be
    // used, so the checks go through the user data and the save.
    Frame();
    Display();
    Frame();
    EXPECT_EQ(KeyCount(), 3);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->user.KeyCount(), 3);
}

TEST_F(PopupChestRoomTest, WithEveryChestOpenThereAreNoKeysToGet) {
    PopupChestRoom* room = Open();
    ASSERT_NE(room, nullptr);
    std::vector<ChestItem*> order = CoinsThenGift(room);
    for (int round = 0; round < 3; ++round) {
        // The rounds take chests 0 to 2, 3 to 5 and 6 to 8, so the gift is the very last one
        // opened.
        for (int i = 0; i < 3; ++i)
            Tap(order[round * 3 + i]);
        // Only the first two rounds refill the keys; after the third there is no chest left to
        // spend them on.
        if (round < 2) {
            RewardedLoaded(true);
            room->GetKey();
            Display();
            Frame();
            ASSERT_EQ(KeyCount(), 3);
        }
    }
    EXPECT_EQ(KeyCount(), 0);
    EXPECT_FALSE(room->HasUnclaimedChest());
    EXPECT_FALSE(GetKeyShown(room));
    // Two ads have already been shown by now, so the check is that the number does not grow, not
    // that it is zero.
    const std::size_t shows = Shows().size();
    room->GetKey();
    EXPECT_EQ(Shows().size(), shows);
}

// The key strip on a canvas of its own.
class KeyStatusTest : public PopupChestRoomTest {
protected:
    void SetUp() override {
        // The base must come first, since it registers the room that the strip opens.
        PopupChestRoomTest::SetUp();
        auto made = world.content().LoadTemplate("ui/hud/KeyStatus.json");
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        // Unlike the room, the strip is instantiated here directly, because no panel call brings
        // it up.
        strip = engine::Instantiate(made.value)->GetComponent<KeyStatus>();
        ASSERT_NE(strip, nullptr);
        Frame();
    }
    std::vector<bool> IconsShown() {
        std::vector<bool> shown;
        for (const auto& key : strip->keys)
            shown.push_back(key->gameObject()->activeSelf());
        return shown;
    }
    KeyStatus* strip = nullptr;
};

TEST_F(KeyStatusTest, ACollectedKeyFliesInAndTheStripFadesAway) {
    EXPECT_EQ(strip->canvasGroup->alpha(), 0);
    // Taken before the event, as the flight moves the icon and must bring it back to this spot.
    const engine::Vector2 home = strip->keys[0]->anchoredPosition();
    events->OnCollectKey.Invoke({0, 1, 2});
    // The count rises at once, within the event; only the icon's flight and the fade take time.
    EXPECT_EQ(KeyCount(), 1);
    EXPECT_EQ(IconsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(strip->keys[0]->transform()->localScale(), engine::Vector3(0.0f));
    // The checks fall at 0.6, 1.6 and 3.6 seconds after the key: strip visible and icon full size,
    // icon home, strip faded out.
    world.Advance(0.6f, 1.0f / 30);
    EXPECT_EQ(strip->canvasGroup->alpha(), 1);
    EXPECT_EQ(strip->keys[0]->transform()->localScale(), engine::Vector3(1));
    world.Advance(1.0f, 1.0f / 30);
    EXPECT_EQ(strip->keys[0]->anchoredPosition(), home);
    world.Advance(2.0f, 1.0f / 30);
    EXPECT_EQ(strip->canvasGroup->alpha(), 0);
    EXPECT_EQ(PopupChestRoom::Instance(), nullptr);
}

TEST_F(KeyStatusTest, TheThirdKeyOpensTheChestRoomOnceItHasLanded) {
    SetKeys(2);
    events->OnCollectKey.Invoke({0, 1, 2});
    world.Advance(1.0f, 1.0f / 30);
    // At 1.0 second the room must still be shut, and by 1.5 seconds it must be open, so the
    // opening waits for the flight.
    EXPECT_EQ(PopupChestRoom::Instance(), nullptr);
    world.Advance(0.5f, 1.0f / 30);
    ASSERT_NE(PopupChestRoom::Instance(), nullptr);
    // Opening the room spends nothing; keys go only as chests are opened.
    EXPECT_EQ(KeyCount(), 3);
}

TEST_F(KeyStatusTest, KeysHeldWhenPlayStartsOpenTheChestRoom) {
    struct Case {
        int held;
        bool opens;
    };
    // The case that opens nothing has to come first: a room left open by it would break the null
    // check of the next one.
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.held);
        SetKeys(c.held);
        // Switching the strip off and on again replays its activation with the keys already held,
        // without a collect event.
        strip->gameObject()->SetActive(false);
        strip->gameObject()->SetActive(true);
        world.Advance(0.5f, 1.0f / 30);
        // Half a second in, neither case has opened the room; the answer is read at 1.5 seconds.
        EXPECT_EQ(PopupChestRoom::Instance(), nullptr);
        world.Advance(1.0f, 1.0f / 30);
        EXPECT_EQ(PopupChestRoom::Instance() != nullptr, c.opens);
    }
}

TEST_F(KeyStatusTest, AFourthKeyKeepsTheCountAtThreeAndStillFliesTheThirdIcon) {
    SetKeys(3);
    events->OnCollectKey.Invoke({0, 1, 2});
    EXPECT_EQ(KeyCount(), 3);
    EXPECT_EQ(IconsShown(), std::vector<bool>(3, true));
    // Zero scale marks the icon that has just begun its flight. With the count held at three that
    // is the last one, while the first stays at full size.
    EXPECT_EQ(strip->keys[2]->transform()->localScale(), engine::Vector3(0.0f));
    EXPECT_EQ(strip->keys[0]->transform()->localScale(), engine::Vector3(1));
}

}  // namespace
}  // namespace game

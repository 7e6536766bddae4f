// The livestream overlay on the shipped popup template over the scripted ad SDK, opened by a
// controller made in code: the hidden display and the viewer count, the one automatic pose
// change and the pose that costs an ad, the automatic end, the chat's list and its scrolling,
// and the emojis.
#include "game/ui/popups/livestream/PopupLivestream.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/events/so/IntEvent.h"
#include "game/gameplay/character_preview/MotherPreview.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/livestream/ChatPanel.h"
#include "game/ui/popups/livestream/EmojiSpawn.h"
#include "game/ui/popups/livestream/LivestreamEmoji.h"
#include "tests/game/ads/BreakAdsFixture.h"

namespace game {
namespace {

constexpr const char* kPopupPath = "ui/popup/Livestream.json";
// The margin carries the wait just past the controller's delay, so the popup is up when Open
// returns and its own timers have hardly begun.
constexpr float kOpened = LivestreamController::kPopupDelay + 0.05f;

// The display, the controller and the character preview are built before each test, and the popup
// is not: it appears when the controller goes live. Tests therefore reach it through Open and
// steer it with the clock, the ad calls and the popup's own methods.
class PopupLivestreamTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        // The chat test compares scroll sizes and positions in units, so the layout needs a known
        // screen size.
        engine::Screen::SetResolution(1280, 720, false);
        std::map<std::string, std::string> templates = PopupTemplates();
        // HudHidden and HudShown read the canvas group, so this small template for the display has
        // to bind it.
        templates["ui/screen/LivePlay.json"] =
            testing::PanelTemplate("PlayScreen", R"("canvasGroup": {"ref": "panel"})");
        std::string error;
        // A failed read becomes an empty string, which the next line turns into a clear failure
        // before anything tries to use the template.
        templates[kPopupPath] = world.content().ReadText(kPopupPath, &error).value_or("");
        ASSERT_FALSE(templates[kPopupPath].empty()) << error;
        // The ad popups' configuration is loaded already: a second one lists them with these.
        std::string list;
        // Adds each template as a file and collects its path for the panel list. The comma goes
        // before every entry but the first, so that the joined text is valid JSON.
        for (const auto& [path, text] : templates) {
            world.content().AddFile(path, text);
            list += (list.empty() ? "" : ", ") + std::string(R"({"template": ")") + path + "\"}";
        }
        world.content().AddFile("config/LiveUi.json",
                                R"({"type": "UiConfig", "panelInstances": [)" + list + "]}");
        // The new configuration has to be in place before PlayScreen::Show and before Prefab, as
        // both find their panels through it.
        ConfigManager::Instance()->uiConfig = engine::Assets::Load<UiConfig>("config/LiveUi.json");
        ASSERT_TRUE(ConfigManager::Instance()->uiConfig);
        PlayScreen::Show();
        ASSERT_NE(PlayScreen::Instance(), nullptr);

        world.content().AddFile("config/LiveSteps.json", R"({"assets": [
            {"id": "streaming", "type": "QuestStepConfig"}]})");
        step = engine::Assets::Load<QuestStepConfig>("config/LiveSteps.json#streaming").get();
        // The popup does not exist yet, so the step is put on the prefab and reaches the popup
        // when that is opened. The test of the automatic end then sees it done.
        Prefab()->streamingStep = step;

        engine::GameObject* go = engine::GameObject::Create("Livestream");
        live = go->AddComponent<LivestreamController>();
        // A straight line from 0 at time 0 to 1000 at time 10, so the audience grows by 100 per
        // unit of time.
        live->viewerOverTimeCurve = engine::AnimationCurve::Linear(0, 0, 10, 1000);
        live->updateView = engine::Assets::Load<IntEvent>("config/Livestream.json#updateView");
        engine::GameObject* model = engine::GameObject::Create("MotherPreview");
        // Inactive from the start, so the preview does not come alive before its poses are filled
        // in.
        model->SetActive(false);
        auto* preview = model->AddComponent<MotherPreview>();
        // Three poses make the index wrap: changes one, two and three lead to poses 1, 2 and 0.
        for (int pose = 0; pose < 3; ++pose)
            preview->poseAnims[pose] = {};
        live->motherPreview = preview;
    }

    // Looks the prefab up through the GUI manager and yields null when the registered panel is of
    // another type. It needs the UiConfig that SetUp installs.
    static PopupLivestream* Prefab() {
        return dynamic_cast<PopupLivestream*>(
            GUIManager::Instance()->GetPrefab(UiPanelType::PopupLivestream));
    }
    // Goes live the way the game does, Prepare before StartLive, and then waits out the popup's
    // delay, before which there is no instance. A function that returns a value cannot use ASSERT,
    // so callers check the pointer themselves.
    PopupLivestream* Open() {
        live->Prepare();
        live->StartLive();
        Until(engine::Time::time() + kOpened);
        PopupLivestream* popup = PopupLivestream::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // The display fades, so alpha is compared with a small tolerance. Halfway through a fade both
    // this and HudShown are false, which is why tests wait half a second before asking.
    bool HudHidden() {
        engine::CanvasGroup* group = PlayScreen::Instance()->canvasGroup.get();
        return !group->interactable() && group->alpha() < 0.01f;
    }
    bool HudShown() {
        engine::CanvasGroup* group = PlayScreen::Instance()->canvasGroup.get();
        return group->interactable() && group->alpha() > 0.99f;
    }
    static bool AdBadge(PopupLivestream* popup) { return popup->changePoseAdsIcon->activeSelf(); }

    LivestreamController* live = nullptr;
    QuestStepConfig* step = nullptr;
};

// ---- The overlay ----

TEST_F(PopupLivestreamTest, TheOverlayHidesTheDisplayAndShowsTheViewerCount) {
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Showing(UiPanelType::PopupLivestream));
    Until(engine::Time::time() + 0.5f);
    EXPECT_TRUE(HudHidden());
    EXPECT_FALSE(AdBadge(popup));
    EXPECT_EQ(popup->ChangePoseCount(), 0);
    Until(engine::Time::time() + 2);
    // About 2.5 s after the opening the line stands near 250, so 100 is a wide lower bound that
    // does not depend on the exact frame.
    EXPECT_GT(live->View, 100);
    EXPECT_EQ(popup->viewText->text(), std::to_string(live->View));
}

TEST_F(PopupLivestreamTest, ThePoseChangesOnceByItselfAndTheStreamEndsByItself) {
    // Without a cooldown the interstitial at the end of the stream is free to show, and the last
    // check expects exactly that one.
    ads->interCooldownOverrideMap["SkipLivestream"] = 0;
    InterstitialLoaded(true);
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Taken after Open has returned, slightly later than the popup appeared. The popup's timers
    // are thus due a little before the times computed from it, and the margins below cover the
    // frame steps.
    const float opened = engine::Time::time();
    Until(opened + popup->autoChangePoseTime + 0.1f);
    EXPECT_EQ(popup->ChangePoseCount(), 1);
    EXPECT_EQ(live->CurrentPoseIndex(), 1);
    EXPECT_FALSE(popup->AutoChangePosePending());
    // A timer that repeated would have changed the pose a second time by now. The popup is read
    // again here, so autoEndTime has to lie later than this moment.
    Until(opened + popup->autoChangePoseTime * 2 + 0.2f);
    EXPECT_EQ(popup->ChangePoseCount(), 1);

    Until(opened + popup->autoEndTime + 0.1f);
    EXPECT_FALSE(Showing(UiPanelType::PopupLivestream));
    EXPECT_EQ(PopupLivestream::Instance(), nullptr);
    EXPECT_FALSE(live->IsStreaming());
    // Ending by itself completes the quest step too; she does not have to close the stream by
    // hand.
    EXPECT_TRUE(step->IsDone());
    Until(engine::Time::time() + 0.5f);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_SkipLivestream"});
}

TEST_F(PopupLivestreamTest, AnEarlyTapCancelsTheAutomaticChangeAndTheThirdCostsAnAd) {
    // The rewarded ad is ready beforehand, so the third tap can go straight to it.
    RewardedLoaded(true);
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->AutoChangePosePending());
    popup->ChangePoseOnClick();
    EXPECT_EQ(popup->ChangePoseCount(), 1);
    EXPECT_EQ(live->CurrentPoseIndex(), 1);
    EXPECT_FALSE(popup->AutoChangePosePending());
    // Waits past the moment the automatic change was due. A count still at 1 shows that the tap
    // cancelled it and did not merely come first.
    Until(engine::Time::time() + popup->autoChangePoseTime + 0.2f);
    EXPECT_EQ(popup->ChangePoseCount(), 1);

    // The second change is still free, but it switches the badge on to announce that the next one
    // costs an ad.
    popup->ChangePoseOnClick();
    EXPECT_EQ(popup->ChangePoseCount(), 2);
    EXPECT_TRUE(AdBadge(popup));
    popup->ChangePoseOnClick();  // the third: an ad first
    EXPECT_EQ(popup->ChangePoseCount(), 2);
    EXPECT_EQ(Shows(), std::vector<std::string>{"reward Reward_Pose"});
    // The tap alone left the count at 2. The pose moves on once the ad has been displayed and a
    // frame has run.
    Display();
    Frame();
    EXPECT_EQ(popup->ChangePoseCount(), 3);
    EXPECT_EQ(live->CurrentPoseIndex(), 0);
    EXPECT_FALSE(AdBadge(popup));
    popup->ChangePoseOnClick();  // free again
    EXPECT_EQ(popup->ChangePoseCount(), 4);
    EXPECT_EQ(Shows().size(), 1u);
}

// ---- The chat ----

TEST_F(PopupLivestreamTest, AFullChatDropsItsOldestFiftyAndASmallOneNoMoreThanItHolds) {
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    ChatPanel* chat = popup->chatPanel.get();
    ASSERT_EQ(chat->maxMessage, 100);
    struct Case {
        int maxMessage;
        int added;
        std::size_t left;
        std::string first;
    };
    const std::vector<Case> cases = {{100, 100, 100, "0"},
                                     {100, 101, 51, "50"},
                                     {20, 20, 20, "0"},
                                     {20, 21, 1, "20"},
                                     {20, 22, 2, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxMessage) + " / " + std::to_string(c.added));
        chat->maxMessage = c.maxMessage;
        // Init empties the chat, so each case counts from zero. No frame runs inside the loop, so
        // no viewer's line can slip in between.
        chat->Init();
        for (int i = 0; i < c.added; ++i)
            chat->AddMessage({std::to_string(i)}, {}, false);
        // The size is asserted first because front() and back() are undefined on an empty list.
        ASSERT_EQ(chat->Messages().size(), c.left);
        EXPECT_EQ(chat->Messages().front().content.content, c.first);
        EXPECT_EQ(chat->Messages().back().content.content, std::to_string(c.added - 1));
    }
}

TEST_F(PopupLivestreamTest, ThePlayerSendsWhatSheTypesAndAnEmptyInputSendsNothing) {
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    ChatPanel* chat = popup->chatPanel.get();
    EXPECT_FALSE(chat->buttonSendChat->activeSelf());
    // Viewers may have written already, so the test counts from here and not from zero.
    const std::size_t before = chat->Messages().size();
    chat->SendPlayerChat();
    EXPECT_EQ(chat->Messages().size(), before);

    // Setting the text is enough to bring the send button up; clearing the field after sending
    // hides it again.
    chat->inputField->SetText("Hello everyone");
    EXPECT_TRUE(chat->buttonSendChat->activeSelf());
    chat->SendPlayerChat();
    ASSERT_EQ(chat->Messages().size(), before + 1);
    EXPECT_TRUE(chat->Messages().back().isPlayerChat);
    EXPECT_EQ(chat->Messages().back().content.content, "Hello everyone");
    EXPECT_EQ(chat->Messages().back().user.name, chat->playerChatData.name);
    EXPECT_EQ(chat->inputField->text(), "");
    EXPECT_FALSE(chat->buttonSendChat->activeSelf());
}

TEST_F(PopupLivestreamTest, TheChatFollowsNewLinesOnlyWhileTheViewIsAtTheBottom) {
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    ChatPanel* chat = popup->chatPanel.get();
    engine::RecyclingListView* list = chat->recyclingScroller.get();
    chat->chatConfig = {};  // only the lines added here
    chat->Init();
    for (int i = 0; i < 20; ++i)
        chat->AddMessage({std::to_string(i)}, {}, false);
    Until(engine::Time::time() + 0.5f);
    const float end = list->scrollSize();
    // The list has to be clearly longer than its view, or the step of 150 units back from the end
    // further down would not land in the middle.
    ASSERT_GT(end, 300);
    EXPECT_NEAR(list->scrollPosition(), end, 1);
    chat->AddMessage({"follow"}, {}, false);
    Until(engine::Time::time() + 0.5f);
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize(), 1);

    // 150 units from the end counts as reading older lines. The frame after it lets the panel take
    // in the new position before it is asked.
    list->SetScrollPosition(list->scrollSize() - 150);  // scrolled up
    Frame();
    EXPECT_FALSE(chat->NeedScrollToLastMessage());
    const float still = list->scrollPosition();
    chat->AddMessage({"stay"}, {}, false);
    Until(engine::Time::time() + 0.5f);
    // The list has grown by a line, yet the position is the same to within a unit: she is not
    // pulled away from what she reads.
    EXPECT_NEAR(list->scrollPosition(), still, 1);
}

TEST_F(PopupLivestreamTest, FromSixHundredViewersLinesAndEmojisComeCloser) {
    // The gaps are random, so one draw proves little and each bound is tried 200 times. 600
    // viewers already count as many: the chat gap is then 0.3 to 1 s, while at 599 it may reach
    // 2.2 s.
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(ChatPanel::CalculateMessageSpacingTime(600), 1.0f);
        EXPECT_GE(ChatPanel::CalculateMessageSpacingTime(600), 0.3f);
        EXPECT_LE(ChatPanel::CalculateMessageSpacingTime(599), 2.2f);
        EXPECT_LE(EmojiSpawn::CalculateSpawnSpacingTime(900), 0.4f);
        EXPECT_GE(EmojiSpawn::CalculateSpawnSpacingTime(900), 0.15f);
        EXPECT_LE(EmojiSpawn::CalculateSpawnSpacingTime(10), 1.6f);
    }
    // The upper limits alone would also hold if a small audience got the short gaps. At least one
    // draw must therefore exceed 1 s for the chat and 0.4 s for the emojis, the longest gaps of a
    // large audience.
    bool longChatGap = false, longEmojiGap = false;
    for (int i = 0; i < 200; ++i) {
        longChatGap |= ChatPanel::CalculateMessageSpacingTime(0) > 1.0f;
        longEmojiGap |= EmojiSpawn::CalculateSpawnSpacingTime(0) > 0.4f;
    }
    EXPECT_TRUE(longChatGap);
    EXPECT_TRUE(longEmojiGap);
}

TEST_F(PopupLivestreamTest, ViewerLinesAndEmojisStreamWhileTheOverlayShows) {
    PopupLivestream* popup = Open();
    ASSERT_NE(popup, nullptr);
    ChatPanel* chat = popup->chatPanel.get();
    EmojiSpawn* spawner = popup->emojiSpawn.get();
    Until(engine::Time::time() + 4);
    EXPECT_GE(chat->Messages().size(), 2u);
    for (const ChatMessageData& line : chat->Messages()) {
        EXPECT_FALSE(line.isPlayerChat);
        EXPECT_FALSE(line.content.content.empty());
    }
    int spawned = 0;
    // An emoji that has finished its flight is back in the pool and no longer counted, so the sum
    // over the prefabs can be smaller than the number sent up.
    for (const auto& emoji : spawner->emojiPrefabs)
        spawned += engine::ObjectPool::Get().CountSpawned(emoji->gameObject());
    EXPECT_GE(spawned, 1);

    // One emoji's flight: up 300 to 399 units within 1.5 s, then back to the pool.
    LivestreamEmoji* emoji = spawner->Spawn();
    ASSERT_NE(emoji, nullptr);
    // The start is scattered to both sides of the middle, hence the absolute value.
    EXPECT_LE(std::abs(emoji->RectTrans->anchoredPosition().x), spawner->spawnRange);
    // Just after the flight has ended and before the emoji is returned, the one moment when its
    // final height can be read. The bound of 299 leaves a unit for rounding.
    Until(engine::Time::time() + 1.55f);
    EXPECT_GE(emoji->RectTrans->anchoredPosition().y, 299);
    EXPECT_LT(emoji->RectTrans->anchoredPosition().y, 400);
    Until(engine::Time::time() + 0.3f);
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(emoji->gameObject()));

    // Hidden, the streams stop; a new opening clears the chat.
    popup->EndLive();
    Until(engine::Time::time() + 0.2f);
    Open();
    // The chat pointer comes from the first opening, so this relies on the same panel being used
    // again. One line is allowed, since the stream may have written it before Open returned.
    EXPECT_LE(chat->Messages().size(), 1u);
}

}  // namespace
}  // namespace game

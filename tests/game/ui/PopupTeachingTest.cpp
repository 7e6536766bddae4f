// The teaching popup opened by the exercise tablet in the quest props' room: three exercises
// drawn from the shipped ones, the answer buttons after each picture, the end that marks the
// step, sends the tablet home and brings back the display; fewer exercises than three; and the
// shared configuration left in its authored order.
#include "game/ui/popups/teaching/PopupTeaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game/gameplay/interact/misc/QuestPropsTestSupport.h"

namespace game {
namespace {

using props_testing::QuestPropsFixture;

std::vector<std::string> Descriptions(const std::vector<ExerciseItemData>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const ExerciseItemData& item : items)
        texts.push_back(item.description);
    return texts;
}

class PopupTeachingTest : public QuestPropsFixture {
protected:
    void SetUp() override {
        QuestPropsFixture::SetUp();
        MakeUi({.teaching = true});
        MakeBreakAds();
        shipped = Load<SisterStudyConfig>("config/SisterStudyConfig.json");
        authored = Descriptions(shipped->exercises);
        tablet = MakeTablet();
        home = tablet->AutoComeBackRoot()->Root();
    }

    static PopupTeaching* Prefab() {
        return dynamic_cast<PopupTeaching*>(
            GUIManager::Instance()->GetPrefab(UiPanelType::PopupTeaching));
    }
    // The player takes the tablet up and the popup opens a second later.
    PopupTeaching* TakeTablet() {
        tablet->OnQuestStart();
        tablet->Interact(data);
        PickEvent();
        world.Advance(QuestionTablet::kOpenDelay + 0.05f);
        return PopupTeaching::Instance();
    }
    // Waits for the buttons, then answers.
    void Answer(PopupTeaching* popup, bool right) {
        world.Advance(PopupTeaching::kButtonsDelay + 0.05f);
        ASSERT_TRUE(popup->ButtonsShown());
        right ? popup->MarkCorrect() : popup->MarkWrong();
    }
    void ExpectCompleted() {
        EXPECT_EQ(PopupTeaching::Instance(), nullptr);
        EXPECT_TRUE(Step("completeTeaching")->IsDone());
        EXPECT_EQ(data->CarryingItem(), nullptr);
        EXPECT_FALSE(tablet->IsInHand());
        EXPECT_EQ(tablet->transform()->parent(), home);
        world.Advance(0.3f);
        EXPECT_TRUE(HudShown());
    }

    SisterStudyConfig* shipped = nullptr;
    std::vector<std::string> authored;
    QuestionTablet* tablet = nullptr;
    engine::Transform* home = nullptr;
};

TEST_F(PopupTeachingTest, ThreeExercisesThenTheStepTheTabletHomeAndTheDisplayBack) {
    PopupTeaching* popup = TakeTablet();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> shown = Descriptions(popup->ExerciseItems());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
    for (const std::string& text : shown)
        EXPECT_NE(std::find(authored.begin(), authored.end(), text), authored.end()) << text;
    EXPECT_TRUE(HudHidden());

    // The buttons come 0.6 s after the picture.
    EXPECT_FALSE(popup->ButtonsShown());
    world.Advance(PopupTeaching::kButtonsDelay - 0.1f);
    EXPECT_FALSE(popup->ButtonsShown());
    Answer(popup, true);
    EXPECT_FALSE(popup->ButtonsShown());
    EXPECT_EQ(popup->CurrentExerciseIndex(), 1);
    Answer(popup, false);
    EXPECT_EQ(popup->CurrentExerciseIndex(), 2);
    EXPECT_FALSE(Step("completeTeaching")->IsDone());
    EXPECT_EQ(data->CarryingItem(), tablet);
    Answer(popup, true);
    ExpectCompleted();
    // The configuration keeps its authored order.
    EXPECT_EQ(Descriptions(shipped->exercises), authored);
}

TEST_F(PopupTeachingTest, EachOpeningShufflesACopyOfTheExercises) {
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 12; ++i) {
        PopupTeaching* popup = PopupTeaching::Show(data);
        ASSERT_NE(popup, nullptr);
        orders.insert(Descriptions(popup->ExerciseItems()));
        popup->Close();
        EXPECT_EQ(Descriptions(shipped->exercises), authored);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(PopupTeachingTest, WithFewerExercisesThanThreeItShowsThemAllThenCompletes) {
    world.content().AddFile("config/TwoExercises.json", R"({"assets": [
        {"id": "two", "type": "SisterStudyConfig",
         "exercises": [{"description": "one"}, {"description": "two"}]},
        {"id": "none", "type": "SisterStudyConfig"}]})");
    Prefab()->studyConfig = Load<SisterStudyConfig>("config/TwoExercises.json#two");
    PopupTeaching* popup = TakeTablet();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ExerciseItems().size(), 2u);
    Answer(popup, true);
    Answer(popup, true);
    ExpectCompleted();
}

TEST_F(PopupTeachingTest, WithoutExercisesItCompletesAsItOpens) {
    world.content().AddFile("config/NoExercises.json",
                            R"({"type": "SisterStudyConfig", "exercises": []})");
    Prefab()->studyConfig = Load<SisterStudyConfig>("config/NoExercises.json");
    TakeTablet();
    ExpectCompleted();
    // The tablet took no second way back: it was sent home once, with no warning.
    EXPECT_FALSE(engine::Log::RecentContains(engine::LogLevel::Warning, "no teaching popup"));
}

}  // namespace
}  // namespace game

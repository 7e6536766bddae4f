// The star bar: it shows the stars inside the current milestone, and when a gain passes one or
// more milestones it fills, celebrates each one passed in order and starts again with the rest.
#include "game/ui/hud/currency/StarProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// The tests advance in steps of this size, so the bar's animation runs through its stages instead
// of jumping over them in one long frame.
constexpr float kFrame = 1.0f / 60;

// The milestones of `amounts` stars each, titled "M1", "M2"...
std::string MilestonesConfig(const std::vector<int>& amounts) {
    std::string list;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // The comma goes before each entry but the first, as JSON allows none after the last. An
        // empty input gives an empty list, which one of the tests needs.
        list += (i ? ", " : "") + std::string(R"({"collectibleAmount": )") +
                std::to_string(amounts[i]) + R"(, "title": "M)" + std::to_string(i + 1) + "\"}";
    }
    // Three assets in one file, linked by id: the game points to the gameplay and the gameplay to
    // the milestones. Loading "#game" therefore brings in the whole chain.
    return R"({"assets": [{"id": "milestones", "type": "ProgressMilestonesConfig", "milestones": [)" +
           list +
           R"(]}, {"id": "gameplay", "type": "GameplayConfig", "progressConfig": {"asset": "#milestones"}},
           {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})";
}

// Builds the bar by hand on top of the game's real managers. Stars go in through
// GameManager::AddStar and reach the bar by the hub's event, and what was celebrated is read back
// from the log.
class StarProgressTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        EventGlobalManager::Instance();
    }

    // The bar over milestones of `amounts`, with `stars` already saved.
    void MakeBar(const std::vector<int>& amounts, int stars = 0) {
        // A new path for each bar, so a test that makes several never gets the milestones of an
        // earlier one.
        const std::string path = "config/TestMilestones" + std::to_string(++files) + ".json";
        world.content().AddFile(path, MilestonesConfig(amounts));
        ConfigManager::Instance()->gameCfg = engine::Assets::Load<GameConfig>(path + "#game");
        ASSERT_TRUE(ConfigManager::Instance()->gameCfg);
        // Has to be set before the bar is activated, since it reads the saved total when it is
        // shown.
        gm->data.user.progressCollectible = stars;

        engine::RectTransform* root = engine::RectTransform::Create("StarBar");
        // Kept inactive while its parts are wired up, so that the bar does not wake with its
        // slider and texts still empty. Activating it at the end makes it read the stars.
        root->gameObject()->SetActive(false);
        auto* slider = engine::RectTransform::Create("Slider", root)
                           ->gameObject()
                           ->AddComponent<engine::Slider>();
        auto* number = engine::RectTransform::Create("Number", root)
                           ->gameObject()
                           ->AddComponent<engine::Text>();
        auto* progress = engine::RectTransform::Create("Progress", root)
                             ->gameObject()
                             ->AddComponent<engine::Text>();
        bar = root->gameObject()->AddComponent<StarProgress>();
        bar->slider = slider;
        bar->milestoneIndexText = number;
        bar->progressText = progress;
        root->gameObject()->SetActive(true);
    }

    float Fill() const { return bar->slider->value(); }
    std::string Number() const { return bar->milestoneIndexText->text(); }
    std::string Progress() const { return bar->progressText->text(); }
    // The milestones celebrated so far, in the order logged. The searched text is 22 characters
    // long, so what is kept begins with the number, as in "1 reached (M1)". If that log message
    // changes, the text and the 22 have to change together.
    static std::vector<std::string> Celebrated() {
        std::vector<std::string> reached;
        for (const auto& e : engine::Log::Recent()) {
            const auto at = e.text.find("baby growth milestone ");
            if (at != std::string::npos) reached.push_back(e.text.substr(at + 22));
        }
        return reached;
    }
    void Seconds(float s) { world.Advance(s, kFrame); }

    GameManager* gm = nullptr;
    StarProgress* bar = nullptr;
    int files = 0;
};

TEST_F(StarProgressTest, TheBarShowsTheStarsInsideTheCurrentMilestone) {
    // The first milestone takes 10 of the 25 stars, which leaves 15 of the second one's 20, or
    // 0.75.
    MakeBar({10, 20, 30}, 25);
    EXPECT_EQ(Number(), "2");
    EXPECT_EQ(Progress(), "15/20");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    gm->AddStar(3, "Quest");
    EXPECT_EQ(Progress(), "18/20");  // the text at once
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);  // the bar over a second
    EXPECT_TRUE(Celebrated().empty());
}

TEST_F(StarProgressTest, PassingTwoMilestonesCelebratesBothInOrderAndRollsOverTheRest) {
    MakeBar({10, 20, 30}, 5);
    gm->AddStar(30, "Quest");  // 35: past 10 and 20, 5 into the third
    // The text shows the final state at once, while the number waits for the celebrations.
    EXPECT_EQ(Progress(), "5/30");
    EXPECT_EQ(Number(), "1");
    Seconds(0.3f);
    // The bar began at 5/10 = 0.5. Being above 0.6 shows that it climbs towards full and does not
    // go straight to the remainder of 5/30, about 0.17.
    EXPECT_GT(Fill(), 0.6f);  // filling up first
    EXPECT_TRUE(Celebrated().empty());
    // 0.7 s after the gain the bar has filled, and both milestones must have been celebrated, not
    // just the last one passed.
    Seconds(0.4f);
    EXPECT_EQ(Celebrated(), (std::vector<std::string>{"1 reached (M1)", "2 reached (M2)"}));
    EXPECT_EQ(Number(), "3");
    Seconds(0.6f);
    EXPECT_NEAR(Fill(), 5.0f / 30, 1e-4);
}

// The milestones end at 30 stars. At 25 the first was passed before the bar existed, so the gain
// celebrates only the second; the number then stays at 2, as there is no third.
TEST_F(StarProgressTest, PastTheLastMilestoneTheBarStaysFullWithNoText) {
    MakeBar({10, 20}, 25);
    gm->AddStar(50, "Quest");
    Seconds(1.5f);
    EXPECT_EQ(Celebrated(), (std::vector<std::string>{"2 reached (M2)"}));
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Progress(), "");
    EXPECT_EQ(Number(), "2");
    // More stars past the end change nothing and celebrate nothing.
    gm->AddStar(10, "Quest");
    Seconds(1.5f);
    EXPECT_EQ(Celebrated().size(), 1u);
    EXPECT_FLOAT_EQ(Fill(), 1);
}

// The second gain comes while the bar is still filling for the first. It has to add to the
// milestones waiting to be celebrated and not replace them, and none may come twice. In the end 32
// - 10 - 20 leaves 2 of 30.
TEST_F(StarProgressTest, AGainDuringARollOverStillCelebratesTheMilestonePassed) {
    MakeBar({10, 20, 30}, 8);
    gm->AddStar(4, "Quest");  // 12: the first milestone passed
    Seconds(0.2f);
    gm->AddStar(20, "Quest");  // 32: the second passed before the first was celebrated
    Seconds(1.5f);
    EXPECT_EQ(Celebrated(), (std::vector<std::string>{"1 reached (M1)", "2 reached (M2)"}));
    EXPECT_EQ(Number(), "3");
    EXPECT_NEAR(Fill(), 2.0f / 30, 1e-4);
}

TEST_F(StarProgressTest, MilestonesOfNoLengthNeverMakeTheFillNotANumber) {
    struct Case {
        std::vector<int> amounts;
        float fill;
    };
    // A milestone of 0 is passed with no stars at all. With {0, 10} the bar is then at 0/10, so
    // empty; with {0} or no milestones nothing is left to reach, so it is full. None of them may
    // divide by zero.
    for (const Case& c : {Case{{0, 10}, 0.0f}, Case{{0}, 1.0f}, Case{{}, 1.0f}}) {
        MakeBar(c.amounts, 0);
        EXPECT_FALSE(std::isnan(Fill()));
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.amounts.size() << " milestones";
        gm->AddStar(5, "Quest");
        Seconds(1.5f);
        EXPECT_FALSE(std::isnan(Fill()));
        // Destroyed, with a frame run to finish it, so that the old bar does not hear the stars of
        // the next pass.
        engine::Object::Destroy(bar->gameObject());
        Seconds(kFrame);
        gm->data.user.progressCollectible = 0;
    }
}

TEST_F(StarProgressTest, AHiddenBarHearsNoStars) {
    MakeBar({10, 20}, 0);
    bar->gameObject()->SetActive(false);
    EXPECT_EQ(EventGlobalManager::Instance()->onStarCollected.Count(), 0);
    gm->AddStar(5, "Quest");
    // The text from before it was hidden, although the saved total is already 5.
    EXPECT_EQ(Progress(), "0/10");
    // Shown again, it reads the saved total.
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(Progress(), "5/10");
}

TEST_F(StarProgressTest, TheBarsButtonAsksForTheProgressWithNoMilestone) {
    MakeBar({10}, 0);
    bar->ShowBabyProgress();
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Info, "growth progress is asked for"));
    // Asking for the progress is logged too, but it must not read as a milestone reached.
    EXPECT_TRUE(Celebrated().empty());
}

}  // namespace
}  // namespace game

/*
 * Tests the manager that asks the store for review information and later opens the store's review
 * sheet with it. A scripted store keeps each callback instead of answering, so a test decides when
 * the information arrives, when it fails and when the sheet closes. Control goes from Request to
 * the store, back through Give or Fail, then from LaunchReviewFlow to the sheet and back through
 * CloseSheet. A launch may come before the answer, so several tests step frames to let the waiting
 * launch notice it. The last test drives the same path through the rating popup and checks the
 * saved data.
 */
#include "game/InAppReviewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "game/GameManager.h"
#include "game/ui/popups/PopupRate.h"
#include "services/core/ServiceHub.h"
#include "services/review/Review.h"
#include "tests/game/framework/GameManagerFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

using services::ReviewErrorCode;

// The store's review, answered by the test.
class ScriptedReview final : public services::IReview {
public:
    using RequestDone = std::function<void(ReviewErrorCode, std::optional<services::ReviewInfo>)>;
    using LaunchDone = std::function<void(ReviewErrorCode)>;

    int requests = 0;
    std::vector<int> launched;  // the info id of each sheet shown

    void RequestReviewFlow(engine::Object*, RequestDone done) override {
        ++requests;
        // The callback is stored and not called, which keeps the request open until Give or Fail.
        // A second request before that would overwrite the first callback, so requests is counted
        // separately to show it.
        request_ = std::move(done);
    }
    void LaunchReviewFlow(engine::Object*, const services::ReviewInfo& info,
                          LaunchDone done) override {
        launched.push_back(info.id);
        sheet_ = std::move(done);
    }

    void Give(int infoId) {
        // The slot is emptied before the callback runs, so Asking() is already false inside it and
        // a new request made from there is not wiped afterwards. Calling this with no request
        // pending invokes an empty std::function, which throws std::bad_function_call.
        std::exchange(request_, {})(ReviewErrorCode::NoError, services::ReviewInfo{infoId});
    }
    void Fail(ReviewErrorCode code) { std::exchange(request_, {})(code, std::nullopt); }
    void CloseSheet(ReviewErrorCode code = ReviewErrorCode::NoError) {
        std::exchange(sheet_, {})(code);
    }
    bool Asking() const { return bool(request_); }
    bool SheetUp() const { return bool(sheet_); }

private:
    RequestDone request_;
    LaunchDone sheet_;
};

class InAppReviewManagerTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto scripted = std::make_unique<ScriptedReview>();
        // The raw pointer is taken before the unique_ptr is moved away; the fixture does not own
        // the service and must not delete it.
        review = scripted.get();
        // The scripted store is installed before either manager is first asked for in this test,
        // so the hub already holds it when they start.
        services::ServiceHub::Of(world).Use(std::move(scripted));
        gm = GameManager::Instance();
        manager = InAppReviewManager::Instance();
    }

    bool Rated() const { return gm->data.user.rated; }
    void Frames(int n) { world.StepFrames(n); }

    ScriptedReview* review = nullptr;
    GameManager* gm = nullptr;
    InAppReviewManager* manager = nullptr;
};

TEST_F(InAppReviewManagerTest, ALaunchBeforeAnyRequestDoesNothing) {
    EXPECT_TRUE(manager->CanShowRate());
    manager->LaunchReviewFlow();
    // Frames are stepped so that a launch wrongly left waiting would have had time to open a
    // sheet.
    Frames(3);
    EXPECT_TRUE(review->launched.empty());
    EXPECT_FALSE(Rated());
    EXPECT_TRUE(manager->CanShowRate());
}

TEST_F(InAppReviewManagerTest, AFailedRequestIsAskedAgainAndItsLaunchStopsWithoutRating) {
    manager->Request();
    manager->Request();  // still running: not asked twice
    EXPECT_EQ(review->requests, 1);
    // The good rating comes before the store answered: the launch waits for the answer.
    manager->LaunchReviewFlow();
    Frames(2);
    review->Fail(ReviewErrorCode::ErrorRequestingFlow);
    Frames(2);

    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning,
                                            "Request Fail: ErrorRequestingFlow"));
    EXPECT_TRUE(review->launched.empty());
    EXPECT_FALSE(Rated());
    // The failure clears the requested state, which is what lets the Request() at the end reach
    // the store again and bring the count to 2.
    EXPECT_FALSE(manager->IsRequested());
    manager->LaunchReviewFlow();  // nothing was requested any more
    Frames(2);
    EXPECT_TRUE(review->launched.empty());

    manager->Request();
    EXPECT_EQ(review->requests, 2);
}

TEST_F(InAppReviewManagerTest, AGoodFlowRatesAtOnceAndUsesTheInformationOnce) {
    manager->Request();
    manager->LaunchReviewFlow();
    Frames(1);
    EXPECT_TRUE(review->launched.empty()) << "waits for the information";
    review->Give(7);
    Frames(1);

    // The id 7 handed to Give comes back in the launched info, which proves the sheet was opened
    // with the answer to this very request.
    ASSERT_EQ(review->launched, std::vector<int>{7});
    EXPECT_TRUE(Rated()) << "rated as the sheet opens, not when it closes";
    EXPECT_FALSE(manager->CanShowRate());
    // The information is used up by the launch, so the two further launches below, one with the
    // sheet up and one after it closed, find nothing to show and the list stays at one entry.
    EXPECT_FALSE(manager->HasReviewInfo());
    manager->LaunchReviewFlow();  // the sheet is still up
    review->CloseSheet();
    manager->LaunchReviewFlow();
    Frames(2);
    EXPECT_EQ(review->launched, std::vector<int>{7});

    // A request that succeeded is not made again this run.
    manager->Request();
    EXPECT_EQ(review->requests, 1);
}

TEST_F(InAppReviewManagerTest, ASheetThatFailsIsLoggedAndStillCountsAsRated) {
    manager->Request();
    review->Give(3);
    manager->LaunchReviewFlow();
    // No frame is stepped after the launch: with the information already there, the sheet opens
    // within the call.
    ASSERT_TRUE(review->SheetUp());
    review->CloseSheet(ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Warning, "Request Fail: ErrorLaunchingFlow"));
    EXPECT_TRUE(Rated());
}

TEST_F(InAppReviewManagerTest, TheRatingPopupAsksWhenItOpensAndLaunchesOnAGoodRating) {
    testing::MakeGui(world, {{"ui/popup/Rate.json", testing::PanelTemplate("PopupRate")}});
    PopupRate::Show();
    EXPECT_EQ(review->requests, 1);
    EXPECT_TRUE(review->Asking());
    review->Give(11);

    auto* rate = static_cast<PopupRate*>(GUIManager::Instance()->GetPanel(UiPanelType::PopupRate));
    ASSERT_NE(rate, nullptr);
    rate->GoodRate();

    EXPECT_EQ(review->launched, std::vector<int>{11});
    // Stored() is checked rather than the live GameManager data, because a rating kept in memory
    // alone would be lost at the next start.
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->user.rated) << "saved with the rating";
    // A good rating must also take the popup off the screen, so no panel still showing may have
    // its id.
    for (UIPanel* panel : GUIManager::Instance()->showingPopups())
        EXPECT_NE(panel->GetId(), UiPanelType::PopupRate);
}

}  // namespace
}  // namespace game

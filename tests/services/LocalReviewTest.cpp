/*
 * Covers the two-step review flow: a request yields a ReviewInfo, and a launch spends that info to
 * put a sheet on screen. The sheet ends by its timer, its button or CloseSheet, and the launch
 * callback then gets a single code, collected in `codes`. Refused launches answer on the next
 * frame and leave the launch count alone. The count lives in the store and so outlasts a restart.
 * The last test lays the sheet out at a fixed resolution and checks its boxes and what the pointer
 * hits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "services/ads/AdViewParts.h"
#include "services/review/LocalReview.h"
#include "services/review/ReviewSheetView.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

using Codes = std::vector<ReviewErrorCode>;

// Answers after a quarter second (one frame); the sheet stays up for one second.
class LocalReviewTest : public testing::RunsTest {
protected:
    void SetUp() override {
        RunsTest::SetUp();
        ServiceSettings settings = testing::QuickSettings(0.25);
        settings.review.sheetSeconds = 1;
        hub->SetSettings(settings);
    }

    LocalReview& review() { return static_cast<LocalReview&>(hub->review()); }

    // Runs the one frame that the answer needs, so every call also moves time on by 0.25 s. The
    // callback writes into a local and has to arrive before the return. EXPECT is used because
    // ASSERT can't stand in a function that returns a value; the default info lets the test go on
    // after a failure.
    ReviewInfo Request() {
        std::optional<ReviewInfo> info;
        review().RequestReviewFlow(nullptr,
                                   [&info](ReviewErrorCode code, std::optional<ReviewInfo> got) {
                                       EXPECT_EQ(code, ReviewErrorCode::NoError);
                                       info = got;
                                   });
        Frames(1);
        EXPECT_TRUE(info);
        return info.value_or(ReviewInfo{});
    }
    // An owner of nullptr ties the callback to nobody. With an owner, the code is dropped once
    // that object is gone.
    void Launch(const ReviewInfo& info, engine::Object* owner = nullptr) {
        review().LaunchReviewFlow(owner, info, [this](ReviewErrorCode c) { codes.push_back(c); });
    }

    Codes codes;
};

TEST_F(LocalReviewTest, TheRequestAnswersAfterItsLatency) {
    std::optional<ReviewErrorCode> code;
    std::optional<ReviewInfo> info;
    review().RequestReviewFlow(nullptr, [&](ReviewErrorCode c, std::optional<ReviewInfo> i) {
        code = c;
        info = i;
    });
    EXPECT_FALSE(code) << "never in the frame of the call";
    Frames(1);
    EXPECT_EQ(code, ReviewErrorCode::NoError);
    EXPECT_TRUE(info);
    EXPECT_EQ(AnswerOf("review", "RequestReviewFlow"), "info 1");
}

TEST_F(LocalReviewTest, AFailedRequestGivesNoInfo) {
    // Starts from the settings in force, which keeps the latency and the sheet time from SetUp.
    ServiceSettings settings = hub->settings();
    settings.review.calls["RequestReviewFlow"].succeed = false;
    settings.review.calls["RequestReviewFlow"].error = "no store";
    hub->SetSettings(settings);
    std::optional<ReviewErrorCode> code;
    // Begins with a value, so finding it empty afterwards proves that the callback passed no info
    // and not merely that nothing was written.
    std::optional<ReviewInfo> info{ReviewInfo{}};
    review().RequestReviewFlow(nullptr, [&](ReviewErrorCode c, std::optional<ReviewInfo> i) {
        code = c;
        info = i;
    });
    Frames(1);
    EXPECT_EQ(code, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_FALSE(info);
    EXPECT_EQ(AnswerOf("review", "RequestReviewFlow"), "failed: no store");
}

TEST_F(LocalReviewTest, TheSheetIsUpUntilItClosesByItself) {
    Launch(Request());
    ASSERT_NE(review().sheet(), nullptr);
    EXPECT_NE(engine::GameObject::Find(ReviewSheetView::kName), nullptr);
    EXPECT_EQ(AnswerOf("review", "LaunchReviewFlow"), "sheet shown (launch 1)");
    // Three frames are 0.75 s of the sheet's 1 s. The fourth closes it and delivers the code in
    // the same frame.
    Frames(3);
    EXPECT_TRUE(codes.empty()) << "the player is still on the sheet";
    Frames(1);
    EXPECT_EQ(codes, Codes{ReviewErrorCode::NoError});
    EXPECT_EQ(review().sheet(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(ReviewSheetView::kName), nullptr);
    EXPECT_EQ(AnswerOf("review", "SheetEnd"), "closed by itself after 1 s");
}

TEST_F(LocalReviewTest, ItsCloseButtonClosesItAtOnce) {
    Launch(Request());
    Frames(1);
    // The headless `click` finds the button by this path.
    engine::GameObject* close = engine::GameObject::Find("ReviewSheet/Card/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->GetComponent<engine::Button>(), review().sheet()->closeButton());
    // Taken before the press, because `sheet()` is null right after it. The object itself is still
    // there until the frame goes on, only inactive.
    engine::GameObject* sheet = review().sheet()->gameObject();
    review().sheet()->closeButton()->Press();
    EXPECT_EQ(review().sheet(), nullptr);
    EXPECT_FALSE(sheet->activeSelf()) << "not drawn again";
    EXPECT_TRUE(codes.empty()) << "answered at the next frame";
    Frames(1);
    EXPECT_EQ(codes, Codes{ReviewErrorCode::NoError});
    EXPECT_EQ(AnswerOf("review", "CloseSheet"), "closed by the player after 0.25 s");
    // Eight frames are 2 s, well past the planned end at 1 s. That end still runs, sees the sheet
    // already closed and must not answer a second time.
    Frames(8);
    EXPECT_EQ(codes.size(), 1u) << "its end by itself is void";
    EXPECT_EQ(AnswerOf("review", "SheetEnd"), "closed by the player before");
    EXPECT_FALSE(review().CloseSheet());
    EXPECT_EQ(AnswerOf("review", "CloseSheet"), "no review sheet is up");
}

// Each value names the state that the test sets up before the launch that must be refused.
enum class Refusal { UsedAlready, NotGivenHere, WhileTheSheetIsUp, FailingSetting };

struct RefusedLaunch {
    const char* name;
    Refusal refusal;
    const char* answer;
};

class RefusedLaunchTest : public LocalReviewTest,
                          public ::testing::WithParamInterface<RefusedLaunch> {};

// The switch prepares one reason for refusal, and the checks after it are the same for all four.
// `codes` may already hold an answer from the preparation, so the test compares against its size
// and doesn't expect it to be empty.
TEST_P(RefusedLaunchTest, AnswersErrorLaunchingFlowAtTheNextFrame) {
    ReviewInfo info = Request();
    switch (GetParam().refusal) {
        case Refusal::UsedAlready:
            // Spends the info in a launch that succeeds. The frame after CloseSheet lets its
            // NoError arrive now, so `before` is 1 and the refusal makes it 2.
            Launch(info);
            review().CloseSheet();
            Frames(1);
            break;
        case Refusal::NotGivenHere:
            // Only one info has been handed out so far, and 42 isn't its number.
            info = ReviewInfo{42};
            break;
        case Refusal::WhileTheSheetIsUp:
            // Launches with a second info, so `info` itself is still unused and the open sheet is
            // the only reason to refuse. The sheet is 0.25 s old when the refusal is checked, so
            // its own answer at 1 s can't mix in.
            Launch(Request());
            break;
        case Refusal::FailingSetting: {
            ServiceSettings settings = hub->settings();
            settings.review.calls["LaunchReviewFlow"].succeed = false;
            settings.review.calls["LaunchReviewFlow"].error = "the store said no";
            hub->SetSettings(settings);
            break;
        }
    }
    // Read after the preparation, because two of the cases have already had a launch that counted.
    const int launches = review().launches();
    const size_t before = codes.size();
    Launch(info);
    EXPECT_EQ(codes.size(), before) << "never in the frame of the call";
    Frames(1);
    ASSERT_EQ(codes.size(), before + 1);
    EXPECT_EQ(codes.back(), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(AnswerOf("review", "LaunchReviewFlow"), GetParam().answer);
    EXPECT_EQ(review().launches(), launches) << "a refused launch shows nothing";

    if (GetParam().refusal == Refusal::FailingSetting) {
        // The store failed with the info: it is spent all the same.
        Launch(info);
        // The failing setting is still in force, so this answer also shows that a used info is
        // caught before the setting is looked at.
        Frames(1);
        EXPECT_EQ(AnswerOf("review", "LaunchReviewFlow"),
                  "failed: this review info was used already");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Review, RefusedLaunchTest,
    ::testing::Values(RefusedLaunch{"UsedAlready", Refusal::UsedAlready,
                                    "failed: this review info was used already"},
                      RefusedLaunch{"NotGivenHere", Refusal::NotGivenHere,
                                    "failed: this review info was not given by the review service"},
                      RefusedLaunch{"WhileTheSheetIsUp", Refusal::WhileTheSheetIsUp,
                                    "failed: the review sheet is up already"},
                      RefusedLaunch{"FailingSetting", Refusal::FailingSetting,
                                    "failed: the store said no"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalReviewTest, AGoneCallerGetsNoAnswerAndTheSheetStillEnds) {
    engine::GameObject* owner = engine::GameObject::Create("RatePopup");
    Launch(Request(), owner);
    // The sheet doesn't belong to the caller: it stays up for its full second, and only the answer
    // is lost. The log keeps both facts in one line.
    engine::Object::DestroyImmediate(owner);
    Frames(4);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(review().sheet(), nullptr);
    EXPECT_EQ(AnswerOf("review", "SheetEnd"),
              "closed by itself after 1 s; dropped: the caller is gone");

    engine::GameObject* second = engine::GameObject::Create("RatePopup");
    Launch(Request(), second);
    engine::Object::DestroyImmediate(second);
    // No frame has run since this launch, hence "after 0 s" in the log. The drop is noted when the
    // answer comes due, one frame later.
    review().CloseSheet();
    Frames(1);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(AnswerOf("review", "CloseSheet"),
              "closed by the player after 0 s; dropped: the caller is gone");
}

TEST_F(LocalReviewTest, LaunchesAreCountedAcrossRuns) {
    EXPECT_EQ(review().launches(), 0);
    Launch(Request());
    // Without this the second launch would be refused, as a sheet would still be up, and the count
    // would stay at 1.
    review().CloseSheet();
    Launch(Request());
    EXPECT_EQ(review().launches(), 2);

    // `review()` asks the hub on each call, so no reference to the service is held across the
    // restart. The count of 2 has to come back from the store, and the next launch goes on to 3.
    Restart();
    EXPECT_EQ(review().launches(), 2);
    Launch(Request());
    EXPECT_EQ(AnswerOf("review", "LaunchReviewFlow"), "sheet shown (launch 3)");
    EXPECT_EQ(store->GetInt(LocalReview::kLaunchesKey), 3);
}

TEST_F(LocalReviewTest, TheSheetSaysWhatItIsAboveEverything) {
    Launch(Request());
    ASSERT_NE(review().sheet(), nullptr);
    // The sheet was built before the size was set, so the canvases are updated by hand before any
    // box is measured.
    engine::Screen::SetResolution(1280, 720);
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* root = review().sheet()->gameObject();
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder(),
              adview::kFullScreenSortingOrder);
    EXPECT_EQ(root->GetComponent<engine::CanvasScaler>()->referenceResolution(),
              adview::kReferenceResolution);
    EXPECT_EQ(root->scene(), world->persistentScene()) << "kept across scene loads";

    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards, so these two
    // span the whole box.
    const auto box = [root](const std::string& path) {
        const auto c = root->transform()
                           ->Find(path)
                           ->gameObject()
                           ->GetComponent<engine::RectTransform>()
                           ->GetWorldCorners();
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    const auto text = [root](const std::string& path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(box("Backdrop"), engine::Rect::MinMaxRect(0, 0, 1280, 720));
    const engine::Rect card = box("Card");
    // The card is 560 by 320 around (640, 360), the middle of the 1280 by 720 screen.
    EXPECT_EQ(card, engine::Rect::MinMaxRect(360, 200, 920, 520));
    EXPECT_EQ(text("Card/Title"), "Rate Lumora Home");
    EXPECT_EQ(text("Card/Close/Label"), "Close");
    EXPECT_FALSE(text("Card/Line").empty());
    std::vector<std::string> parts = {"Card/Title", "Card/Stars", "Card/Line", "Card/Close"};
    for (int i = 1; i <= ReviewSheetView::kStars; ++i) {
        const std::string star = "Card/Stars/Star" + std::to_string(i);
        EXPECT_EQ(text(star), "\u2605");
        parts.push_back(star);
    }
    // Both opposite corners inside the card mean that the whole part is inside.
    for (const std::string& part : parts) {
        const engine::Rect r = box(part);
        EXPECT_TRUE(card.Contains(r.min()) && card.Contains(r.max())) << part;
    }
    // Top to bottom without overlaps: title, stars, line, button.
    EXPECT_GE(box("Card/Title").yMin(), box("Card/Stars").yMax());
    EXPECT_GE(box("Card/Stars").yMin(), box("Card/Line").yMax());
    EXPECT_GE(box("Card/Line").yMin(), box("Card/Close").yMax());
    EXPECT_GE(box("Card/Stars/Star2").xMin(), box("Card/Stars/Star1").xMax());

    // The backdrop takes the pointers meant for the game; the button is hit on the card.
    std::vector<engine::RaycastResult> hits;
    // The point (100, 100) lies left of the card's edge at 360 and below its edge at 200, so only
    // the backdrop is there to take it.
    engine::UIRaycast::RaycastAll({100, 100}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Backdrop");
    // The front hit has to be the button's own object, not the card behind it or the label within
    // it, for a press to land on the button.
    engine::UIRaycast::RaycastAll(box("Card/Close").center(), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Close");
}

}  // namespace
}  // namespace services

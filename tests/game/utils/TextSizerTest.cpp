#include "game/utils/TextSizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

using engine::uitest::UiWorld;

// Fallback metrics at size 20: 10 units a character, 24 a line.
struct Sized {
    UiWorld ui;
    engine::Text* text = nullptr;
    TextSizer* sizer = nullptr;

    // `wireText` false leaves the sizer's text unset, as content that does not name it.
    explicit Sized(const std::string& s, TextSizer::Mode axes = TextSizer::Mode::Both,
                   bool wireText = true) {
        auto* root = ui.MakeCanvas()->rectTransform();
        auto* rt = UiWorld::Rect(root, "Bubble", {0, 0}, {300, 200});
        text = rt->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetText(s);
        sizer = rt->gameObject()->AddComponent<TextSizer>();
        if (wireText) sizer->Text = text;
        sizer->Padding = {16, 8};
        sizer->ControlAxes = axes;
        ui.world.StepFrames(1);
    }
    engine::Vector2 size() const { return text->rectTransform()->rect().size(); }
};

TEST(TextSizer, BothAxesShrinkToTheTextPlusPadding) {
    Sized s("hello");
    EXPECT_EQ(s.size(), engine::Vector2(50 + 16, 24 + 8));
    // A longer text grows the box; past the maximum width it wraps and grows taller.
    s.text->SetText("hello world");
    s.ui.world.StepFrames(1);
    EXPECT_EQ(s.size(), engine::Vector2(110 + 16, 24 + 8));
    s.sizer->MaxSize = {60, 1000};
    s.sizer->Refresh();
    s.ui.world.StepFrames(1);
    EXPECT_EQ(s.size(), engine::Vector2(50 + 16, 48 + 8));
}

TEST(TextSizer, WithoutATextItSizesToItsOwn) {
    Sized s("hello", TextSizer::Mode::Both, false);
    EXPECT_EQ(s.sizer->Text.get(), s.text);
    EXPECT_EQ(s.size(), engine::Vector2(50 + 16, 24 + 8));
}

TEST(TextSizer, NeverBelowTheMinimumPlusPadding) {
    Sized s("hi");
    s.sizer->MinSize = {100, 40};
    s.sizer->Refresh();
    s.ui.world.StepFrames(1);
    EXPECT_EQ(s.size(), engine::Vector2(100 + 16, 40 + 8));
}

TEST(TextSizer, AnAxisNotControlledIsLeftAlone) {
    Sized h("hello", TextSizer::Mode::Horizontal);
    EXPECT_EQ(h.size(), engine::Vector2(66, 200));
    Sized v("hello", TextSizer::Mode::Vertical);
    EXPECT_EQ(v.size(), engine::Vector2(300, 32));
    Sized none("hello", TextSizer::Mode::None);
    EXPECT_EQ(none.size(), engine::Vector2(300, 200));
    // Bounds of an uncontrolled axis come from the current size less the padding.
    EXPECT_FLOAT_EQ(v.sizer->MinX(), 300 - 16);
    EXPECT_FLOAT_EQ(v.sizer->MaxX(), 300 - 16);
    EXPECT_FLOAT_EQ(v.sizer->MaxY(), std::numeric_limits<float>::infinity());
}

TEST(TextSizer, NothingHappensWhileNothingChangesOrWithoutText) {
    Sized s("hello");
    // Resized by hand: the sizer puts it back (the size no longer matches what it set).
    s.text->rectTransform()->SetSizeDelta({10, 10});
    s.ui.world.StepFrames(1);
    EXPECT_EQ(s.size(), engine::Vector2(66, 32));
    s.sizer->Text = nullptr;
    s.sizer->Refresh();
    s.text->SetText("a much longer text");
    s.ui.world.StepFrames(1);
    EXPECT_EQ(s.size(), engine::Vector2(66, 32));
}

TEST(TextSizer, ACopyKeepsItsSettings) {
    Sized s("hello");
    auto* copy = engine::Instantiate(s.sizer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Padding, engine::Vector2(16, 8));
    EXPECT_TRUE(std::isinf(copy->MaxSize.y));
    EXPECT_EQ(copy->ControlAxes, TextSizer::Mode::Both);
}

}  // namespace
}  // namespace game

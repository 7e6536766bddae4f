/*
 * Checks the parts behind the help and debug overlays without opening a window: the frame-time
 * history, the text panels, the key list, and the character widths taken from a font atlas. The
 * first three are plain objects, filled by hand and read back. The font tests share a fixture that
 * keeps a toolkit context alive around each FontSet, while the metrics taken from a FontSet must
 * go on working after both it and the context are gone.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>

#include "frontend/input/DesktopBindings.h"
#include "frontend/overlay/DebugOverlay.h"
#include "frontend/overlay/FrameStats.h"
#include "frontend/ui/AtlasFontMetrics.h"
#include "frontend/ui/FontSet.h"

namespace frontend {
namespace {

TEST(FrameStatsTest, RateAndGraphOverTheLastFrames) {
    FrameStats s;
    EXPECT_EQ(s.framesPerSecond(), 0);
    for (int i = 0; i < 10; ++i)
        s.Add(0.02f);
    s.Add(0.05f);
    EXPECT_EQ(s.count(), 11u);
    EXPECT_FLOAT_EQ(s.last(), 0.05f);
    EXPECT_FLOAT_EQ(s.worst(), 0.05f);
    // Ten frames of 0.02 s and one of 0.05 s make 0.25 s over 11 frames, so the rate is the mean,
    // 44 per second, not the 20 of the last frame alone.
    EXPECT_NEAR(s.framesPerSecond(), 1 / (0.25f / 11), 1e-3f);
    float ms[4];
    // The copy holds the newest four times, oldest first and in milliseconds: 20, 20, 20, 50.
    ASSERT_EQ(s.CopyMilliseconds(ms, 4), 4u);
    EXPECT_FLOAT_EQ(ms[3], 50);
    EXPECT_FLOAT_EQ(ms[0], 20);
}

TEST(FrameStatsTest, KeepsOnlyTheNewestAndIgnoresNonsense) {
    FrameStats s;
    // Each time equals its index, so with five more than fit, 0 to 4 drop out and the oldest left,
    // At(0), is 5.
    for (size_t i = 0; i < FrameStats::kCapacity + 5; ++i)
        s.Add(float(i));
    EXPECT_EQ(s.count(), FrameStats::kCapacity);
    EXPECT_FLOAT_EQ(s.At(0), 5);
    // If both bad times were skipped, last() would still read kCapacity + 4; the 0 shows that one
    // enters as a zero-length frame.
    s.Add(-1);
    s.Add(std::nanf(""));
    EXPECT_FLOAT_EQ(s.last(), 0);
}

TEST(DebugOverlayTest, InspectorPanelsWriteInTheOrderAdded) {
    DebugOverlay overlay;
    int money = 120;
    // The callback holds money by reference, so money must still exist when WritePanels runs it.
    overlay.AddPanel("Game", [&](Inspector& in) {
        in.Field("Money", std::to_string(money));
        in.Field("Stars", "3");
    });
    overlay.AddPanel("Services", [](Inspector& in) {
        in.Text("ads: show Inter_BreakAds");
        in.Separator();
    });
    overlay.AddPanel("Empty", nullptr);  // refused
    EXPECT_EQ(overlay.panelCount(), 2u);
    TextInspector text;
    overlay.WritePanels(text);
    EXPECT_EQ(text.lines, (std::vector<std::string>{"Game", "Money: 120", "Stars: 3", "Services",
                                                    "ads: show Inter_BreakAds", "--"}));
}

TEST(HelpTest, TheHelpListsTheBindingsActionKeys) {
    DesktopBindings b = DesktopBindings::Defaults();
    // What is shown falls back from the label to the on-screen path, and then to the action's own
    // path when both are empty.
    b.actions.push_back({engine::Key::E, "<OnScreen>/interact", "Interact", ""});
    b.actions.push_back({engine::Key::Q, "<OnScreen>/drop", "", ""});
    b.actions.push_back({engine::Key::T, "", "", "HUD/Throw"});
    const auto lines = HelpLines(b);
    auto has = [&](const std::string& keys, const std::string& action) {
        for (const HelpLine& l : lines)
            if (l.keys == keys && l.action == action) return true;
        return false;
    };
    EXPECT_TRUE(has("Space", "Jump"));
    EXPECT_TRUE(has("E", "Interact"));
    EXPECT_TRUE(has("Q", "<OnScreen>/drop"));  // no label: the path
    EXPECT_TRUE(has("T", "HUD/Throw"));
    EXPECT_TRUE(has("F1", "Show or hide this help"));
}

// The fonts need only the toolkit's context, not a window.
class FontSetTest : public ::testing::Test {
protected:
    FontSetTest() { ImGui::CreateContext(); }
    ~FontSetTest() override { ImGui::DestroyContext(); }
};

TEST_F(FontSetTest, MetricsMatchTheAtlasAndOutliveIt) {
    std::shared_ptr<const AtlasFontMetrics> metrics;
    {
        FontSet fonts;
        fonts.Load();
        metrics = fonts.metrics();
        ASSERT_NE(metrics, nullptr);
        ImFont* regular = fonts.face(engine::FontStyle::Normal);
        const float atBaked = regular->GetCharAdvance('W');
        EXPECT_NEAR(metrics->Advance(U'W', int(regular->FontSize), engine::FontStyle::Normal),
                    atBaked, 1e-4f);
        // Descent is negative below the baseline, so subtracting it adds the two heights.
        EXPECT_NEAR(metrics->LineHeight(int(regular->FontSize)), regular->Ascent - regular->Descent,
                    1e-4f);
    }
    // The fixture's destructor destroys the current context, so a fresh one has to replace the one
    // dropped here.
    ImGui::DestroyContext();
    ImGui::CreateContext();
    // Sizes scale linearly; tabs are four spaces; line breaks take no room.
    const float a10 = metrics->Advance(U'a', 10, engine::FontStyle::Normal);
    EXPECT_NEAR(metrics->Advance(U'a', 20, engine::FontStyle::Normal), 2 * a10, 1e-4f);
    EXPECT_NEAR(metrics->Advance(U'\t', 10, engine::FontStyle::Normal),
                4 * metrics->Advance(U' ', 10, engine::FontStyle::Normal), 1e-4f);
    EXPECT_EQ(metrics->Advance(U'\n', 10, engine::FontStyle::Normal), 0);
    // A character the fonts lack measures as the stand-in glyph drawn for it.
    EXPECT_GT(metrics->Advance(U'\U0001F600', 10, engine::FontStyle::Normal), 0);
}

TEST_F(FontSetTest, BoldIsWiderWhenTheSystemHasIt) {
    FontSet fonts;
    fonts.Load();
    // Only the system fonts are sure to bring a wider bold face.
    if (!fonts.usingSystemFonts()) GTEST_SKIP() << "no DejaVu fonts on this system";
    const auto m = fonts.metrics();
    EXPECT_GT(m->Advance(U'm', 20, engine::FontStyle::Bold),
              m->Advance(U'm', 20, engine::FontStyle::Normal));
}

TEST_F(FontSetTest, WithoutFontFilesTheBuiltInFontIsUsed) {
    FontSet fonts;
    fonts.Load({"/nonexistent"});
    EXPECT_FALSE(fonts.usingSystemFonts());
    EXPECT_NE(fonts.overlay(), nullptr);
    EXPECT_GT(fonts.metrics()->Advance(U'x', 13, engine::FontStyle::Italic), 0);
}

}  // namespace
}  // namespace frontend

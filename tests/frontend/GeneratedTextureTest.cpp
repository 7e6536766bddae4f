// Generated textures in the window: drawn on a wall, and tiled by world position so two boxes of
// different sizes show the same repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/rendering/Texture.h"
#include "engine/rendering/TextureGenerator.h"
#include "frontend/render/Surface.h"
#include "tests/frontend/FrontendTestSupport.h"

namespace frontend::testing {
namespace {

const engine::Color kBackground{0.05f, 0.05f, 0.3f, 1};

// One pair of dark and light stripes per repeat.
std::shared_ptr<engine::Texture> StripeTexture() {
    engine::TextureRecipe r;
    r.pattern = engine::TexturePattern::Stripes;
    r.size = 64;
    r.count = 1;
    r.colors = {engine::Color(1, 1, 1), engine::Color(0.2f, 0.2f, 0.2f)};
    auto t = std::make_shared<engine::Texture>("test/stripes", r.size, r.size);
    t->recipe = std::make_shared<const engine::TextureRecipe>(r);
    return t;
}

void Texture(engine::MeshRenderer* r, const std::shared_ptr<engine::Texture>& t, float tileSize) {
    r->sharedMaterial()->SetMainTexture(t);
    if (tileSize > 0) r->sharedMaterial()->SetFloat(kTileSize, tileSize);
}

// Distances in pixels between the dark-to-light steps along row `y` from x0 to x1.
std::vector<int> Periods(const FrameImage& shot, int y, int x0, int x1) {
    std::vector<int> rises;
    bool light = shot.At(x0, y).r > 0.6f;
    for (int x = x0 + 1; x < x1; ++x) {
        const float v = shot.At(x, y).r;
        if (!light && v > 0.6f) {
            light = true;
            rises.push_back(x);
        } else if (light && v < 0.4f) {
            light = false;
        }
    }
    std::vector<int> periods;
    for (size_t i = 1; i < rises.size(); ++i)
        periods.push_back(rises[i] - rises[i - 1]);
    return periods;
}

class GeneratedTextureTest : public WindowTest {};

TEST_F(GeneratedTextureTest, AGeneratedTextureOnAWallShowsMoreThanOneColourAcrossIt) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::MeshRenderer* wall = MakeBox("Wall", {0, 0, 0}, {5, 3, 0.2f}, {0.9f, 0.8f, 0.7f, 1});
    engine::TextureRecipe r;
    r.pattern = engine::TexturePattern::WoodPlanks;
    r.size = 128;
    auto planks = std::make_shared<engine::Texture>("test/planks", r.size, r.size);
    planks->recipe = std::make_shared<const engine::TextureRecipe>(r);
    Texture(wall, planks, 1.0f);
    const FrameImage& shot = Frames(2);
    // The wall fills the middle of the view: its pixels vary, and all are tinted by its colour.
    float lowest = 1, highest = 0;
    for (int x = kWidth / 2 - 150; x <= kWidth / 2 + 150; x += 2) {
        const engine::Color c = shot.At(x, kHeight / 2);
        EXPECT_GT(c.r, c.b) << Describe(c) << " at " << x;
        lowest = std::min(lowest, c.r);
        highest = std::max(highest, c.r);
    }
    EXPECT_GT(highest - lowest, 0.12f);
    EXPECT_LE(highest, 0.92f);
}

TEST_F(GeneratedTextureTest, AWorldTiledTextureKeepsItsRepeatOnBoxesOfDifferentSizes) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    // Their front faces at the same depth, so a metre is as many pixels on both.
    engine::MeshRenderer* small = MakeBox("Small", {-1.5f, 0, 0}, {1, 1, 0.2f}, {1, 1, 1, 1});
    engine::MeshRenderer* big = MakeBox("Big", {1.5f, 0, 0}, {2.5f, 2, 0.2f}, {1, 1, 1, 1});
    auto stripes = StripeTexture();
    Texture(small, stripes, 0.25f);
    Texture(big, stripes, 0.25f);
    const FrameImage& shot = Frames(2);
    // About 85 pixels a metre here: the small box spans x 150 to 235, the big one 340 to 550.
    const std::vector<int> onSmall = Periods(shot, kHeight / 2, 153, 232);
    const std::vector<int> onBig = Periods(shot, kHeight / 2, 344, 546);
    ASSERT_GE(onSmall.size(), 2u);
    ASSERT_GE(onBig.size(), 6u);
    for (int p : onSmall)
        EXPECT_NEAR(p, onBig.front(), 2);
    for (int p : onBig)
        EXPECT_NEAR(p, onBig.front(), 2);
    EXPECT_NEAR(onBig.front(), 21, 4);  // a quarter metre
}

TEST_F(GeneratedTextureTest, WithoutATileSizeTheTextureFollowsTheBoxesUvs) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::MeshRenderer* big = MakeBox("Big", {0, 0, 0}, {4, 2, 0.2f}, {1, 1, 1, 1});
    Texture(big, StripeTexture(), 0);
    big->sharedMaterial()->SetMainTextureScale({4, 1});
    const FrameImage& shot = Frames(2);
    // Four repeats over four metres: one a metre, as the scale asks.
    const std::vector<int> periods = Periods(shot, kHeight / 2, 150, 490);
    ASSERT_GE(periods.size(), 2u);
    for (int p : periods)
        EXPECT_NEAR(p, 85, 6);
}

}  // namespace
}  // namespace frontend::testing

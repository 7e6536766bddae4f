/*
 * Checks the procedural textures at two levels. The first tests build recipes in code and pass
 * them straight to GenerateTexture, looking at the returned bytes for repeatability, colour range
 * and seamless edges. Refused recipes are compared with CheckRecipe, whose text has to match the
 * error that GenerateTexture reports. The last two tests go through the content system instead,
 * where a "generate" block in JSON becomes a texture asset or a load error.
 */
#include "engine/rendering/TextureGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/RenderAssets.h"

namespace engine {
namespace {

// The two colours run from white to a darker tone, so red spans 255 down to about 178 (0.7 of
// 255). Count, line and contrast stay at the defaults of TextureRecipe, and the size of 128 sets
// the limits that the bad recipes below step over.
TextureRecipe Recipe(TexturePattern pattern, int seed = 1) {
    TextureRecipe r;
    r.pattern = pattern;
    r.size = 128;
    r.seed = seed;
    r.colors = {Color(1, 1, 1), Color(0.7f, 0.66f, 0.6f)};
    return r;
}

// Kept by hand: a pattern missing from this list is skipped by the three tests that loop over it,
// without any failure.
const std::vector<TexturePattern> kPatterns = {
    TexturePattern::Plaster, TexturePattern::WoodPlanks, TexturePattern::WoodGrain,
    TexturePattern::Tiles,   TexturePattern::Stripes,    TexturePattern::Fabric,
    TexturePattern::Grass,   TexturePattern::Water};

// Mean difference of the RGB of two columns (or rows), in bytes.
double LineDifference(const TexturePixels& p, int a, int b, bool columns) {
    // Width serves as the row stride and also as the number of pixels along the line, so the
    // texture has to be square. Alpha is left out of the sum. For columns the index is row i,
    // column a; for rows it is row a, column i.
    double sum = 0;
    for (int i = 0; i < p.width; ++i) {
        const int ia = columns ? (i * p.width + a) : (a * p.width + i);
        const int ib = columns ? (i * p.width + b) : (b * p.width + i);
        for (int k = 0; k < 3; ++k)
            sum += std::abs(int(p.rgba[size_t(ia) * 4 + k]) - int(p.rgba[size_t(ib) * 4 + k]));
    }
    return sum / (3.0 * p.width);
}

// Seed 3 is generated twice and must give identical bytes, while seed 4 must differ somewhere. The
// later calls pass no error pointer, which is optional. The size is asserted first so that a wrong
// buffer ends the test early.
TEST(TextureGenerator, EveryPatternIsTheSameForASeedAndOtherForAnother) {
    for (TexturePattern p : kPatterns) {
        SCOPED_TRACE(std::string(NameOf(p)));
        std::string error;
        const TexturePixels a = GenerateTexture(Recipe(p, 3), &error);
        EXPECT_EQ(error, "");
        ASSERT_EQ(a.width, 128);
        ASSERT_EQ(a.height, 128);
        ASSERT_EQ(a.rgba.size(), 128u * 128u * 4u);
        EXPECT_EQ(GenerateTexture(Recipe(p, 3)).rgba, a.rgba);
        EXPECT_NE(GenerateTexture(Recipe(p, 4)).rgba, a.rgba);
    }
}

// Red alone is measured. The palette leaves it about 76 bytes of range, so a spread of 20 asks for
// roughly a quarter of that, and more than 8 distinct values rule out a flat two-tone picture.
TEST(TextureGenerator, EveryPatternShowsMoreThanOneColourWithinItsPalette) {
    for (TexturePattern p : kPatterns) {
        SCOPED_TRACE(std::string(NameOf(p)));
        const TexturePixels t = GenerateTexture(Recipe(p));
        std::set<int> reds;
        int lowest = 255, highest = 0;
        for (size_t i = 0; i < t.rgba.size(); i += 4) {
            reds.insert(t.rgba[i]);
            lowest = std::min<int>(lowest, t.rgba[i]);
            highest = std::max<int>(highest, t.rgba[i]);
            EXPECT_EQ(t.rgba[i + 3], 255);
        }
        EXPECT_GT(reds.size(), 8u);
        EXPECT_GE(highest - lowest, 20);
        // Lines may go a shade past the dark colour (0.7), but nothing turns black.
        EXPECT_GE(lowest, 90);
    }
}

TEST(TextureGenerator, EveryPatternContinuesOverItsEdges) {
    for (TexturePattern p : kPatterns) {
        SCOPED_TRACE(std::string(NameOf(p)));
        const TexturePixels t = GenerateTexture(Recipe(p));
        for (bool columns : {true, false}) {
            // The step from the last column to the first (its right neighbour when tiled) is no
            // bigger than the usual step between neighbours inside.
            std::vector<double> inside;
            // Stops one short of the width, since the pair of last and first line is the wrap
            // measured separately below. That leaves 127 steps for 128 lines.
            for (int i = 0; i + 1 < t.width; ++i)
                inside.push_back(LineDifference(t, i, i + 1, columns));
            std::sort(inside.begin(), inside.end());
            // With 127 sorted steps the index is 127 * 9 / 10 = 114, so the 12 largest steps are
            // ignored. Using the maximum instead would let one hard line inside the pattern excuse
            // a visible seam at the border.
            const double usual = inside[inside.size() * 9 / 10];
            const double wrap = LineDifference(t, t.width - 1, 0, columns);
            // The extra 1.0 is one byte of mean difference, which leaves room for rounding in very
            // smooth patterns.
            EXPECT_LE(wrap, usual + 1.0) << (columns ? "columns" : "rows");
        }
    }
}

TEST(TextureGenerator, BadRecipesAreRefusedWithAReasonAndGiveAPlainTexture) {
    struct Case {
        const char* what;
        TextureRecipe recipe;
        const char* says;
    };
    // Starts from a valid Tiles recipe of size 128 and applies one change, so the refusal can be
    // put down to that change.
    auto with = [](auto change) {
        TextureRecipe r = Recipe(TexturePattern::Tiles);
        change(r);
        return r;
    };
    // The limits follow from the size of 128: a count of 65 is one more than half of it. The weave
    // case uses 31, well under that limit, so only its oddness can be at fault. 4096 is itself a
    // power of two and is refused for its magnitude, yet under the same message.
    const Case cases[] = {
        {"size not a power of two", with([](auto& r) { r.size = 300; }), "power of two"},
        {"size too big", with([](auto& r) { r.size = 4096; }), "power of two"},
        {"size zero", with([](auto& r) { r.size = 0; }), "power of two"},
        {"count zero", with([](auto& r) { r.count = 0; }), "count 0"},
        {"count past half the size", with([](auto& r) { r.count = 65; }), "count 65"},
        {"odd weave", with([](auto& r) {
             r.pattern = TexturePattern::Fabric;
             r.count = 31;
         }),
         "even"},
        {"line too wide", with([](auto& r) { r.line = 0.5f; }), "line"},
        {"colour out of range", with([](auto& r) { r.colors = {Color(2, 0, 0)}; }), "0 to 1"},
        {"contrast negative", with([](auto& r) { r.contrast = -1; }), "contrast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(CheckRecipe(c.recipe).find(c.says), std::string::npos) << CheckRecipe(c.recipe);
        std::string error;
        const TexturePixels t = GenerateTexture(c.recipe, &error);
        EXPECT_EQ(error, CheckRecipe(c.recipe));
        EXPECT_EQ(t.width, 4);
        EXPECT_EQ(t.height, 4);
        // The fallback is 4 by 4 with each byte at 255, alpha included, so it is opaque white.
        EXPECT_TRUE(std::all_of(t.rgba.begin(), t.rgba.end(), [](auto b) { return b == 255; }));
    }
}

// Both an empty palette and a single colour count as valid and must report no error. The pixel
// check only asks that the bytes are not all equal to the first one.
TEST(TextureGenerator, FewOrNoColoursStillGiveAPattern) {
    TextureRecipe none = Recipe(TexturePattern::WoodPlanks);
    none.colors.clear();
    TextureRecipe one = none;
    one.colors = {Color(0.5f, 0.8f, 0.5f)};
    for (const TextureRecipe& r : {none, one}) {
        std::string error;
        const TexturePixels t = GenerateTexture(r, &error);
        EXPECT_EQ(error, "");
        EXPECT_NE(std::count(t.rgba.begin(), t.rgba.end(), t.rgba[0]), long(t.rgba.size()));
    }
}

// The part after '#' picks the asset by its id within the file, and the full reference also
// becomes the texture's name. The recipe stays attached to the texture, so the authored values can
// be read back from it.
TEST(TextureGenerator, AContentTextureCarriesItsRecipeAndSize) {
    testing::TestWorld world;
    world.content().AddFile("rendering/T.json", R"({"assets": [
        {"id": "planks", "type": "Texture", "generate": {"pattern": "WoodPlanks", "size": 64,
         "colors": [[1, 1, 1], [0.8, 0.7, 0.6]], "seed": 5, "count": 4, "line": 0.05}}]})");
    auto loaded = world.content().LoadAsset("rendering/T.json#planks");
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    auto* asset = dynamic_cast<TextureAsset*>(loaded.value);
    ASSERT_NE(asset, nullptr);
    const Texture& t = *asset->texture();
    ASSERT_NE(t.recipe, nullptr);
    EXPECT_EQ(t.recipe->pattern, TexturePattern::WoodPlanks);
    EXPECT_EQ(t.recipe->seed, 5);
    EXPECT_EQ(t.recipe->count, 4);
    EXPECT_EQ(t.width, 64);
    EXPECT_EQ(t.height, 64);
    EXPECT_EQ(t.name, "rendering/T.json#planks");
}

TEST(TextureGenerator, ABadContentRecipeIsALoadErrorThatSaysWhere) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {R"({"type": "Texture", "generate": {"pattern": "Tiles", "size": 100}})", "power of two"},
        {R"({"type": "Texture", "generate": {"pattern": "Marble"}})", "pattern"},
        {R"({"type": "Texture", "generate": {"pattern": "Tiles", "colour": [1, 0, 0]}})", "colour"},
        {R"({"type": "Texture", "image": "a.png", "generate": {"pattern": "Tiles"}})", "not both"},
    };
    // Gives each case its own file name. Here the file holds a single asset at the top level, so
    // it is loaded by path without an '#id'.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        testing::TestWorld world;
        const std::string file = "rendering/Bad" + std::to_string(n++) + ".json";
        world.content().AddFile(file, c.json);
        auto loaded = world.content().LoadAsset(file);
        ASSERT_FALSE(loaded.ok());
        const std::string text = loaded.ErrorText();
        // The word "generate" is the "where" of the message and is required in each case; the
        // second search looks for the particular reason, such as the misspelt key "colour".
        EXPECT_NE(text.find("generate"), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace engine

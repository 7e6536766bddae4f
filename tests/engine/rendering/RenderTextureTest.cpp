/*
 * Covers writing a RenderTexture to a PNG file: the error when nothing has been drawn, a round
 * trip of known pixels, and a path that can't be written. Pixels are supplied through SetPixels,
 * so no renderer is needed, and stb_image decodes the result independently.
 */
#include "engine/rendering/RenderTexture.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// The running test's name is part of the path, so tests don't share a directory. Leftovers are
// deleted first; the caller removes the directory when done.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("lumora_rt_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(RenderTexture, NothingDrawnIsAnErrorAndWritesNothing) {
    const auto dir = TempDir();
    RenderTexture rt(4, 2);
    const std::string path = (dir / "shot.png").string();
    const RenderStatus status = rt.ReadPixelsToPng(path);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("no renderer"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove_all(dir);
}

TEST(RenderTexture, DrawnPixelsRoundTripThroughPng) {
    const auto dir = TempDir();
    RenderTexture rt(2, 2);
    // A 2 by 2 image needs 2 * 2 * 4 = 16 bytes.
    EXPECT_FALSE(rt.SetPixels(std::vector<std::uint8_t>(3)));  // wrong size
    // Bottom row red, top row blue, half transparent on the right.
    ASSERT_TRUE(rt.SetPixels({255, 0, 0, 255, 255, 0, 0, 128, 0, 0, 255, 255, 0, 0, 255, 128}));
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(rt.ReadPixelsToPng(path).ok);

    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0, comp = 0;
    unsigned char* img =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp, 4);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // SetPixels takes the bottom row first while PNG stores the top row first, so the rows swap.
    // Index 2 is the first pixel's blue, 8 the second row's first red, and 7 the second pixel's
    // alpha.
    EXPECT_EQ(img[2], 255);  // first row of the file is the top: blue
    EXPECT_EQ(img[8], 255);  // second row red
    EXPECT_EQ(img[7], 128);  // alpha kept
    stbi_image_free(img);
    std::filesystem::remove_all(dir);
}

TEST(RenderTexture, UnwritablePathIsAnError) {
    RenderTexture rt(1, 1);
    // Pixels are set first so that the failure comes from the path and not from an undrawn
    // texture.
    ASSERT_TRUE(rt.SetPixels({1, 2, 3, 4}));
    const RenderStatus status = rt.ReadPixelsToPng("/nonexistent-dir/for/sure/shot.png");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace engine

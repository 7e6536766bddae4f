/*
 * Averages square blocks of a larger drawing into the final icon, and saves an icon by handing its
 * pixels to an engine texture that writes the PNG.
 */
#include "tools/icon-render/IconImage.h"

#include <cmath>

#include "engine/rendering/RenderTexture.h"

namespace icon_render {

IconImage Shrink(const IconImage& big, int factor) {
    // Integer division drops leftover columns and rows: 130 wide by 4 gives 32, and the last 2
    // columns are never read.
    IconImage small(big.width / factor, big.height / factor);
    const float count = float(factor * factor);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const std::size_t at = (std::size_t(y * factor + dy) * std::size_t(big.width) +
                                            std::size_t(x * factor + dx)) *
                                           4;
                    const float alpha = big.rgba[at + 3] / 255.0f;
                    r += big.rgba[at] * alpha;
                    g += big.rgba[at + 1] * alpha;
                    b += big.rgba[at + 2] * alpha;
                    a += alpha;
                }
            std::uint8_t* p = small.At(x, y);
            // Dividing by the summed alpha restores full colour: at factor 2, one opaque pixel of
            // red 200 among three clear ones gives red 200 and alpha 64. A wholly clear block
            // would divide by zero, so it keeps the zeros it was made with.
            if (a > 0) {
                p[0] = static_cast<std::uint8_t>(std::lround(r / a));
                p[1] = static_cast<std::uint8_t>(std::lround(g / a));
                p[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            p[3] = static_cast<std::uint8_t>(std::lround(a / count * 255));
        }
    return small;
}

std::string WritePng(const IconImage& image, const std::filesystem::path& file) {
    engine::RenderTexture texture(image.width, image.height);
    if (!texture.SetPixels(image.rgba)) return "the icon's pixels do not fit its size";
    const engine::RenderStatus written = texture.ReadPixelsToPng(file.string());
    // An empty string means success, which the caller tests for.
    return written ? std::string() : written.message;
}

}  // namespace icon_render

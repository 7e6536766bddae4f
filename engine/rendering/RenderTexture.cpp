/*
 * Stores a drawn image and turns it into a PNG, in memory or on disk. SetPixels accepts only a
 * buffer that fits the current width and height, and EncodePng relies on that fit when it copies
 * whole rows. ReadPixelsToPng encodes first and opens a file only once it has bytes to write.
 */
#include "engine/rendering/RenderTexture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {

bool RenderTexture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) return false;
    // Both factors are widened before multiplying, so a large texture does not overflow int. A 4 x
    // 2 texture needs exactly 32 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    pixels_ = std::move(rgba);
    return true;
}

std::vector<std::uint8_t> RenderTexture::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (!hasPixels()) return out;
    // Rows are kept bottom-up; PNG wants the top row first.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(pixels_.size());
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels_.data() + static_cast<std::size_t>(height - 1 - row) * stride, stride,
                    topDown.data() + static_cast<std::size_t>(row) * stride);
    // Appending keeps the result right however many pieces the encoder hands over.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, topDown.data(),
                                static_cast<int>(stride)))
        out.clear();
    return out;
}

RenderStatus RenderTexture::ReadPixelsToPng(const std::string& path) const {
    if (!hasPixels())
        return RenderStatus::Error("render texture '" + name +
                                   "' holds no image: no renderer is present");
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) return RenderStatus::Error("could not encode the image of '" + name + "'");
    // Written beside the target and renamed, so a failed write leaves no half file behind.
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return RenderStatus::Error("cannot write " + path);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        // Flushing before the check brings out errors still waiting in the stream's buffer, such
        // as a full disk, while the temporary file can still be dropped.
        file.flush();
        if (!file) {
            file.close();
            std::remove(temp.c_str());
            return RenderStatus::Error("cannot write " + path);
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return RenderStatus::Error("cannot write " + path);
    }
    return RenderStatus::Ok();
}

}  // namespace engine

// GL textures for the engine's textures: images loaded from the content folder (once per file),
// generated textures made from their recipe on first use (once per recipe), render textures from
// the framebuffer a camera drew them into (or their read-back pixels), and a white texture for
// everything that has no picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/gl/Gl.h"

namespace engine {
class Texture;
struct TextureRecipe;
}  // namespace engine

namespace frontend {

class RenderTargets;

struct TextureInfo {
    GLuint id = 0;
    int width = 1;
    int height = 1;
    bool loaded = false;  // false: the white stand-in
};

// An image file's pixels, rows from the bottom up, RGBA.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
// Reads a PNG, JPEG, BMP or TGA file; empty (width 0) and `error` set when it cannot.
ImagePixels LoadImageFile(const std::filesystem::path& path, std::string* error);
// Whether a texture name looks like an image file the front-end can read.
bool IsImageName(const std::string& name);

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void SetContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    void SetRenderTargets(const RenderTargets* targets) { targets_ = targets; }

    // The texture to bind for `texture` (white for null, missing or unreadable images).
    TextureInfo Get(const engine::Texture* texture);
    TextureInfo white() const { return white_; }
    // A soft round spot, for particles without a texture.
    TextureInfo spot() const { return spot_; }
    void Clear();

private:
    TextureInfo Upload(int w, int h, const std::uint8_t* rgba, const engine::Texture* params);
    static void ApplyParams(const engine::Texture* params);

    std::filesystem::path root_;
    const RenderTargets* targets_ = nullptr;
    TextureInfo white_;
    TextureInfo spot_;
    std::unordered_map<std::string, TextureInfo> files_;
    std::set<std::string> failed_;
    struct Generated {
        TextureInfo info;
        std::shared_ptr<const engine::TextureRecipe> recipe;  // keeps the key's address taken
    };
    std::unordered_map<const engine::TextureRecipe*, Generated> generated_;
    struct Uploaded {
        TextureInfo info;
        const void* data = nullptr;  // the read-back pixels it was made from
    };
    std::unordered_map<const engine::Texture*, Uploaded> readBack_;
};

}  // namespace frontend

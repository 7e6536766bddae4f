/*
 * Hands out a GL texture for an engine texture, uploading on first request and reusing the result
 * on later ones. Get picks the source in a fixed order: render texture, recipe, then image file,
 * with the shared white texture where none applies. Files, recipes and read-back pixels each have
 * their own map, and Upload creates the textures stored there. Clear empties those maps but keeps
 * the white and spot textures, which last until the destructor. Creation, lookup and destruction
 * make GL calls, so they need a current context.
 */
#include "frontend/gl/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/TextureGenerator.h"
#include "frontend/gl/RenderTargets.h"

namespace frontend {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Judges by the extension alone, ignoring case, so "Wall.PNG" passes whether or not such a file
// exists.
bool IsImageName(const std::string& name) {
    const std::string ext = Lower(std::filesystem::path(name).extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga";
}

ImagePixels LoadImageFile(const std::filesystem::path& path, std::string* error) {
    ImagePixels out;
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes the decoder expand grey or RGB images, so the row size below is
    // w * 4 whatever the file holds.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Files store the top row first; textures here start at the bottom (v = 0).
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, output row 0 is copied from file row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(data + static_cast<size_t>(h - 1 - y) * row, row,
                    out.rgba.data() + static_cast<size_t>(y) * row);
    stbi_image_free(data);
    return out;
}

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, nullptr);
    white_.loaded = false;
    constexpr int kSpot = 64;
    std::vector<std::uint8_t> spot(std::size_t{kSpot} * kSpot * 4);
    for (int y = 0; y < kSpot; ++y)
        for (int x = 0; x < kSpot; ++x) {
            // Samples at pixel centres and maps them to -1..1: x = 0 gives about -0.984 and x = 63
            // about 0.984, so the spot is symmetric.
            const float dx = (x + 0.5f) / kSpot * 2 - 1, dy = (y + 0.5f) / kSpot * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The corners lie about 1.39 from the centre, so 1 - d is negative there and must be
            // clamped before it is squared.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            std::uint8_t* p = &spot[static_cast<size_t>(y * kSpot + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the edge: halfway out, a = 0.5 gives alpha 64 rather than 128. The
            // colour stays white, so only alpha shapes the spot.
            p[3] = static_cast<std::uint8_t>(std::lround(a * a * 255));
        }
    spot_ = Upload(kSpot, kSpot, spot.data(), nullptr);
    spot_.loaded = false;
}

TextureCache::~TextureCache() {
    Clear();
    glDeleteTextures(1, &white_.id);
    glDeleteTextures(1, &spot_.id);
}

// Ids handed out earlier from the three maps are dead after this. Forgetting the failed names lets
// those files be tried again.
void TextureCache::Clear() {
    for (auto& [name, info] : files_)
        if (info.id) glDeleteTextures(1, &info.id);
    files_.clear();
    failed_.clear();
    for (auto& [key, g] : generated_)
        glDeleteTextures(1, &g.info.id);
    generated_.clear();
    for (auto& [key, u] : readBack_)
        glDeleteTextures(1, &u.info.id);
    readBack_.clear();
}

// Works on whatever is bound to GL_TEXTURE_2D, so the caller binds first. A null texture gets
// repeat wrapping and trilinear filtering.
void TextureCache::ApplyParams(const engine::Texture* t) {
    GLint wrap = GL_REPEAT, minFilter = GL_LINEAR_MIPMAP_LINEAR, magFilter = GL_LINEAR;
    if (t) {
        switch (t->wrapMode) {
            case engine::TextureWrapMode::Repeat:
                wrap = GL_REPEAT;
                break;
            case engine::TextureWrapMode::Clamp:
                wrap = GL_CLAMP_TO_EDGE;
                break;
            case engine::TextureWrapMode::Mirror:
                wrap = GL_MIRRORED_REPEAT;
                break;
        }
        switch (t->filterMode) {
            case engine::FilterMode::Point:
                minFilter = GL_NEAREST_MIPMAP_NEAREST;
                magFilter = GL_NEAREST;
                break;
            // Bilinear and trilinear differ only in how mip levels are chosen; magnification keeps
            // the linear default set above.
            case engine::FilterMode::Bilinear:
                minFilter = GL_LINEAR_MIPMAP_NEAREST;
                break;
            case engine::FilterMode::Trilinear:
                minFilter = GL_LINEAR_MIPMAP_LINEAR;
                break;
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

TextureInfo TextureCache::Upload(int w, int h, const std::uint8_t* rgba,
                                 const engine::Texture* params) {
    TextureInfo info;
    glGenTextures(1, &info.id);
    glBindTexture(GL_TEXTURE_2D, info.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // All the minification filters ApplyParams can choose read mip levels; without them the
    // texture would be incomplete and not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    ApplyParams(params);
    glBindTexture(GL_TEXTURE_2D, 0);
    info.width = w;
    info.height = h;
    info.loaded = true;
    return info;
}

// The returned id is borrowed: the cache, or the render targets for a camera's picture, still owns
// it, so callers must not delete it.
TextureInfo TextureCache::Get(const engine::Texture* texture) {
    if (!texture) return white_;
    if (auto* rt = dynamic_cast<const engine::RenderTexture*>(texture)) {
        // A live framebuffer wins over read-back pixels. Its id is looked up on each call and not
        // stored here, because the target is remade when its size changes.
        if (targets_)
            if (const RenderTarget* t = targets_->Find(*rt))
                return {t->color, t->width, t->height, true};
        if (!rt->hasPixels()) return white_;
        Uploaded& u = readBack_[texture];
        // The upload is reused while the pixel buffer keeps its address; the contents are not
        // compared. A new address replaces the old GL texture.
        if (u.info.id && u.data == rt->pixels().data()) return u.info;
        if (u.info.id) glDeleteTextures(1, &u.info.id);
        u.info = Upload(rt->width, rt->height, rt->pixels().data(), texture);
        u.data = rt->pixels().data();
        return u.info;
    }
    if (texture->recipe) {
        auto it = generated_.find(texture->recipe.get());
        if (it != generated_.end()) return it->second.info;
        std::string error;
        const engine::TexturePixels pixels = engine::GenerateTexture(*texture->recipe, &error);
        // The result is cached even after an error, so the warning appears once per recipe until
        // Clear.
        if (!error.empty())
            engine::Log::Warning("frontend: texture '" + texture->name + "' cannot be generated (" +
                                 error + "); drawn white");
        Generated g{Upload(pixels.width, pixels.height, pixels.rgba.data(), texture),
                    texture->recipe};
        generated_.emplace(texture->recipe.get(), g);
        return g.info;
    }
    const std::string& name = texture->name;
    if (name.empty() || !IsImageName(name)) return white_;
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    // A file that failed is not opened again, which avoids a disk read and a warning on each
    // request.
    if (failed_.count(name)) return white_;
    std::string error;
    const std::filesystem::path path =
        std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : root_ / name;
    ImagePixels image = LoadImageFile(path, &error);
    // A width of 0 is how LoadImageFile reports failure.
    if (image.width <= 0) {
        engine::Log::Warning("frontend: texture '" + name + "' cannot be read (" + error +
                             "); drawn white");
        failed_.insert(name);
        return white_;
    }
    TextureInfo info = Upload(image.width, image.height, image.rgba.data(), texture);
    files_.emplace(name, info);
    return info;
}

}  // namespace frontend

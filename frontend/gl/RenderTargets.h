// Framebuffers for the render textures cameras draw into, made on first use and remade when the
// texture's size changes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/gl/Gl.h"

namespace engine {
class RenderTexture;
}

namespace frontend {

struct RenderTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depthStencil = 0;
    int width = 0;
    int height = 0;
};

class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // The framebuffer of the texture at its current size; null when it has no usable size or
    // the driver refuses the framebuffer.
    const RenderTarget* Acquire(const engine::RenderTexture& texture);
    // The target a camera drew into, if any.
    const RenderTarget* Find(const engine::RenderTexture& texture) const;
    // RGBA rows from the bottom up, as RenderTexture::SetPixels takes them.
    static std::vector<std::uint8_t> ReadPixels(const RenderTarget& target);
    void Clear();

private:
    static void Release(RenderTarget& t);
    std::unordered_map<const engine::RenderTexture*, RenderTarget> targets_;
};

}  // namespace frontend

/*
 * Gives each engine render texture a framebuffer with a colour texture and a depth-stencil buffer,
 * keyed by the texture's address. Acquire creates the set, or rebuilds it when the size has
 * changed; Find only looks it up, and ReadPixels copies the colours back to memory. The map's
 * entries own the GL objects, so Release must run before an entry is erased, with the GL context
 * current.
 */
#include "frontend/gl/RenderTargets.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/rendering/RenderTexture.h"

namespace frontend {

namespace {
// Enough for any target the game makes; larger requests are refused rather than exhausting
// video memory.
constexpr int kMaxTargetSize = 8192;
}  // namespace

RenderTargets::~RenderTargets() {
    Clear();
}

// Each name is checked first, so this also works on a blank or partly built target.
void RenderTargets::Release(RenderTarget& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    t = {};
}

void RenderTargets::Clear() {
    for (auto& [key, t] : targets_)
        Release(t);
    targets_.clear();
}

// Does not compare sizes, so after a resize it returns the old target until the next Acquire.
const RenderTarget* RenderTargets::Find(const engine::RenderTexture& texture) const {
    auto it = targets_.find(&texture);
    return it == targets_.end() ? nullptr : &it->second;
}

const RenderTarget* RenderTargets::Acquire(const engine::RenderTexture& texture) {
    const int w = texture.width, h = texture.height;
    if (w <= 0 || h <= 0 || w > kMaxTargetSize || h > kMaxTargetSize) return nullptr;
    RenderTarget& t = targets_[&texture];
    if (t.framebuffer && t.width == w && t.height == h) return &t;
    Release(t);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // cleared or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; none are made here, and the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The caller may be in the middle of drawing to another framebuffer, so its binding is put
    // back afterwards. The 2D texture and renderbuffer bindings are left at 0 instead.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depthStencil);
    // Must be asked while the new framebuffer is still bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Error("frontend: a render texture of " + std::to_string(w) + " x " +
                           std::to_string(h) + " cannot be made into a framebuffer");
        // Released before erasing, because `t` refers into the map and is gone afterwards.
        Release(t);
        targets_.erase(&texture);
        return nullptr;
    }
    t.width = w;
    t.height = h;
    return &t;
}

// Returns 4 bytes a pixel, so 640 x 480 gives 1228800 bytes. Rows come bottom first, as GL stores
// them.
std::vector<std::uint8_t> RenderTargets::ReadPixels(const RenderTarget& t) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) *
                                   4);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
    // Packs rows without padding, as the buffer's size assumes; an alignment of 8 would stretch a
    // 3-pixel row from 12 bytes to 16. The setting stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return rgba;
}

}  // namespace frontend

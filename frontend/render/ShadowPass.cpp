/*
 * Renders casters into a depth-only texture through an orthographic view along the sun's
 * direction, and hands back that texture with the matrix that looks points up in it. Build creates
 * the program, texture and framebuffer and has to succeed before Draw is called. Draw and
 * WorldToShadow both get their view from LightViewProjection, so the depths written and the depths
 * compared later agree as long as rotation and focus are the same. The result lives in map_, which
 * each Draw overwrites.
 */
#include "frontend/render/ShadowPass.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/rendering/CameraMath.h"
#include "engine/rendering/Light.h"
#include "frontend/gl/GpuMesh.h"

namespace frontend {

namespace {

// The sun looks at the focus from this far back; what lies within twice this along its rays
// casts shadows.
constexpr float kDepthReach = 80.0f;

constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Nothing is output because the framebuffer has no colour attachment; the rasterizer writes the
// depth by itself.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

engine::Matrix4x4 LightViewProjection(engine::Quaternion rotation, engine::Vector3 focus) {
    rotation = glm::normalize(rotation);
    // Snap the focus to whole texels across the sun's view.
    const float texel = 2 * ShadowPass::kHalfExtent / ShadowPass::kSize;
    // In the sun's own axes x and y run across the map, so rounding them moves the view by whole
    // texels only. A texel is 48 / 2048 = 0.0234375 units, so a local x of 10 is 426.67 texels and
    // snaps down to 426, or 9.984375. Depth is left unrounded, as moving along the rays shifts no
    // texel sideways.
    engine::Vector3 local = glm::inverse(rotation) * focus;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const engine::Vector3 snapped = rotation * local;
    engine::CameraLens lens;
    lens.orthographic = true;
    lens.orthographicSize = ShadowPass::kHalfExtent;
    lens.aspect = 1;
    lens.nearClipPlane = 0.1f;
    lens.farClipPlane = 2 * kDepthReach;
    engine::CameraPose pose;
    pose.rotation = rotation;
    // Stepping back by half the far distance puts the focus in the middle of the depth range, with
    // casters reached on both sides of it.
    pose.position = snapped - (rotation * engine::Vector3(0, 0, 1)) * kDepthReach;
    return engine::CameraMath::ProjectionMatrix(lens) * engine::CameraMath::ViewMatrix(pose);
}

}  // namespace

// Needs the GL context still current. Names that are still 0 were never created, and a Build that
// failed halfway leaves its objects to be deleted here.
ShadowPass::~ShadowPass() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowPass::Build(std::string* error) {
    if (!program_.Build(kDepthVertex, kDepthFragment, error)) return false;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The surface shader reads this through a sampler2DShadow, which needs compare mode: a lookup
    // returns whether the reference depth is at most the stored one, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With only a depth attachment, the draw and read buffers have to be none for the framebuffer
    // to count as complete on GL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        if (error) *error = "the shadow map's framebuffer is refused";
        return false;
    }
    map_.texture = depth_;
    return true;
}

engine::Matrix4x4 ShadowPass::WorldToShadow(engine::Quaternion sunRotation, engine::Vector3 focus) {
    // Clip space (-1..1) to texture space (0..1).
    const engine::Matrix4x4 toTexture =
        glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(0.5f)) *
        glm::scale(engine::Matrix4x4(1.0f), engine::Vector3(0.5f));
    return toTexture * LightViewProjection(sunRotation, focus);
}

const ShadowMap& ShadowPass::Draw(const engine::Light& sun, engine::Vector3 focus,
                                  const std::vector<ShadowCaster>& casters) {
    const engine::Quaternion rotation = sun.transform()->rotation();
    const engine::Matrix4x4 viewProjection = LightViewProjection(rotation, focus);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // glClear obeys the depth mask, so writes must be on before the clear or the previous frame's
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces, so open shapes (planes, quads) cast too; the offset keeps lit faces from
    // shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    program_.Use();
    program_.Set("uLightViewProjection", viewProjection);
    const float reach = 1.0f / kHalfExtent;
    for (const ShadowCaster& c : casters) {
        const engine::Vector4 at = viewProjection * engine::Vector4(c.bounds.center, 1.0f);
        // The view is orthographic, so w is 1 and `at` needs no divide. The length of the extents
        // serves as a radius, converted to clip units: extents (3, 4, 0) give 5 / 24 = 0.208, so
        // the caster is skipped once its centre lies beyond 1.208 on either axis. Depth isn't
        // tested here.
        const float margin = 1.0f + glm::length(c.bounds.extents) * reach;
        if (std::abs(at.x) > margin || std::abs(at.y) > margin) continue;
        program_.Set("uModel", c.model);
        c.mesh->Draw();
    }
    // The offset and colour mask would otherwise carry over into the scene passes. The viewport
    // and disabled culling are not restored, so later passes set their own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    map_.active = true;
    map_.soft = sun.shadows == engine::LightShadows::Soft;
    map_.worldToShadow = WorldToShadow(rotation, focus);
    map_.texelWorld = 2 * kHalfExtent / kSize;
    return map_;
}

}  // namespace frontend

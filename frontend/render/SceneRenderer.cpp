/*
 * Draws a frame in OpenGL: it clears the window, draws the sun's shadows once, then runs the
 * cameras, those with a target texture first. For each camera CollectItems turns visible renderers
 * and particle systems into items_, and DrawCamera paints them as opaque shapes, sky, blended
 * shapes and outlines, in that order. items_ is refilled for each camera, and sprites, lines and
 * particles share the one stream_ mesh, so each upload must be drawn before the next. Until Init
 * has succeeded, DrawFrame does no more than clear.
 */
#include "frontend/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Bounds.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Outline.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/rendering/SpriteRenderer.h"
#include "frontend/render/DynamicGeometry.h"
#include "frontend/render/LightSet.h"
#include "frontend/render/Shaders.h"

namespace frontend {

// One draw within one camera's pass. It borrows the mesh and component from the scene, so it must
// not outlive the pass.
struct SceneRenderer::Item {
    enum class Kind { Mesh, Sprite, Line, Particles } kind = Kind::Mesh;
    const engine::Mesh* mesh = nullptr;
    bool unchanging = false;
    // A round primitive seen small, drawn with its coarse cut.
    std::optional<engine::PrimitiveType> coarse;
    // DrawItem casts this back with static_cast according to kind, so the two must be set together
    // and agree.
    const engine::Component* component = nullptr;
    Surface surface;
    engine::Matrix4x4 model{1.0f};
    engine::Bounds bounds;  // in the world, for the lights that reach it
    float distance = 0;
};

namespace {

struct PixelBox {
    GLint x = 0, y = 0;
    GLsizei w = 0, h = 0;
};

PixelBox ToPixels(const engine::FloatRect& r) {
    PixelBox b;
    b.x = static_cast<GLint>(std::lround(r.x));
    b.y = static_cast<GLint>(std::lround(r.y));
    b.w = static_cast<GLsizei>(std::lround(r.x + r.width)) - b.x;
    b.h = static_cast<GLsizei>(std::lround(r.y + r.height)) - b.y;
    return b;
}

// Accepts null and a component without an object. It tests the object's active state, not the
// component's own enabled flag.
bool Drawable(const engine::Component* c) {
    return c && c->gameObject() && c->gameObject()->activeInHierarchy();
}

// Below this many pixels of radius on screen a round primitive is drawn coarse, and below the
// second not at all.
constexpr float kCoarseBelowPixels = 40;
constexpr float kUnseenBelowPixels = 0.5f;
// Shapes smaller than this (in metres of radius) cast no shadow worth its cost.
constexpr float kSmallestCaster = 0.04f;

// The coarse cut is looked up by primitive type alone, so a filter qualifies only while it shares
// the unchanging mesh; any other mesh would be swapped for a stock shape.
std::optional<engine::PrimitiveType> RoundPrimitive(const engine::MeshFilter* filter) {
    if (!filter || !filter->sharesUnchangingMesh() || !filter->primitive()) return std::nullopt;
    switch (*filter->primitive()) {
        case engine::PrimitiveType::Sphere:
        case engine::PrimitiveType::Capsule:
        case engine::PrimitiveType::Cylinder:
            return filter->primitive();
        default:
            return std::nullopt;
    }
}

}  // namespace

// The painter and the sky draw through the same textures_, which is also given targets_ to look
// into.
SceneRenderer::SceneRenderer() : painter_(textures_), sky_(textures_) {
    textures_.SetRenderTargets(&targets_);
}

SceneRenderer::~SceneRenderer() = default;

// A painter or sky that fails to build is fatal and leaves ready_ false. Shadows are optional:
// their failure is logged, does not touch `error`, and frames go on without them.
bool SceneRenderer::Init(std::string* error) {
    if (!painter_.Build(error) || !sky_.Build(error)) return false;
    std::string why;
    shadowsReady_ = shadows_.Build(&why);
    if (!shadowsReady_) engine::Log::Warning("frontend: no shadows (" + why + ")");
    // DrawItem uses stream_ without a check, so it has to exist before ready_ lets a frame
    // through.
    stream_ = std::make_unique<GpuMesh>();
    ready_ = true;
    return true;
}

// Empties the caches but keeps the built passes, stream_ and ready_, so the next frame can draw at
// once and asks the caches anew.
void SceneRenderer::Forget() {
    meshes_.Clear();
    targets_.Clear();
    textures_.Clear();
}

void SceneRenderer::DrawFrame(engine::RenderWorld& world, engine::Vector2 screenSize) {
    counters_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the write masks, so state left by earlier drawing has to
    // be undone first or parts of the window would keep old contents.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!ready_) return;
    // The partition is stable, so draw order holds within both groups: screen A, texture B, screen
    // C becomes B, A, C.
    std::vector<engine::Camera*> cameras = world.CamerasInDrawOrder();
    // Pictures other cameras show are drawn first, so the screen's cameras see this frame's.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const engine::Camera* c) { return c->targetTexture() != nullptr; });
    // Drawn once and shared by the frame's cameras. It has to come before them because DrawCamera
    // hands the finished map to the painter.
    DrawShadows(world, cameras);
    for (engine::Camera* camera : cameras) {
        if (!Drawable(camera)) continue;
        if (const auto& target = camera->targetTexture()) {
            const RenderTarget* t = targets_.Acquire(*target);
            // A target that cannot be had costs this camera its picture, not the rest of the
            // frame.
            if (!t) continue;
            DrawCamera(world, *camera, t->framebuffer, {float(t->width), float(t->height)});
        } else {
            DrawCamera(world, *camera, 0, screenSize);
        }
    }
    // The last camera may have left a texture bound or a partial viewport; later drawing to the
    // window starts from the whole of it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    meshes_.EndFrame();
}

// Draws one camera at once, outside DrawFrame, and copies the pixels into `target`. It does not
// redraw shadows, so the shadow pass is used as the last DrawFrame left it.
engine::RenderStatus SceneRenderer::RenderToTexture(engine::RenderWorld& world,
                                                    engine::Camera& camera,
                                                    engine::RenderTexture& target) {
    if (!ready_) return engine::RenderStatus::Error("the window's renderer is not ready");
    const RenderTarget* t = targets_.Acquire(target);
    if (!t)
        return engine::RenderStatus::Error("render texture of " + std::to_string(target.width) +
                                           " x " + std::to_string(target.height) +
                                           " cannot be drawn into");
    // The call can come in the middle of other drawing, so the binding and viewport are put back
    // afterwards. The scissor test is not saved; it ends up off.
    GLint previous = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    DrawCamera(world, camera, t->framebuffer, {float(t->width), float(t->height)});
    glFinish();
    std::vector<std::uint8_t> pixels = RenderTargets::ReadPixels(*t);
    // Restored before SetPixels is checked, so the error return leaves the same GL state as
    // success.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_SCISSOR_TEST);
    if (!target.SetPixels(std::move(pixels)))
        return engine::RenderStatus::Error("the drawn pixels do not fit the render texture");
    return engine::RenderStatus::Ok();
}

// Sets the depth, stencil, blend and mask state it needs rather than trusting what the caller
// left. On return the depth test, culling, blending and scissor test are off, unless the rect was
// empty and nothing was touched.
void SceneRenderer::DrawCamera(engine::RenderWorld& world, engine::Camera& camera,
                               GLuint framebuffer, engine::Vector2 targetSize) {
    // The camera's normalised rect on the target it is drawn on now (a render texture given to
    // RenderToTexture need not be its own target).
    const engine::FloatRect n = camera.rect();
    // Clamps both edges instead of the width, so a rect partly off the target is cut, not shifted:
    // x -0.25 with width 0.75 covers 0 to 0.5, or pixels 0 to 400 of 800.
    const float x0 = std::clamp(n.x, 0.0f, 1.0f), y0 = std::clamp(n.y, 0.0f, 1.0f);
    const float x1 = std::clamp(n.x + n.width, 0.0f, 1.0f);
    const float y1 = std::clamp(n.y + n.height, 0.0f, 1.0f);
    const engine::FloatRect rect{x0 * targetSize.x, y0 * targetSize.y,
                                 std::max(0.0f, x1 - x0) * targetSize.x,
                                 std::max(0.0f, y1 - y0) * targetSize.y};
    const PixelBox box = ToPixels(rect);
    // An empty box has nothing to show, and its zero height would break the aspect division below.
    if (box.w <= 0 || box.h <= 0) return;
    ++counters_.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(box.x, box.y, box.w, box.h);
    // glClear ignores the viewport; the scissor box is what keeps this camera's clear off its
    // neighbours on the same target.
    glScissor(box.x, box.y, box.w, box.h);
    glEnable(GL_SCISSOR_TEST);

    engine::CameraLens lens = camera.lens();
    // Taken from the rounded box, so shapes keep their proportions on whichever target is being
    // drawn.
    lens.aspect = float(box.w) / float(box.h);
    const engine::CameraPose pose = camera.pose();
    ViewSetup view;
    view.viewProjection =
        engine::CameraMath::ProjectionMatrix(lens) * engine::CameraMath::ViewMatrix(pose);
    view.cameraPosition = pose.position;
    view.cameraRotation = pose.rotation;
    view.viewportSize = {float(box.w), float(box.h)};

    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const engine::Color bg = camera.backgroundColor();
    const engine::RenderSettingsState& settings = world.settings();
    // Skybox clears colour too, so the background shows when no skybox is set. Depth keeps the
    // colours already there, letting a camera draw over an earlier one; Nothing keeps the old
    // depths as well.
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Nothing:
            break;
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: a mesh with several materials is drawn once for each at the same
    // depths, and a VisibleOnly outline redraws shapes already in the buffer.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);

    // How many pixels one metre covers at a distance of one metre: a height of 1080 with a 60
    // degree field of view gives about 935. Orthographic size does not change with distance, so 0
    // switches the size tests off.
    const float pixelsPerMetre =
        lens.orthographic
            ? 0.0f
            : view.viewportSize.y / (2 * std::tan(glm::radians(lens.fieldOfView) * 0.5f));
    CollectItems(world, camera, pose.position, pixelsPerMetre);
    // Lights are picked anew for each camera position, so two cameras in different places may get
    // different lamps.
    painter_.Begin(view, GatherLights(world, shaders::kMaxLights, pose.position), &settings,
                   shadowsReady_ ? &shadows_.map() : nullptr);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Nearest first, so the depth test spares the shading of what is hidden behind.
    std::vector<const Item*> opaque;
    // The pointers refer into items_, which must not grow or be refilled until both sorted lists
    // are drawn.
    for (const Item& item : items_)
        if (!item.surface.transparent) opaque.push_back(&item);
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item* a, const Item* b) { return a->distance < b->distance; });
    for (const Item* item : opaque)
        DrawItem(*item, view);
    // The sky only where nothing solid stands.
    if (camera.clearFlags() == engine::CameraClearFlags::Skybox && settings.skybox)
        sky_.Draw(*settings.skybox, view.viewProjection, pose.position);
    // The blended meshes need culling on, whatever state the sky pass left.
    glEnable(GL_CULL_FACE);

    std::vector<const Item*> blended;
    for (const Item& item : items_)
        if (item.surface.transparent) blended.push_back(&item);
    // Blending lays each shape over what is already there, so within a queue the farthest goes
    // first. Distance is to the centre of the bounds, or to the system's origin for particles.
    std::stable_sort(blended.begin(), blended.end(), [](const Item* a, const Item* b) {
        if (a->surface.queue != b->surface.queue) return a->surface.queue < b->surface.queue;
        return a->distance > b->distance;
    });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by solid ones but write no depth, so they cannot cut each
    // other out.
    glDepthMask(GL_FALSE);
    for (const Item* item : blended)
        DrawItem(*item, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Outlines test against the depth of the solid shapes, so they come after those, and last so
    // that nothing blends over them.
    DrawOutlines(world, camera);
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

// Refills items_ with what this camera draws, in no particular drawing order; DrawCamera sorts. A
// mesh gives one item per material, while a sprite, line or particle system gives one that is
// unlit and blended whatever its material says.
void SceneRenderer::CollectItems(engine::RenderWorld& world, const engine::Camera& camera,
                                 engine::Vector3 cameraPosition, float pixelsPerMetre) {
    items_.clear();
    auto distanceTo = [&](const engine::Vector3& p) { return glm::length(p - cameraPosition); };
    for (engine::Renderer* r : world.VisibleRenderers(camera)) {
        if (!Drawable(r)) continue;
        const engine::Matrix4x4 model = r->transform()->localToWorldMatrix();
        const engine::Bounds bounds = r->bounds();
        const float distance = distanceTo(bounds.center);
        const engine::MaterialPropertyBlock* block =
            r->HasPropertyBlock() ? &r->propertyBlock() : nullptr;
        if (auto* mr = dynamic_cast<engine::MeshRenderer*>(r)) {
            const engine::Mesh* mesh = mr->mesh();
            if (!mesh || mesh->triangles().empty()) continue;
            const auto* filter = mr->GetComponent<engine::MeshFilter>();
            const bool unchanging = filter && filter->sharesUnchangingMesh();
            std::optional<engine::PrimitiveType> coarse = RoundPrimitive(filter);
            if (coarse && pixelsPerMetre > 0) {
                // Half the box's diagonal, seen from its near side. A sphere of radius 0.5 has a
                // half diagonal of 0.87; at 935 pixels per metre it measures about 42 at 20 m and
                // stays fine, but 28 at 30 m and turns coarse. The floor on the divisor covers a
                // camera inside the shape, which then counts as large.
                const float pixels = glm::length(bounds.extents) * pixelsPerMetre /
                                     std::max(distance - glm::length(bounds.extents), 1e-3f);
                if (pixels < kUnseenBelowPixels) continue;
                if (pixels >= kCoarseBelowPixels) coarse.reset();
            } else {
                // An empty `coarse` means the full mesh; orthographic views come this way.
                coarse.reset();
            }
            const auto& materials = mr->sharedMaterials();
            // A mesh without materials still gets one item, with a null material passed to
            // ResolveSurface.
            const size_t count = std::max<size_t>(materials.size(), 1);
            for (size_t i = 0; i < count; ++i) {
                Item item;
                item.kind = Item::Kind::Mesh;
                item.mesh = mesh;
                item.unchanging = unchanging;
                item.coarse = coarse;
                item.component = mr;
                item.surface =
                    ResolveSurface(i < materials.size() ? materials[i].get() : nullptr, block);
                item.surface.receiveShadows = mr->receiveShadows;
                item.model = model;
                item.bounds = bounds;
                item.distance = distance;
                items_.push_back(std::move(item));
            }
        } else if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(r)) {
            if (!sr->sprite) continue;
            Item item;
            item.kind = Item::Kind::Sprite;
            item.component = sr;
            item.surface = ResolveSurface(sr->sharedMaterial().get(), block);
            item.surface.lit = false;
            item.surface.transparent = true;
            // The picture comes from the sprite, not the material. SpriteQuad already maps the
            // corners to the sprite's part of it, so a material's own scale and offset must not be
            // applied on top.
            item.surface.texture = sr->sprite->texture;
            item.surface.textureST = {1, 1, 0, 0};
            item.model = model;
            item.distance = distance;
            items_.push_back(std::move(item));
        } else if (auto* lr = dynamic_cast<engine::LineRenderer*>(r)) {
            if (lr->positionCount() < 2) continue;
            // The model stays the identity because LineStrip produces world positions.
            Item item;
            item.kind = Item::Kind::Line;
            item.component = lr;
            item.surface = ResolveSurface(lr->sharedMaterial().get(), block);
            item.surface.lit = false;
            item.surface.transparent = true;
            item.distance = distance;
            items_.push_back(std::move(item));
        }
    }
    for (engine::ParticleSystem* ps : world.particleSystems()) {
        if (!Drawable(ps) || ps->particleCount() == 0) continue;
        // Particle systems come from a list that knows nothing of the camera, so the layer is
        // tested here.
        if (!camera.DrawsLayer(ps->gameObject()->layer())) continue;
        Item item;
        item.kind = Item::Kind::Particles;
        item.component = ps;
        item.surface = ResolveSurface(ps->material.get(), nullptr);
        item.surface.lit = false;
        item.surface.transparent = true;
        item.distance = distanceTo(ps->transform()->position());
        items_.push_back(std::move(item));
    }
}

// Disables the pass first, so each early return leaves it off instead of on with an older frame's
// map.
void SceneRenderer::DrawShadows(engine::RenderWorld& world,
                                const std::vector<engine::Camera*>& cameras) {
    shadows_.Disable();
    if (!shadowsReady_) return;
    const engine::Light* sun = SunOf(world);
    if (!sun || sun->shadows == engine::LightShadows::None) return;
    const engine::Camera* viewer = nullptr;
    // The first active camera drawing to the screen decides where shadows fall; if every camera
    // draws into a texture there are none.
    for (const engine::Camera* c : cameras)
        if (Drawable(c) && !c->targetTexture()) {
            viewer = c;
            break;
        }
    if (!viewer) return;
    std::vector<ShadowCaster> casters;
    for (engine::Renderer* r : world.VisibleRenderers(*viewer)) {
        auto* mr = dynamic_cast<engine::MeshRenderer*>(r);
        if (!mr || !Drawable(mr) || mr->shadowCastingMode == engine::ShadowCastingMode::Off)
            continue;
        const engine::Mesh* mesh = mr->mesh();
        if (!mesh || mesh->triangles().empty()) continue;
        // Glass and water let the light through.
        const auto& materials = mr->sharedMaterials();
        const engine::MaterialPropertyBlock* block =
            mr->HasPropertyBlock() ? &mr->propertyBlock() : nullptr;
        // The first material speaks for the whole mesh here, even when it has several.
        if (ResolveSurface(materials.empty() ? nullptr : materials[0].get(), block).transparent)
            continue;
        const engine::Bounds bounds = mr->bounds();
        if (glm::length(bounds.extents) < kSmallestCaster) continue;
        // A shadow's outline is soft, so round shapes cast from their coarse cut.
        const auto* filter = mr->GetComponent<engine::MeshFilter>();
        const std::optional<engine::PrimitiveType> round = RoundPrimitive(filter);
        // The casters hold pointers to these meshes, so entries in meshes_ have to stay where they
        // are until shadows_.Draw below.
        const GpuMesh& gpu = round ? meshes_.Coarse(*round)
                                   : meshes_.Get(*mesh, filter && filter->sharesUnchangingMesh());
        casters.push_back({&gpu, mr->transform()->localToWorldMatrix(), bounds});
    }
    // The square follows the viewer, reaching further ahead than behind.
    const engine::CameraPose pose = viewer->pose();
    const engine::Vector3 ahead = pose.rotation * engine::Vector3(0, 0, 1);
    // Height is dropped so that looking up or down does not move the square off the ground around
    // the viewer. The shift is 0.4 of the half extent, giving 1.4 ahead and 0.6 behind. Looking
    // straight down leaves no level direction, and the square stays centred.
    const engine::Vector3 level(ahead.x, 0, ahead.z);
    const float length = glm::length(level);
    engine::Vector3 focus = pose.position;
    if (length > 1e-3f) focus += level / length * (ShadowPass::kHalfExtent * 0.4f);
    shadows_.Draw(*sun, focus, casters);
}

// Draws one item with the blend and depth state DrawCamera has set. The kinds built each frame
// overwrite stream_, turn culling off for their own draw and turn it back on for the meshes that
// follow.
void SceneRenderer::DrawItem(const Item& item, const ViewSetup& view) {
    ++counters_.drawCalls;
    switch (item.kind) {
        case Item::Kind::Mesh:
            painter_.Draw(item.coarse ? meshes_.Coarse(*item.coarse)
                                      : meshes_.Get(*item.mesh, item.unchanging),
                          item.model, item.surface, &item.bounds);
            return;
        case Item::Kind::Sprite: {
            const auto* sr = static_cast<const engine::SpriteRenderer*>(item.component);
            const TextureInfo tex = textures_.Get(sr->sprite->texture.get());
            // The size the texture declares wins over the loaded image's, since the sprite's rect
            // is divided by it: x 256 of a declared 512 is u 0.5, even if the loaded image is 256
            // wide.
            engine::Vector2 size{float(tex.width), float(tex.height)};
            if (sr->sprite->texture && sr->sprite->texture->width > 0 &&
                sr->sprite->texture->height > 0)
                size = {float(sr->sprite->texture->width), float(sr->sprite->texture->height)};
            stream_->Upload(SpriteQuad(sr->sprite.get(), size, sr->color, sr->flipX, sr->flipY),
                            true);
            // A sprite can be seen from behind or mirrored by a negative scale, and culling would
            // then drop it.
            glDisable(GL_CULL_FACE);
            painter_.DrawWith(*stream_, item.model, item.surface, tex);
            glEnable(GL_CULL_FACE);
            return;
        }
        case Item::Kind::Line: {
            const auto* lr = static_cast<const engine::LineRenderer*>(item.component);
            stream_->Upload(LineStrip(*lr, view.cameraPosition), true);
            glDisable(GL_CULL_FACE);
            painter_.Draw(*stream_, engine::Matrix4x4(1.0f), item.surface);
            glEnable(GL_CULL_FACE);
            return;
        }
        case Item::Kind::Particles: {
            const auto* ps = static_cast<const engine::ParticleSystem*>(item.component);
            // The camera's own axes in world space; squares built on them lie parallel to the
            // picture.
            const engine::Vector3 right = view.cameraRotation * engine::Vector3(1, 0, 0);
            const engine::Vector3 up = view.cameraRotation * engine::Vector3(0, 1, 0);
            stream_->Upload(ParticleQuads(*ps, right, up), true);
            counters_.particles += ps->particleCount();
            // Particles without a texture use the built-in spot picture.
            const TextureInfo tex =
                item.surface.texture ? textures_.Get(item.surface.texture.get()) : textures_.spot();
            glDisable(GL_CULL_FACE);
            painter_.DrawWith(*stream_, engine::Matrix4x4(1.0f), item.surface, tex);
            glEnable(GL_CULL_FACE);
            return;
        }
    }
}

// Each outline takes up to three steps: mark its shape in the stencil, fill the shape in
// Silhouette mode, then draw shifted copies wherever the mark is absent, which leaves a ring.
void SceneRenderer::DrawOutlines(engine::RenderWorld& world, const engine::Camera& camera) {
    if (world.outlines().empty()) return;
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    for (engine::Outline* outline : world.outlines()) {
        if (!Drawable(outline) || !camera.DrawsLayer(outline->gameObject()->layer())) continue;
        // The shapes are gathered first so that all parts are marked before any ring is drawn;
        // otherwise rings would show where the parts of one object overlap.
        std::vector<std::pair<const GpuMesh*, engine::Matrix4x4>> shapes;
        for (engine::MeshRenderer* mr : outline->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!mr->isActiveAndEnabled() || !camera.DrawsLayer(mr->gameObject()->layer()))
                continue;
            const engine::Mesh* mesh = mr->mesh();
            if (!mesh || mesh->triangles().empty()) continue;
            const auto* filter = mr->GetComponent<engine::MeshFilter>();
            shapes.emplace_back(&meshes_.Get(*mesh, filter && filter->sharesUnchangingMesh()),
                                mr->transform()->localToWorldMatrix());
        }
        if (shapes.empty()) continue;
        const engine::OutlineMode mode = outline->outlineMode;
        const engine::Color color = outline->outlineColor;
        // The object's own shape marks the stencil; the ring is drawn only outside it.
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilMask(0xFF);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // The mark is written where the depth test passes. VisibleOnly therefore marks the
        // unhidden parts, while the other modes, with the test off, mark the whole shape.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        if (mode == engine::OutlineMode::VisibleOnly)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        for (const auto& [mesh, model] : shapes)
            painter_.DrawFlat(*mesh, model, color, {0, 0});
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (mode == engine::OutlineMode::Silhouette) {
            glDisable(GL_DEPTH_TEST);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            for (const auto& [mesh, model] : shapes)
                painter_.DrawFlat(*mesh, model, color, {0, 0});
        }
        // GL_REPLACE is still in force, so the zero mask is what keeps the shifted copies from
        // marking pixels and blocking the copies after them.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilMask(0x00);
        if (mode == engine::OutlineMode::VisibleOnly) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else if (mode == engine::OutlineMode::HiddenOnly) {
            glEnable(GL_DEPTH_TEST);
            // Passes where something nearer has already been drawn, so the ring appears just where
            // the object is covered.
            glDepthFunc(GL_GREATER);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // A width of zero or less draws no ring, though a Silhouette fill has already been drawn
        // by then.
        const float w = std::clamp(outline->outlineWidth, 0.0f, 32.0f);
        if (w > 0) {
            const engine::Vector2 offsets[8] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                                                {w, w}, {-w, w}, {w, -w}, {-w, -w}};
            for (const engine::Vector2& o : offsets) {
                // Diagonal steps are shortened to the length of the straight ones: width 4 gives
                // (2.83, 2.83), again 4 long, so the ring is about equally thick all round.
                const engine::Vector2 step =
                    (std::abs(o.x) > 0 && std::abs(o.y) > 0) ? o * 0.7071f : o;
                for (const auto& [mesh, model] : shapes)
                    painter_.DrawFlat(*mesh, model, color, step);
            }
        }
        // The next outline relies on these: a full mask for its clear and the usual depth
        // comparison for its marking.
        glStencilMask(0xFF);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
    }
    // Depth writes stayed off through the whole loop, so no outline could hide another; the next
    // clear needs them on again.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace frontend

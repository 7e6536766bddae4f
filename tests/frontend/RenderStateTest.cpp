// How rendering state becomes what is drawn: surfaces, lights and built geometry.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/rendering/SceneRenderSettings.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "frontend/gl/GpuVertex.h"
#include "frontend/gl/MeshCache.h"
#include "frontend/render/DynamicGeometry.h"
#include "frontend/render/LightSet.h"
#include "frontend/render/SkyPass.h"
#include "frontend/render/Surface.h"

namespace frontend {
namespace {

TEST(SurfaceTest, AMaterialsColourTextureAndPlacement) {
    engine::Material m("Standard");
    m.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto tex = std::make_shared<engine::Texture>("textures/wood.png", 4, 4);
    m.SetMainTexture(tex);
    m.SetMainTextureOffset({0.5f, 0});
    m.SetMainTextureScale({2, 3});
    // The surface packs the placement as scale in x and y, then offset in z and w, hence (2, 3,
    // 0.5, 0).
    const Surface s = ResolveSurface(&m, nullptr);
    EXPECT_FLOAT_EQ(s.color.g, 0.4f);
    EXPECT_EQ(s.texture, tex);
    EXPECT_EQ(s.textureST, engine::Vector4(2, 3, 0.5f, 0));
    EXPECT_FLOAT_EQ(s.tileSize, 0);  // the mesh's UVs
    EXPECT_TRUE(s.lit);
    EXPECT_FALSE(s.transparent);
    m.SetFloat(kTileSize, 1.5f);
    EXPECT_FLOAT_EQ(ResolveSurface(&m, nullptr).tileSize, 1.5f);
}

TEST(SurfaceTest, APropertyBlockWinsOverTheMaterial) {
    engine::Material m;
    m.SetColor({1, 0, 0, 1});
    engine::MaterialPropertyBlock block;
    block.SetColor(engine::Material::kMainColor, {0, 1, 0, 1});
    // The block is consulted property by property: it replaces the red with green here, while a
    // block that lacks the colour leaves the material's in place.
    EXPECT_FLOAT_EQ(ResolveSurface(&m, &block).color.g, 1);
    EXPECT_FLOAT_EQ(ResolveSurface(&m, &block).color.r, 0);
    engine::MaterialPropertyBlock other;
    other.SetFloat("_Value", 0.5f);  // no colour in it: the material's stays
    EXPECT_FLOAT_EQ(ResolveSurface(&m, &other).color.r, 1);
    other.SetFloat(kTileSize, 2);
    EXPECT_FLOAT_EQ(ResolveSurface(&m, &other).tileSize, 2);
}

// One row of the table below: a shader name and render queue, and how a material made from them
// must be drawn.
struct ShaderCase {
    const char* shader;
    int queue;
    bool lit;
    bool transparent;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShaderCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ShaderCase& c, std::ostream* os) {
    *os << c.shader << " queue " << c.queue;
}

class ShaderKindTest : public ::testing::TestWithParam<ShaderCase> {};

TEST_P(ShaderKindTest, TheShaderAndQueueSayHowItIsDrawn) {
    engine::Material m(GetParam().shader);
    m.SetRenderQueue(GetParam().queue);
    const Surface s = ResolveSurface(&m, nullptr);
    EXPECT_EQ(s.lit, GetParam().lit) << GetParam().shader;
    EXPECT_EQ(s.transparent, GetParam().transparent) << GetParam().shader;
}

// Lighting follows the shader's name, while transparency can come from either the name or the
// queue: Standard stays lit at queue 3000 but turns transparent. Toon/Outline comes out like
// Standard, lit and opaque.
INSTANTIATE_TEST_SUITE_P(Shaders, ShaderKindTest,
                         ::testing::Values(ShaderCase{"Standard", -1, true, false},
                                           ShaderCase{"Standard", 3000, true, true},
                                           ShaderCase{"Unlit/Color", -1, false, false},
                                           ShaderCase{"Unlit/Transparent", -1, false, true},
                                           ShaderCase{"Particles/Standard Unlit", -1, false, true},
                                           ShaderCase{"Sprites/Default", -1, false, true},
                                           ShaderCase{"Toon/Outline", -1, true, false}));

TEST(SurfaceTest, NoMaterialIsPlainWhite) {
    const Surface s = ResolveSurface(nullptr, nullptr);
    EXPECT_FLOAT_EQ(s.color.r, 1);
    EXPECT_EQ(s.texture, nullptr);
}

TEST(LightSetTest, TheSunComesFirstAndDirectionsPointAtTheLight) {
    engine::testing::TestWorld world;
    // The lamp is created before the sun, so finding the sun at index 0 shows that directional
    // lights are moved to the front rather than listed as created.
    auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
    lamp->transform()->SetPosition({1, 2, 3});
    lamp->range = 7;
    auto* sunGo = engine::GameObject::Create("Sun");
    sunGo->transform()->SetEulerAngles({90, 0, 0});  // pointing straight down
    auto* sun = sunGo->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->intensity = 2;
    const LightSet set = GatherLights(engine::RenderWorld::Of(world), 8, {0, 0, 0});
    ASSERT_EQ(set.lights.size(), 2u);
    // A w of 0 marks a direction and 1 a point in the scene. For the sun, xyz is the reverse of
    // the way it shines: turned 90 degrees about x it shines along (0, -1, 0), so y is 1.
    EXPECT_EQ(set.lights[0].position.w, 0);
    EXPECT_NEAR(set.lights[0].position.y, 1, 1e-5f);  // towards the light: up
    // The intensity is already multiplied into the colour: white times 2 gives 2.
    EXPECT_FLOAT_EQ(set.lights[0].color.x, 2);
    EXPECT_EQ(set.lights[1].position, engine::Vector4(1, 2, 3, 1));
    // The fourth colour component carries the light's range, which LightsReaching relies on.
    EXPECT_FLOAT_EQ(set.lights[1].color.w, 7);
    EXPECT_EQ(GatherLights(engine::RenderWorld::Of(world), 1, {0, 0, 0}).lights.size(), 1u);
}

TEST(LightSetTest, WhenMoreLightsAreOnThanFitThoseReachingNearestTheViewerWin) {
    engine::testing::TestWorld world;
    auto* sunGo = engine::GameObject::Create("Sun");
    auto* sun = sunGo->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    // A row of room lamps 10 apart, enabled from the far end; the viewer stands at x = 0.
    struct Lamp {
        float x, range;
    };
    // The lamps hang at the viewer's height of 2, so distances run along x only. What counts is
    // the distance less the range: 40 - 5 = 35 and 30 - 5 = 25 lose, while 20 - 18 = 2 beats the
    // nearer lamp at 10, which is 10 - 5 = 5 short.
    const Lamp lamps[] = {{40, 5}, {30, 5}, {20, 18}, {10, 5}, {0, 5}, {-10, 5}};
    for (const Lamp& l : lamps) {
        auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
        lamp->transform()->SetPosition({l.x, 2, 0});
        lamp->range = l.range;
    }
    const LightSet set = GatherLights(engine::RenderWorld::Of(world), 4, {0, 2, 0});
    ASSERT_EQ(set.lights.size(), 4u);
    EXPECT_EQ(set.lights[0].position.w, 0);  // the sun keeps its place
    // The viewer is inside the reach of the lamp at 0, 2 outside that of the one at 20 (range
    // 18) and 5 outside those at 10 and -10, of which the one enabled first wins; the chosen
    // keep the order they were enabled in.
    EXPECT_EQ(set.lights[1].position.x, 20);
    EXPECT_EQ(set.lights[2].position.x, 10);
    EXPECT_EQ(set.lights[3].position.x, 0);
    // With room for all, all come, in the order they were enabled.
    const LightSet all = GatherLights(engine::RenderWorld::Of(world), 8, {0, 2, 0});
    // Six lamps and the sun make seven, so the limit of 8 drops none.
    ASSERT_EQ(all.lights.size(), 7u);
    EXPECT_EQ(all.lights[1].position.x, 40);
    EXPECT_EQ(all.lights[6].position.x, -10);
}

TEST(LightSetTest, ADrawIsLitOnlyByTheLightsThatReachItsBounds) {
    GpuLight sun;  // directional: reaches everything
    GpuLight lamp;
    lamp.position = {0, 2, 0, 1};
    lamp.color = {1, 1, 1, 3};
    const std::vector<GpuLight> lights{sun, lamp};
    struct Case {
        const char* what;
        engine::Bounds box;
        std::vector<int> lit;
    };
    // Each case lists the indices expected from the lights above. The wall's centre is 10 from the
    // lamp, far past its range of 3, yet its near end is within reach, so the distance has to be
    // taken to the nearest point of the box and not to its centre.
    const Case cases[] = {
        {"around the lamp", engine::Bounds({0, 2, 0}, {1, 1, 1}), {0, 1}},
        {"a long wall whose end is in reach", engine::Bounds({10, 2, 0}, {18, 3, 0.2f}), {0, 1}},
        {"just inside the range", engine::Bounds({0, -0.5f, 0}, {1, 1, 1}), {0, 1}},
        {"past the range", engine::Bounds({0, -2, 0}, {1, 1, 1}), {0}},
        {"far away", engine::Bounds({40, 0, 0}, {1, 1, 1}), {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function fills the front of the array with indices into lights and returns how many
        // it wrote; only those first n entries are compared.
        int out[4] = {-1, -1, -1, -1};
        const int n = LightsReaching(lights, c.box, out, 4);
        EXPECT_EQ(std::vector<int>(out, out + n), c.lit);
    }
    // Both lights reach this box, but the count must stop at the room given, or the write would
    // run past the array.
    int one[1];
    EXPECT_EQ(LightsReaching(lights, engine::Bounds({0, 2, 0}, {1, 1, 1}), one, 1), 1);
}

TEST(LightSetTest, AWorldWithoutLightsGetsAStandIn) {
    engine::testing::TestWorld world;
    engine::RenderWorld::Of(world).settings().ambientLight = {0.5f, 0.25f, 0, 1};
    engine::RenderWorld::Of(world).settings().ambientIntensity = 2;
    const LightSet set = GatherLights(engine::RenderWorld::Of(world), 8, {0, 0, 0});
    // Without a sky, the same flat colour times its intensity lights from above and below: 0.5 x 2
    // = 1 and 0.25 x 2 = 0.5.
    EXPECT_EQ(set.ambientSky, engine::Vector3(1, 0.5f, 0));
    EXPECT_EQ(set.ambientGround, engine::Vector3(1, 0.5f, 0));
    // With no light in the world the list still holds one entry, shining from above, so objects
    // are not left with ambient light alone.
    ASSERT_EQ(set.lights.size(), 1u);
    EXPECT_GT(set.lights[0].position.y, 0);
}

TEST(LightSetTest, AGradientSkyLightsFromAboveAndItsGroundFromBelow) {
    engine::testing::TestWorld world;
    engine::RenderSettingsState& settings = engine::RenderWorld::Of(world).settings();
    auto sky = std::make_shared<engine::Material>("Skybox/Gradient");
    sky->SetColor("_SkyColor", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {1, 1, 1, 1});
    sky->SetColor("_GroundColor", {0, 1, 0, 1});
    // The settings share this material, so the texture set on it further down takes effect without
    // assigning the skybox again.
    settings.skybox = sky;
    settings.ambientIntensity = 2;
    const LightSet set = GatherLights(engine::RenderWorld::Of(world), 8, {0, 0, 0});
    const float k = kSkyAmbient * 2;
    // Red is 1 at the horizon and 0 at the top, so the mean is 0.5; blue is 1 in both and stays 1.
    // The ground takes its own colour unmixed, and all are scaled by kSkyAmbient and the ambient
    // intensity.
    EXPECT_FLOAT_EQ(set.ambientSky.x, 0.5f * k);  // halfway from the horizon to the top
    EXPECT_FLOAT_EQ(set.ambientSky.z, 1.0f * k);
    EXPECT_EQ(set.ambientGround, engine::Vector3(0, k, 0));
    // A panorama picture says nothing about its colours: the flat ambient light again.
    sky->SetMainTexture(std::make_shared<engine::Texture>("sky.png", 4, 2));
    const LightSet flat = GatherLights(engine::RenderWorld::Of(world), 8, {0, 0, 0});
    EXPECT_EQ(flat.ambientSky, flat.ambientGround);
}

TEST(SkyColorsTest, AGradientFromTheMaterialsColours) {
    engine::Material sky("Skybox/Gradient");
    sky.SetColor("_SkyColor", {0, 0, 1, 1});
    sky.SetColor("_GroundColor", {0, 1, 0, 1});
    sky.SetFloat("_Exposure", 0.5f);
    const SkyColors c = SkyColorsOf(sky);
    EXPECT_FLOAT_EQ(c.top.b, 1);
    EXPECT_FLOAT_EQ(c.bottom.g, 1);
    // No horizon colour was set, so it is the mean of top and bottom: blue is (1 + 0) / 2 = 0.5.
    EXPECT_FLOAT_EQ(c.horizon.b, 0.5f);  // between the two
    EXPECT_FLOAT_EQ(c.exposure, 0.5f);
}

TEST(SkyColorsTest, TheScenesFogFollowsItsSkyWhenItAsksTo) {
    engine::testing::TestWorld world;
    auto* look = engine::GameObject::Create("Look")->AddComponent<engine::SceneRenderSettings>();
    look->fog = true;
    look->fogMode = engine::FogMode::Linear;
    look->fogColor = {0.5f, 0.5f, 0.5f, 1};
    look->fogEndDistance = 90;
    // Apply carries the component's fog fields over to the world's settings, which is where
    // FogColorOf looks; a field changed later, such as fogColorFromSky below, needs another Apply.
    look->Apply();
    engine::RenderSettingsState& settings = engine::RenderWorld::Of(world).settings();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, 90);
    EXPECT_EQ(FogColorOf(settings), look->fogColor);  // its own colour until it asks for the sky

    look->fogColorFromSky = true;
    look->Apply();
    EXPECT_EQ(FogColorOf(settings), look->fogColor);  // no sky yet
    auto morning = std::make_shared<engine::Material>("Skybox/Gradient");
    morning->SetColor("_HorizonColor", {1, 0.8f, 0.6f, 1});
    morning->SetFloat("_Exposure", 0.5f);
    auto evening = std::make_shared<engine::Material>("Skybox/Gradient");
    evening->SetColor("_HorizonColor", {0.9f, 0.4f, 0.2f, 1});
    settings.skybox = morning;
    // The fog takes the horizon colour times the exposure, 0.5 x (1, 0.8, 0.6), and leaves alpha
    // at 1.
    EXPECT_EQ(FogColorOf(settings), engine::Color(0.5f, 0.4f, 0.3f, 1));
    settings.skybox = evening;  // a later time of day changes the sky, and the fog with it
    // No Apply is needed here, because the colour is worked out from the current skybox on each
    // call. The evening sky sets no exposure, and its horizon colour comes through unscaled.
    EXPECT_EQ(FogColorOf(settings), engine::Color(0.9f, 0.4f, 0.2f, 1));
}

TEST(DynamicGeometryTest, ASpriteQuadTakesItsRectPivotAndFlips) {
    auto tex = std::make_shared<engine::Texture>("icons.png", 200, 100);
    // A cut of 100 x 50 pixels at 50 pixels per unit is 2 x 1 units, and the pivot (0, 0) puts its
    // lower corner at the origin. In the 200 x 100 texture it covers u from 100 / 200 = 0.5 to 1
    // and v from 0 to 50 / 100 = 0.5.
    auto sprite = engine::Sprite::Create(tex, {100, 0, 100, 50}, {0, 0}, 50);
    GpuGeometry g = SpriteQuad(sprite.get(), {200, 100}, {1, 1, 1, 1}, false, false);
    ASSERT_EQ(g.vertices.size(), 4u);
    EXPECT_EQ(g.vertices[0].position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(g.vertices[2].position, engine::Vector3(2, 1, 0));
    EXPECT_EQ(g.vertices[0].uv, engine::Vector2(0.5f, 0));
    EXPECT_EQ(g.vertices[2].uv, engine::Vector2(1, 0.5f));
    // Flipping in x swaps the u of the left and right edges, so corner 0 now samples u = 1; v is
    // unchanged.
    g = SpriteQuad(sprite.get(), {200, 100}, {1, 1, 1, 1}, true, false);
    EXPECT_EQ(g.vertices[0].uv, engine::Vector2(1, 0));
    // A missing sprite gives empty geometry, which callers can draw as nothing.
    EXPECT_TRUE(SpriteQuad(nullptr, {1, 1}, {1, 1, 1, 1}, false, false).vertices.empty());
}

TEST(DynamicGeometryTest, ALineFacesTheCameraWithItsWidthsAndColours) {
    engine::testing::TestWorld world;
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {10, 0, 0}});
    line->startWidth = 2;
    line->endWidth = 0;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    const GpuGeometry g = LineStrip(*line, {5, 0, -10});
    // Each point gives a pair of vertices, one on either side of the line, and each segment two
    // triangles: 2 x 2 vertices and 6 indices.
    ASSERT_EQ(g.vertices.size(), 4u);
    ASSERT_EQ(g.indices.size(), 6u);
    // Seen from in front, the strip spreads up and down, not towards the camera.
    EXPECT_NEAR(std::abs(g.vertices[0].position.y), 1, 1e-5f);
    EXPECT_NEAR(g.vertices[0].position.z, 0, 1e-5f);
    // The start width of 2 puts its pair 1 away on either side; the end width of 0 brings the
    // second pair together on the line itself.
    EXPECT_NEAR(g.vertices[2].position.y, 0, 1e-5f);
    EXPECT_FLOAT_EQ(g.vertices[0].color.x, 1);
    EXPECT_FLOAT_EQ(g.vertices[3].color.z, 1);
    EXPECT_FLOAT_EQ(g.vertices[3].uv.x, 1);
    // Closing the loop repeats the first point at the end, so two points become three pairs, 6
    // vertices.
    line->loop = true;
    EXPECT_EQ(LineStrip(*line, {5, 0, -10}).vertices.size(), 6u);
    // A single point has no direction to spread a strip along, so nothing is built.
    line->SetPositions({{0, 0, 0}});
    EXPECT_TRUE(LineStrip(*line, {0, 0, -10}).vertices.empty());
}

TEST(DynamicGeometryTest, LocalLinesFollowTheirObject) {
    engine::testing::TestWorld world;
    auto* go = engine::GameObject::Create("Line");
    go->transform()->SetPosition({0, 5, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    const GpuGeometry g = LineStrip(*line, {0, 5, -10});
    // The two vertices of a pair lie evenly about the line, so their mean is the point itself,
    // here the local y of 0 raised by the object's 5.
    EXPECT_NEAR((g.vertices[0].position.y + g.vertices[1].position.y) / 2, 5, 1e-5f);
}

TEST(DynamicGeometryTest, ParticlesAreCameraFacingSquares) {
    engine::testing::TestWorld world;
    auto* go = engine::GameObject::Create("Sparks");
    go->transform()->SetPosition({0, 1, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // With no steady emission and no speed, the three particles from Emit are the only ones and
    // stay where they were born.
    ps->rateOverTime = 0;
    ps->startSize = 2;
    ps->startSpeed = 0;
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 3);
    // The two vectors are the camera's right and up, which span each square. Three particles make
    // 3 x 4 = 12 vertices, and vertices 0 and 2 are opposite corners, so their difference is the
    // full size of 2 each way.
    const GpuGeometry g = ParticleQuads(*ps, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(g.vertices.size(), 12u);
    const engine::Vector3 size = g.vertices[2].position - g.vertices[0].position;
    EXPECT_NEAR(size.x, 2, 1e-5f);
    EXPECT_NEAR(size.y, 2, 1e-5f);
    EXPECT_NEAR(size.z, 0, 1e-5f);
}

TEST(MeshDataTest, MissingAttributesAreFilledIn) {
    engine::Mesh mesh;
    // Only positions and triangles are given. The normal comes from the winding: the edges (0, 1,
    // 0) and (1, 0, 0) have the cross product (0, 0, -1). The colour falls back to white, which
    // leaves a tint unchanged.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    const GpuGeometry g = InterleaveMesh(mesh);
    ASSERT_EQ(g.vertices.size(), 3u);
    // Clockwise seen from -Z: the front faces -Z.
    EXPECT_NEAR(g.vertices[0].normal.z, -1, 1e-5f);
    EXPECT_EQ(g.vertices[0].color, engine::Vector4(1, 1, 1, 1));
    EXPECT_EQ(g.indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(MeshDataTest, AnEditedMeshHasANewFingerprint) {
    engine::Mesh mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
    const size_t before = MeshFingerprint(mesh);
    EXPECT_EQ(MeshFingerprint(mesh), before);
    // This is a copy, so the mesh changes only once SetVertices puts it back. The vertex count
    // stays the same, which means the fingerprint has to depend on the positions and not just on
    // the sizes.
    auto v = mesh.vertices();
    v[0].x += 0.5f;
    mesh.SetVertices(v);
    EXPECT_NE(MeshFingerprint(mesh), before);
}

}  // namespace
}  // namespace frontend

/*
 * Loads a scene written as JSON and checks that cameras, renderers, sprites and particle systems
 * come out with the authored values. The fixture names two layers and registers a material file
 * and a scene file in the world's content; each test then loads a scene into the active scene and
 * looks its objects up by name. Besides plain values, the tests follow references between the
 * files, sharing of assets after Instantiate, and the error for a layer name that isn't known.
 */
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraBrain.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/VirtualCamera.h"

namespace engine {
namespace {

// References such as "#wood" point to an asset in the same file. The scene below has to put the
// file's path in front, as in "rendering/Materials.json#table".
const char* kMaterials = R"({"assets": [
    {"id": "wood", "type": "Texture", "image": "textures/wood.png", "width": 256, "height": 128},
    {"id": "table", "type": "Material", "shader": "Standard",
     "colors": {"_Color": [0.8, 0.6, 0.4, 1]}, "floats": {"_Value": 0.25},
     "textures": {"_MainTex": {"asset": "#wood"}}, "textureOffsets": {"_MainTex": [0.5, 0]}},
    {"id": "icon", "type": "Sprite", "texture": {"asset": "#wood"}, "rect": [0, 0, 64, 32],
     "pivot": [0, 0]}]})";

// Both Camera components need distinct culling layers here, since the test checks that each mask
// holds just its own. Only "cam" carries the MainCamera tag.
const char* kScene = R"({"objects": [
    {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 50, "cullingLayers": ["Default", "Interactable"],
         "clearFlags": "SolidColor"},
        {"type": "CameraBrain", "defaultBlend": 0.35}]},
    {"id": "fpv", "name": "FPV Camera", "components": [
        {"type": "Camera", "depth": 1, "cullingLayers": ["FPV"], "clearFlags": "Depth"}]},
    {"id": "head", "name": "HeadCam", "components": [{"type": "VirtualCamera", "priority": 12}]},
    {"id": "table", "name": "Table", "layer": "Interactable", "components": [
        {"type": "MeshFilter", "primitive": "Cube"},
        {"type": "MeshRenderer", "materials": [{"asset": "rendering/Materials.json#table"}],
         "shadowCastingMode": "Off"}]},
    {"id": "sign", "name": "Sign", "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": "rendering/Materials.json#icon"},
         "flipX": true}]},
    {"id": "fx", "name": "Splash", "components": [
        {"type": "ParticleSystem", "loop": false, "startLifetime": [0.5, 1.5],
         "bursts": [{"time": 0, "count": 5}], "stopAction": "Callback"}]}]})";

struct RenderContent : ::testing::Test {
    testing::TestWorld world;
    void SetUp() override {
        // Layers are named before anything loads, because cullingLayers and layer refer to them by
        // name and an unknown name makes the load fail.
        world.SetLayerName(8, "Interactable");
        world.SetLayerName(9, "FPV");
        world.content().AddFile("rendering/Materials.json", kMaterials);
        world.content().AddFile("scenes/Room.json", kScene);
    }
};

TEST_F(RenderContent, SceneOfCamerasRenderersAndEffectsLoads) {
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    // Stops the test here with the loader's own text; the lookups below would otherwise
    // dereference null objects.
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();

    // The scene has two cameras, and the tagged one is expected even though the other has a depth
    // of 1.
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->fieldOfView(), 50);
    // One bit per layer: Default is layer 0 and Interactable layer 8, so the mask is 1 + 256 =
    // 257.
    EXPECT_EQ(main->cullingMask(), (1 << 0) | (1 << 8));
    EXPECT_EQ(main->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(main->GetComponent<CameraBrain>()->defaultBlend, 0.35f);
    Camera* fpv = GameObject::Find("FPV Camera")->GetComponent<Camera>();
    EXPECT_EQ(fpv->cullingMask(), 1 << 9);
    EXPECT_EQ(GameObject::Find("HeadCam")->GetComponent<VirtualCamera>()->priority, 12);

    GameObject* table = GameObject::Find("Table");
    auto* r = table->GetComponent<MeshRenderer>();
    ASSERT_NE(r->sharedMaterial(), nullptr);
    EXPECT_EQ(r->sharedMaterial()->color(), Color(0.8f, 0.6f, 0.4f, 1));
    EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat("_Value"), 0.25f);
    // The size comes from the JSON entry; the fixture registers no image under the texture's path.
    EXPECT_EQ(r->sharedMaterial()->mainTexture()->width, 256);
    EXPECT_EQ(r->sharedMaterial()->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::Off);
    // The renderer takes its box from the cube that the MeshFilter on the same object supplies.
    EXPECT_EQ(r->localBounds().size(), Vector3(1, 1, 1));
    EXPECT_EQ(table->GetComponent<MeshFilter>()->primitive(), PrimitiveType::Cube);

    auto* sign = GameObject::Find("Sign")->GetComponent<SpriteRenderer>();
    ASSERT_NE(sign->sprite, nullptr);
    EXPECT_EQ(sign->sprite->rect, FloatRect(0, 0, 64, 32));
    EXPECT_TRUE(sign->flipX);

    auto* fx = GameObject::Find("Splash")->GetComponent<ParticleSystem>();
    // A two-number array is read as a range, smallest value first.
    EXPECT_FLOAT_EQ(fx->startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(fx->startLifetime.max, 1.5f);
    ASSERT_EQ(fx->bursts.size(), 1u);
    EXPECT_EQ(fx->stopAction, ParticleSystemStopAction::Callback);
    // Loading alone emits nothing that is checked here; the burst at time 0 goes off in the first
    // step. With lifetimes of at least 0.5 s, all 5 particles outlive the 0.01 s step.
    world.Step(0.01f);
    EXPECT_EQ(fx->particleCount(), 5);
}

TEST_F(RenderContent, CopiesShareAuthoredMaterialsAndPrimitives) {
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    GameObject* table = GameObject::Find("Table");
    GameObject* copy = Instantiate(table);
    ASSERT_NE(copy, nullptr);
    auto* a = table->GetComponent<MeshRenderer>();
    auto* b = copy->GetComponent<MeshRenderer>();
    // Pointers are compared, not values: the copied object must refer to the very same material,
    // and below to the same mesh.
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(table->GetComponent<MeshFilter>()->sharedMesh(),
              copy->GetComponent<MeshFilter>()->sharedMesh());
    // An own copy on one leaves the other alone.
    b->material()->SetColor(Color(0, 0, 1, 1));
    // Calling material() gave the copy an instance of its own before the colour changed. Had it
    // returned the shared one, the table would now be blue as well.
    EXPECT_EQ(a->sharedMaterial()->color(), Color(0.8f, 0.6f, 0.4f, 1));
}

TEST_F(RenderContent, UnknownLayerNameIsALoadError) {
    world.content().AddFile("scenes/Bad.json", R"({"objects": [{"id": "c", "components": [
        {"type": "Camera", "cullingLayers": ["Nowhere"]}]}]})");
    auto loaded = world.content().LoadObjects("scenes/Bad.json", world.activeScene());
    // The misspelt or missing layer fails the whole load rather than being dropped from the mask,
    // and the message has to quote the name so that the author can find it.
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.ErrorText().find("unknown layer 'Nowhere'"), std::string::npos)
        << loaded.ErrorText();
}

}  // namespace
}  // namespace engine

/*
 * Checks that a material stores its values by property name, and that a property block does the
 * same for overrides. The colour and main texture shortcuts read and write the _Color and _MainTex
 * entries, so either way in shows the same value. Copying a material copies its values and
 * keywords.
 */
#include "engine/rendering/Material.h"

#include <gtest/gtest.h>

#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {
namespace {

TEST(Material, ShortcutsUseTheMainProperties) {
    Material m("Unlit/Texture");
    EXPECT_EQ(m.color(), Color(1, 1, 1, 1));  // white until set
    m.SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0, 1));
    auto tex = std::make_shared<Texture>("textures/wood.png", 256, 128);
    m.SetMainTexture(tex);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
    m.SetMainTextureOffset({0.25f, -0.5f});
    // Scale goes in by name and offset through the shortcut; both are read back through shortcuts,
    // which shows they share one entry.
    m.SetTextureScale("_MainTex", {2, 2});
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, -0.5f));
    EXPECT_EQ(m.mainTextureScale(), Vector2(2, 2));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    // Reading a property that was never set gives 0 rather than an error, so HasProperty is needed
    // to tell unset from 0.
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0);
    EXPECT_EQ(m.renderQueue(), Material::kGeometryQueue);
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);
}

TEST(Material, CopyIsIndependent) {
    Material shared;
    shared.SetFloat("_Value", 0.5f);
    shared.EnableKeyword("_EMISSION");
    Material instance = shared;
    instance.SetFloat("_Value", 1);
    instance.DisableKeyword("_EMISSION");
    EXPECT_EQ(shared.GetFloat("_Value"), 0.5f);
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(instance.IsKeywordEnabled("_EMISSION"));
}

TEST(MaterialPropertyBlock, HoldsOverrides) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetVector("_LocalBoundsMin", {-1, -2, -3, 0});
    block.SetFloat("_Value", 0.25f);
    EXPECT_EQ(block.GetVector("_LocalBoundsMin"), Vector4(-1, -2, -3, 0));
    EXPECT_EQ(block.GetFloat("_Value"), 0.25f);
    block.Clear();
    EXPECT_FALSE(block.HasProperty("_Value"));
}

}  // namespace
}  // namespace engine

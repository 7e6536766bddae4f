/*
 * Turns authored texture, material and sprite fields into the run-time objects that users of an
 * asset share. Reflect reads the fields, then OnLoaded completes the texture or builds the
 * material or sprite. A material or sprite requested earlier is built on that request, and Build
 * later refills the same object, so pointers already handed out remain valid.
 */
#include "engine/rendering/RenderAssets.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void TextureAsset::Reflect(Fields& f) {
    f("image", texture_->name)("width", texture_->width)("height", texture_->height)(
        "wrapMode", texture_->wrapMode)("filterMode", texture_->filterMode)("generate", generate_);
    // The recipe is checked only when reading, and problems are reported under the path of the
    // generate field.
    if (!f.reading() || !generate_) return;
    const std::string at = f.path().empty() ? "generate" : f.path() + ".generate";
    if (!texture_->name.empty())
        f.Error(at, "a texture is an image or generated, not both");
    else if (const std::string why = CheckRecipe(*generate_); !why.empty())
        f.Error(at, why);
}

void TextureAsset::OnLoaded() {
    // A texture without an image is named after its asset path.
    if (texture_->name.empty()) texture_->name = path();
    if (generate_) {
        texture_->recipe = std::make_shared<const TextureRecipe>(*generate_);
        // A generated texture is square, so the recipe's size replaces any authored width and
        // height.
        texture_->width = texture_->height = generate_->size;
    }
}

const std::shared_ptr<Material>& MaterialAsset::material() {
    if (!material_) Build();
    return material_;
}

void MaterialAsset::Reflect(Fields& f) {
    f("shader", shader)("renderQueue", renderQueue)("colors", colors)("floats", floats)(
        "vectors", vectors)("textures", textures)("textureOffsets", textureOffsets)(
        "textureScales", textureScales)("keywords", keywords);
}

void MaterialAsset::Build() {
    if (!material_) material_ = std::make_shared<Material>();
    Material& m = *material_;
    m.name = path();
    m.SetShader(shader);
    m.SetRenderQueue(renderQueue);
    for (const auto& [n, c] : colors)
        m.SetColor(n, c);
    for (const auto& [n, v] : floats)
        m.SetFloat(n, v);
    for (const auto& [n, v] : vectors)
        m.SetVector(n, v);
    // An empty texture reference is passed on as a null texture under its name.
    for (const auto& [n, t] : textures)
        m.SetTexture(n, t ? t->texture() : nullptr);
    for (const auto& [n, o] : textureOffsets)
        m.SetTextureOffset(n, o);
    for (const auto& [n, s] : textureScales)
        m.SetTextureScale(n, s);
    for (const std::string& k : keywords)
        m.EnableKeyword(k);
}

const std::shared_ptr<Sprite>& SpriteAsset::sprite() {
    if (!sprite_) Build();
    return sprite_;
}

void SpriteAsset::Reflect(Fields& f) {
    f("texture", texture)("rect", rect)("pivot", pivot)("pixelsPerUnit", pixelsPerUnit)("border",
                                                                                        border);
}

void SpriteAsset::Build() {
    if (!sprite_) sprite_ = std::make_shared<Sprite>();
    Sprite& s = *sprite_;
    s.name = path();
    s.texture = texture ? texture->texture() : nullptr;
    s.rect = {rect.x, rect.y, rect.z, rect.w};
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit;
    s.border = border;
}

namespace {
// These constants exist for their initialisers, which register the types during static
// initialisation under the names asset files give as "type".
[[maybe_unused]] const bool kTexture = TypeRegistry::Get().RegisterAsset<TextureAsset>("Texture");
[[maybe_unused]] const bool kMaterial =
    TypeRegistry::Get().RegisterAsset<MaterialAsset>("Material");
[[maybe_unused]] const bool kSprite = TypeRegistry::Get().RegisterAsset<SpriteAsset>("Sprite");
}  // namespace

}  // namespace engine

/*
 * Looks after a renderer's material slots and its place in the RenderWorld's list. materials_ and
 * owned_ run in parallel and must keep the same length, while assets_ may be shorter or empty when
 * materials were set in code. Slots start out shared; material() and materials() swap in a private
 * copy on first use and mark it in owned_. Enabling registers the renderer and disabling takes it
 * out.
 */
#include "engine/rendering/Renderer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rendering/BoundsMath.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

namespace {
std::shared_ptr<Material> CopyOf(const Material& m) {
    auto copy = std::make_shared<Material>(m);
    copy->name = m.name + " (Instance)";
    return copy;
}
}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!assets_.empty()) assets_[0] = nullptr;  // set in code: a copy no longer gets the asset
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    assets_.clear();
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!owned_[0]) {
        materials_[0] = CopyOf(*materials_[0]);
        // Marks the slot so later calls return this same copy. Setting a shared material clears
        // the mark again.
        owned_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i] || !materials_[i]) continue;
        materials_[i] = CopyOf(*materials_[i]);
        owned_[i] = true;
    }
    return materials_;
}

void Renderer::SetMaterialAsset(AssetRef<MaterialAsset> asset) {
    // This call clears the first asset entry, so the asset has to be stored after it.
    SetSharedMaterial(asset ? asset->material() : nullptr);
    if (assets_.empty()) assets_.resize(1);
    assets_[0] = asset;
}

void Renderer::SetMaterialAssets(std::vector<AssetRef<MaterialAsset>> assets) {
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(assets.size());
    for (const auto& a : assets)
        materials.push_back(a ? a->material() : nullptr);
    // The assets are moved in only after this call, because it empties assets_.
    SetSharedMaterials(std::move(materials));
    assets_ = std::move(assets);
}

void Renderer::Reflect(Fields& f) {
    // Goes through the setter so that reading the field fills materials_ and owned_ as well as
    // assets_.
    f.Property(
        "materials", [this] { return assets_; },
        [this](std::vector<AssetRef<MaterialAsset>> a) { SetMaterialAssets(std::move(a)); });
    f("shadowCastingMode", shadowCastingMode)("receiveShadows", receiveShadows)(
        "sortingOrder", sortingOrder)("sortingLayerID", sortingLayerID);
}

Bounds Renderer::bounds() const {
    return TransformBounds(localBounds(), transform()->localToWorldMatrix());
}

void Renderer::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
}

void Renderer::OnDisable() {
    // Uses FindSystem rather than Of, so that disabling does not create a RenderWorld just to
    // remove something from it.
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

}  // namespace engine

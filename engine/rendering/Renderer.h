// What every drawn thing shares: materials (shared, or this renderer's own copies), a property
// block of per-renderer overrides, shadow flags, sorting and world bounds.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
LUMORA_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)

class MaterialAsset;

class Renderer : public Behaviour {
public:
    // The first material. Setting it replaces the first slot (adding one when there is none)
    // and drops this renderer's copy of it.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot takes the asset's material (none for an empty asset), which a copy of the
    // renderer gets too.
    void SetMaterialAsset(AssetRef<MaterialAsset> asset);
    // Shares the materials of these assets; they are what a copy of the renderer gets.
    void SetMaterialAssets(std::vector<AssetRef<MaterialAsset>> assets);
    const std::vector<AssetRef<MaterialAsset>>& materialAssets() const { return assets_; }

    // This renderer's own copy of the first material, made on first use; from then on the
    // shared material reads the copy too. Null when there is no material.
    std::shared_ptr<Material> material();
    // Assigns without copying (the same as SetSharedMaterial).
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;

    // Bounds in the object's space, and the world box holding them.
    virtual Bounds localBounds() const { return {}; }
    virtual Bounds bounds() const;

    // "materials" are the authored material assets: materials set in code are not copied.
    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<AssetRef<MaterialAsset>> assets_;
    std::vector<bool> owned_;  // slot holds this renderer's copy
    MaterialPropertyBlock block_;
};

}  // namespace engine

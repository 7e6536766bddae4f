/*
 * A texture's scale and offset share one Vector4, scale in xy and offset in zw, so each setter
 * reads it, replaces its half and writes it back. On an unset texture, offset (0.5, 0) stores (1,
 * 1, 0.5, 0).
 */
#include "engine/rendering/Material.h"

namespace engine {

void Material::SetTextureOffset(std::string_view n, const Vector2& offset) {
    Vector4 st = props_.GetTextureScaleOffset(n);
    props_.SetTextureScaleOffset(n, {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureOffset(std::string_view n) const {
    const Vector4 st = props_.GetTextureScaleOffset(n);
    return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view n, const Vector2& scale) {
    Vector4 st = props_.GetTextureScaleOffset(n);
    props_.SetTextureScaleOffset(n, {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureScale(std::string_view n) const {
    const Vector4 st = props_.GetTextureScaleOffset(n);
    return {st.x, st.y};
}

// Disabling a keyword that is not enabled does nothing.
void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine

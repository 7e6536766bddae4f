// Tweens of material values: colours, floats and texture offsets. Each targets the material
// (KillTweensOf(material.get()) finds it) and stops writing once the material is gone.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/rendering/Material.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

struct MaterialTweens {
    // The main colour ("_Color"), or a named one.
    static Tween Color(const std::shared_ptr<Material>& material, const engine::Color& end,
                       float duration);
    static Tween Color(const std::shared_ptr<Material>& material, std::string property,
                       const engine::Color& end, float duration);
    // The main colour's alpha alone.
    static Tween Fade(const std::shared_ptr<Material>& material, float endAlpha, float duration);
    static Tween Float(const std::shared_ptr<Material>& material, std::string property, float end,
                       float duration);
    // The main texture's offset, or a named texture's.
    static Tween Offset(const std::shared_ptr<Material>& material, const Vector2& end,
                        float duration);
    static Tween Offset(const std::shared_ptr<Material>& material, std::string texture,
                        const Vector2& end, float duration);
};

struct SpriteTweens {
    // The sprite renderer's colour, or its alpha alone; the tween targets the renderer and dies
    // with it.
    static Tween Color(SpriteRenderer* sprite, const engine::Color& end, float duration);
    static Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration);
};

}  // namespace engine

/*
 * Builds tweens by handing Tweens::To a getter, a setter, an end value and a duration. The
 * material functions end in one template that holds the material weakly, and the overloads without
 * a name forward to the named ones with the main colour or main texture. The sprite functions do
 * the same job with a Ref to the renderer. Each tween is also tagged with the address of its
 * object, so that it can be looked up by it.
 */
#include "engine/rendering/MaterialTweens.h"

#include "engine/core/Ref.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// The closures capture a weak_ptr, so a running tween does not keep the material alive. Each lock
// holds it just for the length of one read or write.
template <class T, class Get, class Set>
Tween MaterialTween(const std::shared_ptr<Material>& material, Get get, Set set, T end,
                    float duration) {
    std::weak_ptr<Material> weak = material;
    Tween t = Tweens::To<T>(
        [weak, get]() -> T {
            auto m = weak.lock();
            // With the material gone there is nothing to read, but the getter must still return a
            // T, so it gives a value-initialised one; the setter then skips its write.
            return m ? get(*m) : T{};
        },
        [weak, set](const T& v) {
            if (auto m = weak.lock()) set(*m, v);
        },
        end, duration);
    return t.Target(static_cast<const void*>(material.get()));
}

}  // namespace

Tween MaterialTweens::Color(const std::shared_ptr<Material>& material, const engine::Color& end,
                            float duration) {
    return Color(material, std::string(Material::kMainColor), end, duration);
}

Tween MaterialTweens::Color(const std::shared_ptr<Material>& material, std::string property,
                            const engine::Color& end, float duration) {
    return MaterialTween<engine::Color>(
        material, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, const engine::Color& c) { m.SetColor(property, c); }, end,
        duration);
}

Tween MaterialTweens::Fade(const std::shared_ptr<Material>& material, float endAlpha,
                           float duration) {
    return MaterialTween<float>(
        material, [](const Material& m) { return m.color().a; },
        [](Material& m, const float& a) {
            // The colour is read afresh at each step and written back with just the alpha changed,
            // so a change to red, green or blue during the fade survives. A colour of (1, 0.5, 0,
            // 1) at a step value of 0.25 becomes (1, 0.5, 0, 0.25).
            engine::Color c = m.color();
            c.a = a;
            m.SetColor(c);
        },
        endAlpha, duration);
}

Tween MaterialTweens::Float(const std::shared_ptr<Material>& material, std::string property,
                            float end, float duration) {
    return MaterialTween<float>(
        material, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, const float& v) { m.SetFloat(property, v); }, end, duration);
}

Tween MaterialTweens::Offset(const std::shared_ptr<Material>& material, const Vector2& end,
                             float duration) {
    return Offset(material, std::string(Material::kMainTexture), end, duration);
}

Tween MaterialTweens::Offset(const std::shared_ptr<Material>& material, std::string texture,
                             const Vector2& end, float duration) {
    return MaterialTween<Vector2>(
        material, [texture](const Material& m) { return m.GetTextureOffset(texture); },
        [texture](Material& m, const Vector2& o) { m.SetTextureOffset(texture, o); }, end,
        duration);
}

Tween SpriteTweens::Color(SpriteRenderer* sprite, const engine::Color& end, float duration) {
    // The Ref is tested on each call, because the renderer may be destroyed while the tween still
    // runs.
    Ref<SpriteRenderer> ref(sprite);
    return Tweens::To<engine::Color>([ref] { return ref ? ref->color : engine::Color(); },
                                     [ref](const engine::Color& c) {
                                         if (ref) ref->color = c;
                                     },
                                     end, duration)
        .Target(static_cast<const Object*>(sprite));
}

Tween SpriteTweens::Fade(SpriteRenderer* sprite, float endAlpha, float duration) {
    Ref<SpriteRenderer> ref(sprite);
    return Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                             [ref](const float& a) {
                                 if (ref) ref->color.a = a;
                             },
                             endAlpha, duration)
        .Target(static_cast<const Object*>(sprite));
}

}  // namespace engine

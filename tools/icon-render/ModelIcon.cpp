#include "tools/icon-render/ModelIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"

namespace icon_render {

namespace {

using engine::Vector3;

constexpr float kFieldOfView = 30;
// The share of the icon's half-width the item may take: a little room around it.
constexpr float kFill = 0.88f;

engine::Bounds DrawnBounds(engine::GameObject* root, bool& any) {
    engine::Bounds total;
    any = false;
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        if (!any) {
            total = b;
            any = true;
        } else {
            total.Encapsulate(b.min());
            total.Encapsulate(b.max());
        }
    }
    return total;
}

// How far back the camera must stand for every corner of `box` to fit the view.
float FitDistance(const engine::Bounds& box, const engine::Quaternion& look) {
    const float tanHalf = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180) * kFill;
    const engine::Quaternion toView = engine::QuaternionMath::Inverse(look);
    float distance = 0;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                             i & 4 ? box.max().z : box.min().z};
        // In the camera's frame, with the camera at the box's centre: x right, y up, z ahead.
        const Vector3 p = toView * (corner - box.center);
        const float needed = std::max(std::abs(p.x), std::abs(p.y)) / tanHalf - p.z;
        distance = std::max(distance, needed);
    }
    return distance;
}

// The picture and its coverage from the same view drawn over black and over white.
IconImage Unmix(const std::vector<std::uint8_t>& black, const std::vector<std::uint8_t>& white,
                int width, int height) {
    IconImage image(width, height);
    for (std::size_t i = 0; i + 3 < black.size() && i + 3 < white.size(); i += 4) {
        int spread = 0;
        for (int c = 0; c < 3; ++c)
            spread += white[i + c] - black[i + c];
        const float alpha = std::clamp(1.0f - spread / (3 * 255.0f), 0.0f, 1.0f);
        std::uint8_t* p = &image.rgba[i];
        for (int c = 0; c < 3; ++c)
            p[c] =
                alpha > 0
                    ? static_cast<std::uint8_t>(std::lround(std::min(255.0f, black[i + c] / alpha)))
                    : 0;
        p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
    return image;
}

}  // namespace

ModelIconResult DrawModelIcon(const ModelEntry& model, int size, int supersample) {
    ModelIconResult out;
    engine::World* world = engine::World::Current();
    auto tpl = world->content().LoadTemplate(model.templatePath);
    if (!tpl.ok()) {
        out.error = tpl.ErrorText();
        return out;
    }
    engine::GameObject* item = engine::Instantiate(tpl.value, Vector3{0, 0, 0},
                                                   engine::QuaternionMath::identity(), nullptr);
    for (const std::string& path : model.hide) {
        engine::Transform* part = item->transform()->Find(path);
        if (!part) {
            out.error = model.templatePath + " has no part " + path + " to hide";
            engine::Object::DestroyImmediate(item);
            return out;
        }
        part->gameObject()->SetActive(false);
    }
    bool any = false;
    const engine::Bounds box = DrawnBounds(item, any);
    if (!any) {
        out.error = model.templatePath + " draws nothing";
        engine::Object::DestroyImmediate(item);
        return out;
    }

    // The camera looks at the item's middle from its front, turned and raised.
    const float yaw = model.yaw * 3.14159265f / 180, pitch = model.pitch * 3.14159265f / 180;
    const Vector3 back{std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                       std::cos(yaw) * std::cos(pitch)};
    const engine::Quaternion look = engine::QuaternionMath::LookRotation(-back);
    const float distance = FitDistance(box, look);

    auto* cameraObject = engine::GameObject::Create("IconCamera");
    cameraObject->transform()->SetPosition(box.center + back * distance);
    cameraObject->transform()->SetRotation(look);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kFieldOfView);
    camera->SetNearClipPlane(std::max(0.01f, distance * 0.05f));
    camera->SetFarClipPlane(distance * 4 + 10);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    auto target = std::make_shared<engine::RenderTexture>(size * supersample, size * supersample);
    camera->SetTargetTexture(target);
    camera->SetEnabled(false);  // drawn only when asked

    // A key light from above the camera's left shoulder and a softer fill from the right.
    auto* key = engine::GameObject::Create("IconKeyLight");
    key->transform()->SetRotation(look * engine::QuaternionMath::Euler(35, -40, 0));
    auto* keyLight = key->AddComponent<engine::Light>();
    keyLight->type = engine::LightType::Directional;
    keyLight->intensity = 1.0f;
    auto* fill = engine::GameObject::Create("IconFillLight");
    fill->transform()->SetRotation(look * engine::QuaternionMath::Euler(10, 50, 0));
    auto* fillLight = fill->AddComponent<engine::Light>();
    fillLight->type = engine::LightType::Directional;
    fillLight->intensity = 0.45f;

    // Drawn over black and over white: what changes with the background is how see-through
    // each pixel is (the window's render targets keep no alpha of their own).
    std::vector<std::uint8_t> overBlack;
    for (const engine::Color& background : {engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1}}) {
        camera->SetBackgroundColor(background);
        const engine::RenderStatus drawn = camera->Render();
        if (!drawn) {
            out.error = drawn.message;
            break;
        }
        if (overBlack.empty()) {
            overBlack = target->pixels();
            continue;
        }
        out.image =
            Shrink(Unmix(overBlack, target->pixels(), target->width, target->height), supersample);
    }
    for (engine::GameObject* go : {item, cameraObject, key, fill})
        engine::Object::DestroyImmediate(go);
    return out;
}

}  // namespace icon_render

// A quest runner, a camera at the origin looking along +z on a 1280x720 screen, and the world
// indicator manager on an overlay canvas, with a marker template from an in-memory file.
#pragma once

#include <string>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "tests/game/quests/QuestFixture.h"

namespace game::testing {

// The on-screen part starts active and the off-screen part inactive, so a fresh marker shows no
// arrow until the manager decides it needs one. The icon sits below the turning object and
// inherits its rotation, so it has to be turned back to stay upright. The canvasGroup reference
// names the marker's own object, which carries that component.
inline constexpr const char* kIndicatorTemplate = R"({"objects": [{"id": "marker",
    "name": "Marker", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
      {"type": "Indicator", "onScreenIndicator": {"ref": "on"}, "offScreenIndicator": {"ref": "off"},
       "offScreenRotate": {"ref": "turn"}, "canvasGroup": {"ref": "marker"},
       "offScreenIcon": {"ref": "icon"}}],
    "children": [
      {"id": "on", "name": "OnScreen", "components": [{"type": "RectTransform"}]},
      {"id": "off", "name": "OffScreen", "active": false, "components": [{"type": "RectTransform"}],
       "children": [{"id": "turn", "name": "Rotate", "components": [{"type": "RectTransform"}],
         "children": [{"id": "icon", "name": "Icon", "components": [{"type": "RectTransform"}]}]}]}]}]})";

// A test makes objects with Target, registers them through SetIndicator or AddTarget, and then
// steps a frame so that the manager places the markers. The screen size, field of view and margins
// set here are the source of the pixel numbers the tests expect.
class IndicatorFixture : public QuestFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // The base set-up comes first because it provides the world used below. A failed ASSERT here
    // also keeps the test body from running, so tests can use the pointers without checking them.
    void SetUp() override {
        QuestFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        world.content().AddFile("ui/hud/Marker.json", kIndicatorTemplate);
        auto loaded = world.content().LoadTemplate("ui/hud/Marker.json");
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        prefab = loaded.value->GetComponent<Indicator>();
        ASSERT_NE(prefab, nullptr);

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        // The replacement camera in the scene-load test carries the same tag, since the manager
        // looks for the main camera.
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);

        engine::RectTransform* rect = engine::RectTransform::Create("Indicators");
        rect->gameObject()->AddComponent<engine::Canvas>();
        group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
        manager = rect->gameObject()->AddComponent<TargetIndicatorManager>();
        manager->SetMainCanvasGroup(group);
        // Half the screen less this margin gives the arrow rectangle: 640 - 60 = 580 and 360 - 60
        // = 300, so arrows stay within x 60 to 1220 and y 60 to 660.
        manager->screenBoundOffset = {60, 60};
        manager->minScale = 0.5f;
        // The smallest scale belongs to the larger distance: markers are full size up to 4 units
        // away and half size from 20 units on.
        manager->minScaleDistance = 20;
        manager->maxScaleDistance = 4;
        Frames(1);  // started
        manager->ReloadCamera();
    }

    // Making a target does not register it; its indicator stays null until the test asks for one.
    IndicatorTarget* Target(const std::string& name, engine::Vector3 position,
                            bool offscreen = true, bool questTarget = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* target = go->AddComponent<IndicatorTarget>();
        target->SetIndicatorPrefab(prefab);
        target->SetNeedOffscreenIndicator(offscreen);
        target->isQuestTarget = questTarget;
        // Made in code, the target was enabled before it knew it is a quest target.
        if (questTarget) {
            // Enabling is when a quest target starts listening for focus changes, so the flag has
            // to be set before it happens.
            target->SetEnabled(false);
            target->SetEnabled(true);
        }
        return target;
    }

    void Frames(int n) { world.StepFrames(n, kFrame); }

    Indicator* prefab = nullptr;
    engine::Camera* camera = nullptr;
    engine::CanvasGroup* group = nullptr;
    TargetIndicatorManager* manager = nullptr;
};

}  // namespace game::testing

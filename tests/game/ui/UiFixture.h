// The panel manager on its four layers, with panel templates from in-memory content files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UiConfig.h"

namespace game::testing {

// A panel template: a stretched canvas with `component` (and its extra fields) on the root,
// and `children` (a JSON array) under it.
inline std::string PanelTemplate(const std::string& component, const std::string& fields = "",
                                 const std::string& children = "") {
    return R"({"objects": [{"id": "panel", "name": ")" + component +
           R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
           "sizeDelta": [0, 0]}, {"type": "Canvas"}, {"type": "CanvasGroup"},
           {"type": ")" +
           component + R"(", "root": {"ref": "panel"}, "openSound": "None",
           "closeSound": "None")" +
           (fields.empty() ? "" : ", " + fields) + "}]" +
           (children.empty() ? "" : R"(, "children": )" + children) + "}]}";
}

// Makes the UI configuration from `templates` (content path -> template text), then the
// manager and its layer canvases.
inline GUIManager* MakeGui(engine::World& world,
                           const std::map<std::string, std::string>& templates) {
    std::string list;
    for (const auto& [path, text] : templates) {
        world.content().AddFile(path, text);
        list += (list.empty() ? "" : ", ") + std::string(R"({"template": ")") + path + "\"}";
    }
    world.content().AddFile("config/UiConfig.json",
                            R"({"type": "UiConfig", "panelInstances": [)" + list + "]}");
    ConfigManager* cfg = ConfigManager::Instance();
    cfg->uiConfig = engine::Assets::Load<UiConfig>("config/UiConfig.json");
    EXPECT_TRUE(cfg->uiConfig);

    GUIManager* gui = GUIManager::Instance();
    engine::RectTransform* root = engine::RectTransform::Create("UI");
    gui->root = root->gameObject()->AddComponent<engine::Canvas>();
    auto layer = [root](const std::string& name, int order) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, root);
        rect->SetAnchors({0, 0}, {1, 1});
        auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        return canvas;
    };
    gui->layerScreen = layer("LayerScreen", 10);
    gui->layerPopup = layer("LayerPopup", 20);
    gui->layerNotify = layer("LayerNotify", 30);
    gui->layerLoading = layer("LayerLoading", 40);
    return gui;
}

}  // namespace game::testing

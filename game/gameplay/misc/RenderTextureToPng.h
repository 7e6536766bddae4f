// An authoring tool: draws a camera once into a new render target and writes it as a PNG file.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderStatus.h"
#include "game/utils/Int2.h"

namespace game {

class RenderTextureToPng : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> currentCamera;
    Int2 imageResolution{1024, 1024};
    std::string saveName;
    std::string savePath;

    // Survives scene loads.
    void Awake() override;
    // Writes savePath + "/" + saveName + ".png", making the folder when missing. Headless (no
    // renderer) nothing is written and the reason is logged and returned.
    engine::RenderStatus SaveToPng();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

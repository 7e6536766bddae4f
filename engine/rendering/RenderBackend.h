// What the front-end offers the rendering state: drawing a camera on demand (for render
// targets read back by the game). Headless there is none.
#pragma once

#include "engine/rendering/RenderStatus.h"

namespace engine {

class Camera;
class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the camera's view now into `target` and stores the pixels in it.
    virtual RenderStatus RenderCamera(Camera& camera, RenderTexture& target) = 0;
};

}  // namespace engine

/*
 * Starts at once and takes a camera before or after that, since neither call checks the other; a
 * null camera is stored and recorded as "none".
 */
#include "services/ads/LocalBillboardAds.h"

#include "engine/rendering/Camera.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace services {

void LocalBillboardAds::Initialize() {
    initialized_ = true;
    hub_.Record(kService, "Initialize", "", "initialised");
}

void LocalBillboardAds::SetCamera(engine::Camera* camera) {
    camera_ = camera;
    hub_.Record(kService, "SetCamera",
                camera ? CallText::Quoted(camera->gameObject()->name()) : "none", "set");
}

}  // namespace services

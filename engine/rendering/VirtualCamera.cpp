/*
 * Lists a virtual camera in its world's RenderWorld while it is enabled. OnEnable takes an
 * activation serial and joins the list, OnDisable undoes both, and Prioritize takes a fresh serial
 * without leaving it. IsLive runs CameraBrain's selection again on each call, so no live flag is
 * stored.
 */
#include "engine/rendering/VirtualCamera.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/CameraBrain.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

CameraPose VirtualCamera::pose() const {
    const Transform* t = transform();
    return {t->position(), t->rotation()};
}

void VirtualCamera::Prioritize() {
    // An inactive camera keeps serial 0, so it takes no number here.
    if (!isActiveAndEnabled()) return;
    if (World* w = gameObject()->world())
        activationSerial_ = RenderWorld::Of(*w).NextActivationSerial();
}

bool VirtualCamera::IsLive() const {
    World* w = gameObject()->world();
    RenderWorld* rw = w ? w->FindSystem<RenderWorld>() : nullptr;
    return rw && isActiveAndEnabled() && CameraBrain::SelectLive(rw->virtualCameras()) == this;
}

void VirtualCamera::Reflect(Fields& f) {
    f("priority", priority)("fieldOfView", fieldOfView)("nearClipPlane", nearClipPlane)(
        "farClipPlane", farClipPlane)("orthographicSize", orthographicSize);
}

void VirtualCamera::OnEnable() {
    World* w = gameObject()->world();
    if (!w) return;
    RenderWorld& rw = RenderWorld::Of(*w);
    activationSerial_ = rw.NextActivationSerial();
    rw.Add(this);
}

void VirtualCamera::OnDisable() {
    activationSerial_ = 0;
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

// OnDisable may have run before this; the serial is then set to 0 again and Remove is asked a
// second time.
void VirtualCamera::OnDestroy() {
    OnDisable();
}

LUMORA_REGISTER_COMPONENT(VirtualCamera);

}  // namespace engine

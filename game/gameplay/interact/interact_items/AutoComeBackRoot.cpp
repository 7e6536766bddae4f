/*
 * Returns an object to its home transform when the player is far off and looking elsewhere.
 * AssignRoot or the editor field gives the home, EnableComeBackFlag arms the check after a delay,
 * and Update tests it each frame until ComeBackRoot moves the object and disarms it. Each return
 * therefore needs a fresh arming.
 */
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Vector3;

void AutoComeBackRoot::Awake() {
    if (!context) context = transform();
}

void AutoComeBackRoot::Start() {
    _camera = engine::Camera::main();
    // With the editor option on, this replaces a root assigned before Start; with it off, that
    // root is kept.
    if (assignRootInEditor) _root = root;
}

void AutoComeBackRoot::AssignRoot(engine::Transform* newRoot) {
    _root = newRoot;
}

void AutoComeBackRoot::EnableComeBackFlag() {
    // The call is targeted at this object so that DisableComeBackFlag can kill it while it is
    // still pending.
    engine::Tweens::DelayedCall(kArmDelay, [this] { _comeBackFlag = true; }).Target(this);
}

void AutoComeBackRoot::DisableComeBackFlag() {
    engine::Tweens::KillTweensOf(this);
    _comeBackFlag = false;
}

void AutoComeBackRoot::ComeBackRoot() {
    if (!context || !_root) {
        engine::Log::Warning("AutoComeBackRoot on '" + name() + "': no home point");
        return;
    }
    context->SetParent(_root.get(), false);
    context->SetLocalPosition(Vector3(0, 0, 0));
    // The quaternion takes w first, so this is the identity rotation.
    context->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    _comeBackFlag = false;
    onComeback.Invoke();
}

void AutoComeBackRoot::ComeBackRootWithDelayShow() {
    ComeBackRoot();
}

float AutoComeBackRoot::FloorDistance(const Vector3& a, const Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

bool AutoComeBackRoot::InView(const Vector3& point) const {
    const Vector3 v = _camera->WorldToViewportPoint(point);
    // The depth test is needed because a point behind the camera can still project into the 0 to 1
    // range. Only the single point is tested, not the object's size.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void AutoComeBackRoot::Update() {
    if (!_comeBackFlag || !_camera || !context || !_root) return;
    if (InView(context->position()) || InView(_root->position())) return;
    _cameraPos = _camera->transform()->position();
    // A camera at (0, 1.7, 0) and a tool at (3, 0, 4) are 5 apart on the floor, which does not
    // exceed a maxDistance of 5, so the tool stays.
    if (FloorDistance(_cameraPos, context->position()) > maxDistance) ComeBackRoot();
}

void AutoComeBackRoot::Reflect(engine::Fields& f) {
    f("assignRootInEditor", assignRootInEditor)("root", root)("maxDistance", maxDistance)(
        "context", context)("onComeback", onComeback);
}

LUMORA_REGISTER_COMPONENT(AutoComeBackRoot);
LUMORA_REGISTER_OPERATION(AutoComeBackRoot, AssignRoot);
LUMORA_REGISTER_OPERATION(AutoComeBackRoot, EnableComeBackFlag);
LUMORA_REGISTER_OPERATION(AutoComeBackRoot, DisableComeBackFlag);
LUMORA_REGISTER_OPERATION(AutoComeBackRoot, ComeBackRoot);
LUMORA_REGISTER_OPERATION(AutoComeBackRoot, ComeBackRootWithDelayShow);

}  // namespace game

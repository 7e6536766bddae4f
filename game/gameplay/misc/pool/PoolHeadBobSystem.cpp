/*
 * Drives the transform's local position from LateUpdate in two phases. EnterPool starts a timed
 * dip in which a curve scales the height; when the time is up, LateUpdate itself switches to
 * bobbing, which adds small offsets while the body is nearly still and eases back to the position
 * captured in Start. ExitPool ends both phases.
 */
#include "game/gameplay/misc/pool/PoolHeadBobSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

// Horizontal speed at or below which the swimmer counts as floating still.
constexpr float kStillSpeed = 0.1f;
// Compared with a squared distance, so it stands for 1e-5 units; nearer than that the pull to rest
// is skipped.
constexpr float kRestSqr = 1e-10f;

engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void PoolHeadBobSystem::Start() {
    _startPos = transform()->localPosition();
}

void PoolHeadBobSystem::EnterPool() {
    if (jumpInPoolSound) jumpInPoolSound->Play();
    _dipFrom = transform()->localPosition();
    _dipTime = 0;
    if (waterPoolSound) waterPoolSound->Play();
}

void PoolHeadBobSystem::ExitPool() {
    _dipTime = -1;
    _isUpdating = false;
    if (waterPoolSound) waterPoolSound->Stop();
}

void PoolHeadBobSystem::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* head = transform();
    if (_dipTime >= 0) {
        _dipTime += dt;
        // A duration of zero or less counts as finished at once and avoids the division; with 1.5
        // seconds, 0.75 gives t = 0.5.
        const float t = enterPoolTime > 0 ? std::min(_dipTime / enterPoolTime, 1.0f) : 1.0f;
        const float curve =
            !poolEnterHeadBobCurve.keys().empty() ? poolEnterHeadBobCurve.Evaluate(t) : 1;
        // The curve is a factor, not an offset: from a height of 0.6, a value of 0.5 puts the head
        // at 0.3. Without keys the factor is 1 and the height holds.
        head->SetLocalPosition({_dipFrom.x, _dipFrom.y * curve, _dipFrom.z});
        if (_dipTime >= enterPoolTime) {
            _dipTime = -1;
            _isUpdating = true;
        }
        return;
    }
    if (!_isUpdating) return;
    // The clamp stops a long frame from overshooting the rest position: smooth 10 gives 0.2 at
    // 0.02 s and reaches 1 at 0.1 s.
    const float k = std::clamp(smooth * dt, 0.0f, 1.0f);
    engine::Vector3 pos = head->localPosition();
    const engine::Vector3 v = rgBody ? rgBody->velocity() : engine::Vector3(0, 0, 0);
    if (v.x * v.x + v.z * v.z <= kStillSpeed * kStillSpeed) {
        const float time = engine::Time::time();
        pos.x += k * (std::cos(time * frequency * 0.5f) * amountX * 1.6f);
        pos.y += k * (std::sin(time * frequency) * amountY * 1.4f);
    }
    const engine::Vector3 d = pos - _startPos;
    if (d.x * d.x + d.y * d.y + d.z * d.z > kRestSqr) pos = Lerp(pos, _startPos, k);
    head->SetLocalPosition(pos);
}

void PoolHeadBobSystem::Reflect(engine::Fields& f) {
    f("rgBody", rgBody)("amountY", amountY)("amountX", amountX)("frequency", frequency);
    f("smooth", smooth)("enterPoolTime", enterPoolTime);
    f("poolEnterHeadBobCurve", poolEnterHeadBobCurve);
    f("waterPoolSound", waterPoolSound)("jumpInPoolSound", jumpInPoolSound);
}

LUMORA_REGISTER_COMPONENT(PoolHeadBobSystem);

}  // namespace game

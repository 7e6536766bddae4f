/*
 * Shows a star reward as a row of flying icons and pays it in one sum when the last of them lands.
 * ClaimStar opens a claim shared by the pending list, the spawning routine and the landing
 * callbacks; SpawnStars launches the icons and marks the final one. The claim's credited flag is
 * what keeps Land and Settle from both paying it. Settle stops the launches, removes the icons and
 * pays every open claim.
 */
#include "game/ui/hud/currency/StarClaimFx.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/ui/hud/currency/IconFlight.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

constexpr const char* kStarPlacement = "Quest";

void AddStars(int value) {
    if (GameManager::HasInstance()) GameManager::Instance()->AddStar(value, kStarPlacement);
}

}  // namespace

int StarClaimFx::IconCount(int value) {
    // 25 gives 2 + 1 = 3 icons, 30 gives 3 and 4 gives 1. Testing the remainder, instead of adding
    // 9 before dividing, cannot overflow for large values.
    return value > 0 ? value / 10 + (value % 10 != 0 ? 1 : 0) : 0;
}

void StarClaimFx::ClaimStar(int value, engine::Transform* spawnPoint, float interval) {
    const int count = IconCount(value);
    // Zero and negative values end here, so nothing below sees them.
    if (count == 0) return;
    if (!starIconPrefab || !isActiveAndEnabled()) {
        AddStars(value);
        return;
    }
    engine::Vector3 offset{0};
    // Shifts the start and the burst box together; with no spawnPoint the stars start at
    // spawnTrans itself.
    if (spawnPoint && spawnTrans) offset = spawnPoint->position() - spawnTrans->position();
    auto claim = std::make_shared<Claim>();
    claim->value = value;
    _claims.push_back(claim);
    StartRoutine(SpawnStars(std::move(claim), count, interval, offset));
}

void StarClaimFx::TestSpawn(int value) {
    ClaimStar(value, nullptr, 0.05f);
}

engine::Routine StarClaimFx::SpawnStars(std::shared_ptr<Claim> claim, int count, float interval,
                                        engine::Vector3 offset) {
    for (int i = 0; i < count; ++i) {
        AudioAssistant::Shot(TypeSound::RewardSpawn);
        // The mark goes by launch order. All flights of a claim use the same times, so the star
        // launched last is normally also the last to land.
        SpawnStar(claim, i == count - 1, offset);
        co_await engine::WaitForSeconds{interval};
    }
}

void StarClaimFx::SpawnStar(const std::shared_ptr<Claim>& claim, bool last,
                            const engine::Vector3& offset) {
    if (minRdTrans) _minRdPos = minRdTrans->position();
    if (maxRdTrans) _maxRdPos = maxRdTrans->position();
    const engine::Vector3 from = spawnTrans ? spawnTrans->position() : Transform()->position();
    const engine::Vector3 burstTo = IconFlight::RandomPoint(_minRdPos, _maxRdPos) + offset;
    IconFlightTimes times;
    times.burst = 0.35f;
    // Filled after Launch returns, because the arrival callback is built before the icon it has to
    // find.
    auto star = std::make_shared<engine::Ref<engine::GameObject>>();
    engine::GameObject* made = IconFlight::Launch(
        starIconPrefab.get(), Transform(), from + offset, burstTo, starIcon.get(), times,
        [this, claim, last, star] { Land(claim, last, star->get()); });
    if (!made) {
        // With no icon there is no arrival to wait for, and a last star must still pay the claim.
        Land(claim, last, nullptr);
        return;
    }
    *star = made;
    _stars.emplace_back(made);
}

void StarClaimFx::Land(const std::shared_ptr<Claim>& claim, bool last, engine::GameObject* star) {
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    // Raised before the claim is paid, so listeners of the last star still see the old star total.
    onCollected.Invoke();
    AudioAssistant::Shot(TypeSound::StarCollect);
    IconFlight::Pop(starIcon.get());
    if (star) {
        std::erase_if(_stars, [star](const auto& s) { return !s || s.get() == star; });
        IconFlight::Vanish(star);
    }
    if (last) {
        // Dropped from the list before paying, so uncredited no longer counts it when listeners of
        // the star gain ask. The caller's own reference keeps the claim alive for the next line.
        std::erase(_claims, claim);
        Credit(*claim);
    }
}

void StarClaimFx::Credit(Claim& claim) {
    // A Settle called by an onCollected listener may have paid this claim already; the landing
    // that follows must then add nothing.
    if (claim.credited) return;
    claim.credited = true;
    AddStars(claim.value);
}

int StarClaimFx::uncredited() const {
    int sum = 0;
    for (const auto& claim : _claims) {
        // A claim counts in full until its last star lands: with two of the three icons for 25
        // stars landed, this is still 25.
        if (!claim->credited) sum += claim->value;
    }
    return sum;
}

void StarClaimFx::Settle() {
    // No star may be launched once its claim has been paid below.
    StopAllRoutines();
    std::vector<std::shared_ptr<Claim>> claims = std::move(_claims);
    _claims.clear();
    std::vector<engine::Ref<engine::GameObject>> stars = std::move(_stars);
    _stars.clear();
    for (const auto& star : stars) {
        if (!star) continue;
        engine::Tweens::KillTweensOf(star->transform());
        engine::Object::Destroy(star.get());
    }
    for (const auto& claim : claims)
        Credit(*claim);
}

void StarClaimFx::OnDisable() {
    Settle();
}

void StarClaimFx::OnDestroy() {
    Settle();
}

void StarClaimFx::Reflect(engine::Fields& f) {
    f("starIcon", starIcon)("spawnTrans", spawnTrans)("maxRdTrans", maxRdTrans);
    f("minRdTrans", minRdTrans)("starIconPrefab", starIconPrefab)("onCollected", onCollected);
}

LUMORA_REGISTER_COMPONENT(StarClaimFx);
LUMORA_REGISTER_OPERATION(StarClaimFx, TestSpawn);

}  // namespace game

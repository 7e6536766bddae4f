/*
 * Splits a money gain over several coin icons and pays each share when its coin lands. ClaimMoney
 * opens a claim that the pending list, the spawning routine and the landing callbacks share;
 * SpawnCoins launches the coins at intervals, and Land pays through Credit, which lowers the
 * claim's unpaid amount. Settle ends everything early by stopping the routine, removing the icons
 * and paying what the claims still hold. A coin is therefore only the carrier: the claim decides
 * how much is still owed.
 */
#include "game/ui/hud/currency/MoneyClaimFx.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/GameManager.h"
#include "game/ui/hud/currency/IconFlight.h"

namespace game {

namespace {

void AddMoney(int value, const std::string& position) {
    if (GameManager::HasInstance()) GameManager::Instance()->AddMoney(value, position, false);
}

}  // namespace

void MoneyClaimFx::ClaimMoney(int value, const std::string& position, engine::Transform* spawnPoint,
                              int loops, float interval) {
    if (value < 0) return;
    // A value of 0 passes the check above and still flies its coins, each carrying 0.
    if (loops <= 0 || !moneyIconPrefab || !isActiveAndEnabled()) {
        AddMoney(value, position);
        return;
    }
    // The offset moves both the start and the burst box, so the coins leave from spawnPoint while
    // the box keeps its place relative to them. Without both transforms it stays zero.
    engine::Vector3 offset{0};
    if (spawnPoint && spawnTrans) offset = spawnPoint->position() - spawnTrans->position();
    auto claim = std::make_shared<Claim>();
    claim->position = position;
    claim->uncredited = value;
    claim->coinsLeft = loops;
    // Listed before the routine starts, so a Settle that comes before the first coin still finds
    // the whole value.
    _claims.push_back(claim);
    StartRoutine(SpawnCoins(std::move(claim), loops, interval, offset));
}

engine::Routine MoneyClaimFx::SpawnCoins(std::shared_ptr<Claim> claim, int loops, float interval,
                                         engine::Vector3 offset) {
    // Read before the first coin, since every landing lowers uncredited. A value of 10 over 3
    // coins gives shares of 3, 3 and 4; a value of 2 over 5 gives four coins of 0 and a last one
    // of 2.
    const int value = claim->uncredited;
    const int share = value / loops;
    const int rest = value % loops;
    for (int i = 0; i < loops; ++i) {
        SpawnCoin(claim, i == loops - 1 ? share + rest : share, offset);
        co_await engine::WaitForSeconds{interval};
    }
}

void MoneyClaimFx::SpawnCoin(const std::shared_ptr<Claim>& claim, int amount,
                             const engine::Vector3& offset) {
    if (minRdTrans) _minRdPos = minRdTrans->position();
    if (maxRdTrans) _maxRdPos = maxRdTrans->position();
    const engine::Vector3 from = (spawnTrans ? spawnTrans->position() : Transform()->position());
    const engine::Vector3 burstTo = IconFlight::RandomPoint(_minRdPos, _maxRdPos) + offset;
    // The callback has to exist before Launch returns the icon it will need, so it captures this
    // shared holder, which is filled in once the icon is known.
    auto coin = std::make_shared<engine::Ref<engine::GameObject>>();
    engine::GameObject* made = IconFlight::Launch(
        moneyIconPrefab.get(), Transform(), from + offset, burstTo, moneyIcon.get(), {},
        [this, claim, amount, coin] { Land(claim, amount, coin->get()); });
    if (!made) {
        // Without an icon no arrival will ever run, so the share lands here at once.
        Land(claim, amount, nullptr);
        return;
    }
    *coin = made;
    _coins.emplace_back(made);
}

void MoneyClaimFx::Land(const std::shared_ptr<Claim>& claim, int amount, engine::GameObject* coin) {
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    claim->coinsLeft--;
    Credit(*claim, amount);
    if (claim->coinsLeft <= 0) std::erase(_claims, claim);
    IconFlight::Pop(moneyIcon.get());
    if (coin) {
        // Off the list before it shrinks, so coinsInFlight leaves it out and Settle does not
        // destroy it a second time. Entries whose icon is already gone are swept out too.
        std::erase_if(_coins, [coin](const auto& c) { return !c || c.get() == coin; });
        IconFlight::Vanish(coin);
    }
}

void MoneyClaimFx::Credit(Claim& claim, int amount) {
    // The upper bound keeps a claim from paying more than it owes. It cannot fall below the lower
    // bound, because ClaimMoney refuses negative values.
    amount = std::clamp(amount, 0, claim.uncredited);
    // Lowered before the money is added, so a listener that calls Settle from inside AddMoney does
    // not pay this share again.
    claim.uncredited -= amount;
    AddMoney(amount, claim.position);
}

int MoneyClaimFx::uncredited() const {
    int sum = 0;
    for (const auto& claim : _claims)
        sum += claim->uncredited;
    return sum;
}

void MoneyClaimFx::Settle() {
    // Stopped first, so no further coin can be launched for a claim that is about to be paid in
    // full.
    StopAllRoutines();
    // Taken out first: crediting raises events whose listeners may claim again.
    std::vector<std::shared_ptr<Claim>> claims = std::move(_claims);
    _claims.clear();
    std::vector<engine::Ref<engine::GameObject>> coins = std::move(_coins);
    _coins.clear();
    for (const auto& coin : coins) {
        if (!coin) continue;
        // Killed now, so no landing of this frame's tweens credits twice.
        engine::Tweens::KillTweensOf(coin->transform());
        engine::Object::Destroy(coin.get());
    }
    for (const auto& claim : claims) {
        if (claim->uncredited > 0) Credit(*claim, claim->uncredited);
    }
}

void MoneyClaimFx::OnDisable() {
    Settle();
}

void MoneyClaimFx::OnDestroy() {
    // After a disable the lists are already empty, so this second call pays nothing more.
    Settle();
}

void MoneyClaimFx::Reflect(engine::Fields& f) {
    f("moneyIcon", moneyIcon)("spawnTrans", spawnTrans)("maxRdTrans", maxRdTrans);
    f("minRdTrans", minRdTrans)("moneyIconPrefab", moneyIconPrefab);
}

LUMORA_REGISTER_COMPONENT(MoneyClaimFx);

}  // namespace game

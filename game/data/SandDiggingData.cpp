/*
 * Keeps the digging energy and the start of its charging interval in step. The overloads without
 * limits fetch the configured ones and pass them on, so the rules live only in the overloads that
 * take them. Charging turns elapsed time into whole points, and each gain ends in AddEnergy, which
 * caps the total and announces it; digging spends a point without announcing.
 */
#include "game/data/SandDiggingData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/data/IConfigTables.h"
#include "game/data/IRecordNotices.h"

namespace game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The sand-digging configuration's limits.
SandDiggingLimits ConfiguredLimits() {
    IConfigTables* tables = IConfigTables::Current();
    // Without configuration tables the limits are the struct's own defaults.
    return tables ? tables->SandDigging() : SandDiggingLimits{};
}

// Only an existing hub has listeners; the record never creates one.
void AnnounceEnergyUpdate() {
    if (IRecordNotices* hub = IRecordNotices::Current()) hub->DiggingEnergyUpdate();
}

}  // namespace

void SandDiggingData::UpdateEnergy() {
    const SandDiggingLimits limits = ConfiguredLimits();
    UpdateEnergy(limits.maxEnergy, limits.energyChargeInterval);
}

void SandDiggingData::UpdateEnergy(int maxEnergy, int energyChargeInterval) {
    // Without a charging interval nothing charges (and nothing divides by zero).
    if (energyChargeInterval <= 0) return;
    const engine::DateTime now = engine::DateTime::Now();
    const double elapsed = (now - lastTimeStartChargingEnergy).TotalSeconds();
    // Rounded to whole seconds, so the division and remainder below are exact integer steps.
    const auto seconds = static_cast<long long>(std::nearbyint(elapsed));
    const long long charged = seconds / energyChargeInterval;
    const long long rest = seconds % energyChargeInterval;
    // Also taken when the clock was set back: the negative quotient credits nothing and the start
    // time stays.
    if (charged <= 0) return;
    // Keeps the unfinished part of an interval. With an interval of 60 and 150 seconds elapsed, 2
    // points are credited and the start moves to 30 seconds ago, so the next point is due in 30
    // seconds.
    lastTimeStartChargingEnergy = now.AddSeconds(-static_cast<double>(rest));
    // Capped before the cast, because a long absence with a short interval could exceed an int.
    AddEnergy(static_cast<int>(std::min<long long>(charged, INT_MAX)), maxEnergy);
}

void SandDiggingData::OnDig() {
    OnDig(ConfiguredLimits().maxEnergy);
}

void SandDiggingData::OnDig(int maxEnergy) {
    // Tested before the point is spent. Below the maximum an interval is already running, and
    // restarting it would lose its progress.
    if (energy == maxEnergy) lastTimeStartChargingEnergy = engine::DateTime::Now();
    energy -= 1;
}

void SandDiggingData::AddEnergy(int amount) {
    AddEnergy(amount, ConfiguredLimits().maxEnergy);
}

void SandDiggingData::AddEnergy(int amount, int maxEnergy) {
    // Summed in 64 bits so a huge amount cannot overflow before the cap applies.
    const long long sum = static_cast<long long>(energy) + amount;
    energy = static_cast<int>(std::min<long long>(sum, maxEnergy));
    AnnounceEnergyUpdate();
}

void SandDiggingData::RechargeFullEnergy() {
    const int maxEnergy = ConfiguredLimits().maxEnergy;
    // Adding the whole maximum reaches the cap from any energy of 0 or more: 4 + 10 with a maximum
    // of 10 gives 10.
    AddEnergy(maxEnergy, maxEnergy);
}

void SandDiggingData::VerifyData() {
    const SandDiggingLimits limits = ConfiguredLimits();
    VerifyData(limits.maxEnergy, limits.energyChargeInterval);
}

void SandDiggingData::VerifyData(int maxEnergy, int energyChargeInterval) {
    if (isNewData) {
        AddEnergy(maxEnergy, maxEnergy);
        indexDiggableObjectMap.Clear();
    }
    // Cleared so that later calls keep the stored energy and buried objects.
    isNewData = false;
    UpdateEnergy(maxEnergy, energyChargeInterval);
}

bool SandDiggingData::IsCollected(const std::string& id) const {
    return Contains(collectedObjects, id);
}

bool SandDiggingData::IsShowedNewIndicator(const std::string& id) const {
    return Contains(showedNewIndicatorObjects, id);
}

}  // namespace game

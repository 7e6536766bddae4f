// The sand pit: digging energy and its charging, what lies buried where, the toys found.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct SandDiggingData {
    int energy = 0;
    // Local time at which the current charging interval began.
    engine::DateTime lastTimeStartChargingEnergy = engine::DateTime::Now();
    bool isNewData = true;
    // Digging-point index -> id of the object buried there.
    SerializedDictionary<int, std::string> indexDiggableObjectMap;
    std::vector<std::string> collectedObjects;
    std::vector<std::string> showedNewIndicatorObjects;

    bool CanDig() const { return energy > 0; }

    // Credits one point per whole charging interval passed since the interval began.
    void UpdateEnergy();
    // Spends one point; digging from full energy starts the charging interval now.
    void OnDig();
    // Adds energy up to the configured maximum and announces the change.
    void AddEnergy(int amount);
    void RechargeFullEnergy();
    // After loading: a new record starts full with nothing buried; then charging catches up.
    void VerifyData();

    // The same against given limits: the configuration's `maxEnergy` and
    // `energyChargeInterval` (seconds).
    void UpdateEnergy(int maxEnergy, int energyChargeInterval);
    void OnDig(int maxEnergy);
    void AddEnergy(int amount, int maxEnergy);
    void VerifyData(int maxEnergy, int energyChargeInterval);

    bool IsCollected(const std::string& id) const;
    bool IsShowedNewIndicator(const std::string& id) const;

    void Reflect(engine::Fields& f) {
        f("energy", energy);
        f("lastTimeStartChargingEnergy", lastTimeStartChargingEnergy);
        f("isNewData", isNewData);
        f("indexDiggableObjectMap", indexDiggableObjectMap);
        f("collectedObjects", collectedObjects);
        f("showedNewIndicatorObjects", showedNewIndicatorObjects);
        f.ReadOnly("CanDig", [this] { return CanDig(); });
    }
};

}  // namespace game

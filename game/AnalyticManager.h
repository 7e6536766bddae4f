// The game's one door to analytics. Start-up and the money operations report through it.
#pragma once

#include <functional>
#include <string>

#include "game/utilities/Currency.h"
#include "game/utilities/Singleton.h"

namespace game {

class AnalyticManager : public Singleton<AnalyticManager> {
public:
    // Builds and starts the analytics package; `onCloudInitialized` runs once the cloud is ready.
    static void Init(std::function<void()> onCloudInitialized);

    static void LogEarnCurrency(Currency currency, double volume, const std::string& position);
    static void LogSpendCurrency(Currency currency, double volume, const std::string& position);

    // Records a tutorial-funnel step once per saved game and reports it the first time.
    static void TrackTutFunnel(const std::string& id);
};

}  // namespace game

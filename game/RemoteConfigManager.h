// Remote switches that steer the ads: built-in defaults for every key, one fetch per start,
// activation, then each value written into the setting it controls. Nothing waits for it:
// until the values arrive, the built-in defaults apply.
#pragma once

#include <string>
#include <vector>

#include "game/data/SerializedDictionary.h"
#include "game/utilities/Singleton.h"

namespace services {
struct ServiceResult;
}

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // Set once an activation has applied every key.
    bool isReady = false;
    // The global ad switch (remote key "AdsEnabled").
    bool shouldShowAds = true;
    int configMaxDaySendRevenue = 1;
    float minValueRevenue = 0.1f;
    bool showChooseRole = false;

    // Registers the defaults, then fetches, activates and applies.
    void StartAsync();

    // Reads one remote value into `target`; a value that is missing or of the wrong form leaves
    // it unchanged, with a log line naming the key.
    void ApplyValue(bool& target, const std::string& key);
    void ApplyValue(int& target, const std::string& key);
    void ApplyValue(float& target, const std::string& key);
    void ApplyValue(std::vector<std::string>& target, const std::string& key);
    void ApplyValue(SerializedDictionary<std::string, float>& target, const std::string& key);

private:
    void Fetch();
    void OnFetched();
    void OnActivated(const services::ServiceResult& result);
    void ApplyAll();
};

}  // namespace game

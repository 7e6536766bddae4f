// Remote switches that steer the ads: built-in defaults for every key, one fetch per start,
// activation, then each value written into the setting it controls. Nothing waits for it:
// until the values arrive, the built-in defaults apply.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/SerializedDictionary.h"
#include "game/utilities/Singleton.h"

namespace services {
struct ServiceResult;
}

namespace game {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // One key's value in force and where it came from.
    struct Entry {
        enum class Origin {
            Default,  // the built-in default (nothing fetched for it, or never applied)
            Fetched,  // the remote value, applied
            Refused,  // the built-in default kept: the remote value could not be read
        };
        std::string key;
        // The target's value as JSON text, as registered ("90.0", "[]", "true"); empty while
        // the object that holds the setting does not exist.
        std::string value;
        Origin origin = Origin::Default;
        // Why the remote value was refused; empty unless Refused.
        std::string refused;
    };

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

    // Every key in registration order. Before StartAsync it reads the targets as they are now;
    // from the registration on it holds the registered defaults, updated by every apply.
    const std::vector<Entry>& Entries() const;
    // "default", "fetched", "refused".
    static const char* OriginName(Entry::Origin origin);

private:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    // Each key with its target's current value as text, in registration order.
    Defaults CurrentDefaults() const;
    template <class T>
    void Apply(T& target, const std::string& key);
    void Record(const std::string& key, std::string value, Entry::Origin origin,
                std::string refused = {});

    void Fetch();
    void OnFetched();
    void OnActivated(const services::ServiceResult& result);
    void ApplyAll();

    bool _registered = false;
    // Rebuilt from the targets on each read until the defaults are registered.
    mutable std::vector<Entry> _entries;
};

}  // namespace game

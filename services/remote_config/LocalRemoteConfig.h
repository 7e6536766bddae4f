// The remote configuration of a desktop. The "server" is remote_config.json in the data folder
// when it is there (RemoteConfigFile), else the settings' remoteConfig.values. A fetch reads it
// when it answers, after the settings' latency (the fetch's delay), or fails as the settings
// say; a file that is not a JSON object fails the fetch with an error naming the file, and
// nothing of it counts. An activation makes the fetched values the ones read.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/remote_config/RemoteConfig.h"

namespace services {

class ServiceHub;

class LocalRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* kService = "remoteConfig";

    explicit LocalRemoteConfig(ServiceHub& hub) : hub_(hub) {}

    void SetDefaults(engine::Object* owner,
                     std::vector<std::pair<std::string, std::string>> defaults, Done done) override;
    void Fetch(engine::Object* owner, double cacheExpirationSeconds, Done done) override;
    void Activate(engine::Object* owner,
                  std::function<void(const ServiceResult&, bool activated)> done) override;
    RemoteValue GetValue(const std::string& key) const override;
    FetchInfo info() const override { return info_; }

private:
    // Fetches from the file or the settings into fetched_.
    ServiceResult Take();

    ServiceHub& hub_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedNew_ = false;  // fetched values not yet activated
    std::string fetchedFrom_;  // "remote_config.json" or "the settings"
    FetchInfo info_;
};

}  // namespace services

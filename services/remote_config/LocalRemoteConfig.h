// The remote configuration of a desktop: the "server" is the settings' remoteConfig.values; a
// fetch takes them after the settings' latency (or fails as the settings say) and an
// activation makes them the values read.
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
    ServiceHub& hub_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedNew_ = false;  // fetched values not yet activated
    FetchInfo info_;
};

}  // namespace services

// The remote-configuration service: defaults the game registers, values fetched from the server,
// and the activation that makes fetched values the ones read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "services/core/ServiceResult.h"
#include "services/remote_config/RemoteValue.h"

namespace engine {
class Object;
}

namespace services {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    engine::DateTime fetchTime;  // of the last successful fetch
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Key and text of each default, in order. `done` runs at a later frame unless `owner` is gone
    // (the same for the calls below).
    virtual void SetDefaults(engine::Object* owner,
                             std::vector<std::pair<std::string, std::string>> defaults,
                             Done done) = 0;
    // Asks the server for its values; fetched values count once activated.
    virtual void Fetch(engine::Object* owner, double cacheExpirationSeconds, Done done) = 0;
    // Makes the fetched values current; `activated` is false when there was nothing new.
    virtual void Activate(engine::Object* owner,
                          std::function<void(const ServiceResult&, bool activated)> done) = 0;

    virtual RemoteValue GetValue(const std::string& key) const = 0;
    virtual FetchInfo info() const = 0;
};

}  // namespace services

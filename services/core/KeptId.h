// An id a service makes once and keeps in the preference store under its key, so it stays the
// same across runs; without a store it is made once for the run.
//
//   KeptId installation_{"services.analytics.installationId", engine::Guid::NewGuid,
//                        engine::Guid::IsGuid};
//   const std::string& id = installation_.Get();
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace services {

class KeptId {
public:
    using Make = std::string (*)();
    using Valid = bool (*)(std::string_view);

    KeptId(std::string key, Make make, Valid valid)
        : key_(std::move(key)), make_(make), valid_(valid) {}

    // The stored id when it is a good one; otherwise a new one, stored. The same for the rest
    // of the run even when the store could not take it.
    const std::string& Get();

    const std::string& key() const { return key_; }

private:
    std::string key_;
    Make make_;
    Valid valid_;
    std::string id_;
};

}  // namespace services

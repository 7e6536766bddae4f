// What an asynchronous service call answers with.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace services {

struct ServiceResult {
    bool ok = true;
    std::string error;  // why it failed; empty when ok

    static ServiceResult Success() { return {}; }
    static ServiceResult Failure(std::string why) { return {false, std::move(why)}; }
};

// The completion of a call that answers only with its result.
using Done = std::function<void(const ServiceResult&)>;

}  // namespace services

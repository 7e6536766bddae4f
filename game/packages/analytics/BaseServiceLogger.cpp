#include "game/packages/analytics/BaseServiceLogger.h"

#include <utility>

namespace vantor::analytics {

void BaseServiceLogger::Initialize(services::Done done) {
    Initialized = true;
    // Taken by value for the sinks that keep it until their platform answers.
    const services::Done finish = std::move(done);
    if (finish) finish(services::ServiceResult::Success());
}

}  // namespace vantor::analytics

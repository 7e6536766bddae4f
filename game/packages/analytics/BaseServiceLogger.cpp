#include "game/packages/analytics/BaseServiceLogger.h"

namespace vantor::analytics {

void BaseServiceLogger::Initialize(services::Done done) {
    Initialized = true;
    if (done) done(services::ServiceResult::Success());
}

}  // namespace vantor::analytics

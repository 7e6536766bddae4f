/*
 * Picks the event name for a currency flow; a flow without an event yields an empty optional,
 * which CloudService turns into a refusal.
 */
#include "game/packages/analytics/EventName.h"

namespace vantor::analytics {

std::optional<std::string> EventName::GetCurrencyEventName(FlowType flow) {
    switch (flow) {
        case FlowType::Earn:
            return EarnCurrency;
        case FlowType::Spend:
            return SpendCurrency;
        case FlowType::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace vantor::analytics

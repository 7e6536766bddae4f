// Currency reports: the running total per flow and currency is kept in the preference store
// ("Total_Currency_{flow}_{currency}", growing even while the service is closed).
#pragma once

#include <string>

#include "game/packages/analytics/AnalyticsTypes.h"

namespace vantor::analytics {

class AnalyticService;

struct CurrencyHelper {
    static std::string TotalKey(FlowType flow, const std::string& currency);

    static void LogEarnCurrency(AnalyticService& service, const std::string& currency,
                                double volume, const std::string& position);
    static void LogSpendCurrency(AnalyticService& service, const std::string& currency,
                                 double volume, const std::string& position);
};

}  // namespace vantor::analytics

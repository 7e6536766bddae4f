/*
 * Keeps a running total per flow and currency in the preference store and reports each change,
 * with the new total, as a resource record. Earning and spending differ only in the flow they pass
 * to LogCurrency.
 */
#include "game/packages/analytics/helpers/CurrencyHelper.h"

#include "engine/base/Prefs.h"
#include "game/packages/analytics/AnalyticService.h"

namespace vantor::analytics {

namespace {

void LogCurrency(AnalyticService& service, FlowType flow, const std::string& currency,
                 double volume, const std::string& position) {
    // The total grows even while the service is closed: it counts what the player did, not
    // what was sent.
    const std::string key = CurrencyHelper::TotalKey(flow, currency);
    // The sum is made in float to match the stored type: 100 stored and a volume of 25 give a
    // Total of 125, while Amount stays 25.
    const float total = engine::Prefs::GetFloat(key, 0.0f) + static_cast<float>(volume);
    engine::Prefs::SetFloat(key, total);

    ResourceParam resource;
    resource.FlowType = flow;
    resource.Currency = currency;
    resource.Position = position;
    resource.Amount = volume;
    resource.Total = total;
    service.LogResourceEvent(resource);
}

}  // namespace

// The currency goes in as given, so "Gold" and "gold" make different keys.
std::string CurrencyHelper::TotalKey(FlowType flow, const std::string& currency) {
    return "Total_Currency_" + std::string(engine::NameOf(flow)) + "_" + currency;
}

void CurrencyHelper::LogEarnCurrency(AnalyticService& service, const std::string& currency,
                                     double volume, const std::string& position) {
    LogCurrency(service, FlowType::Earn, currency, volume, position);
}

// Pass the volume as a positive number: it adds to the spend total and does not lower the earned
// one.
void CurrencyHelper::LogSpendCurrency(AnalyticService& service, const std::string& currency,
                                      double volume, const std::string& position) {
    LogCurrency(service, FlowType::Spend, currency, volume, position);
}

}  // namespace vantor::analytics

/*
 * The constructors set ParamType to match the one value they fill; the other values keep their
 * defaults, so check the type before picking a getter.
 */
#include "game/packages/analytics/AnalyticsTypes.h"

#include <utility>

namespace vantor::analytics {

ExtraParam::ExtraParam(std::string name, std::string value)
    : ParamName(std::move(name)),
      ParamType(ExtraParamType::String),
      stringValue_(std::move(value)) {}

// Null becomes "", since std::string cannot be built from a null pointer.
ExtraParam::ExtraParam(std::string name, const char* value)
    : ExtraParam(std::move(name), std::string(value ? value : "")) {}

ExtraParam::ExtraParam(std::string name, int64_t value)
    : ParamName(std::move(name)), ParamType(ExtraParamType::Number), numberValue_(value) {}

ExtraParam::ExtraParam(std::string name, double value)
    : ParamName(std::move(name)), ParamType(ExtraParamType::Double), doubleValue_(value) {}

}  // namespace vantor::analytics

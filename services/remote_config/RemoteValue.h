// One remote-configuration value: its text, where it came from, and its readings.
#pragma once

#include <optional>
#include <string>

namespace services {

enum class RemoteValueSource {
    Static,   // neither fetched nor given a default: the empty text
    Default,  // the default registered by the game
    Remote,   // fetched and activated
};

struct RemoteValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;

    // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off"/"" (any case); nothing for other text.
    std::optional<bool> Bool() const;
    // The whole text as a number; the empty text reads 0; nothing for other text.
    std::optional<double> Double() const;
    std::optional<long long> Long() const;
};

}  // namespace services

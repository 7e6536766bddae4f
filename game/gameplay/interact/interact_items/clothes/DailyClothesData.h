// One day's load of laundry. Containers keep their own copy: handing a load over copies it into
// the receiver before the giver empties, so no container points into another.
#pragma once

#include <optional>

namespace game {

// A class, as the interaction interface declares it.
class DailyClothesData {
public:
    bool IsClean = false;
    bool IsDry = true;

    bool operator==(const DailyClothesData&) const = default;
};

// The container's side of the pointer interface: a copy of `load`, or none for null.
inline std::optional<DailyClothesData> CopyOfLoad(const DailyClothesData* load) {
    return load ? std::optional<DailyClothesData>(*load) : std::nullopt;
}

}  // namespace game

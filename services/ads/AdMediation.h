// The ad-mediation SDK as the game's ad code sees it: start-up, then the ad units it loads.
#pragma once

#include <string>

#include "services/core/ServiceResult.h"

namespace engine {
class Object;
}

namespace services {

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the SDK with the key from the settings. `done` runs at a later frame, unless
    // `owner` is gone by then (the same holds for every call below).
    virtual void Initialize(engine::Object* owner, Done done) = 0;
    virtual bool initialized() const = 0;

    // Loads an ad of the unit; only once the SDK is initialised.
    virtual void LoadInterstitial(engine::Object* owner, const std::string& unitId, Done done) = 0;
    virtual void LoadRewarded(engine::Object* owner, const std::string& unitId, Done done) = 0;
    // Creates the banner of the unit, which then loads its first ad.
    virtual void CreateBanner(engine::Object* owner, const std::string& unitId, Done done) = 0;
    // Whether the unit holds a loaded ad (or, for the banner, was created).
    virtual bool IsLoaded(const std::string& unitId) const = 0;
};

}  // namespace services

// The one door to ads. Start-up starts the mediation SDK (Init) and, once the gameplay scene
// has loaded, the ad units (InitInterRewardBanner).
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/Singleton.h"

namespace game {

class BreakAdsController;

class AdManager : public Singleton<AdManager> {
public:
    void Init();
    void InitInterRewardBanner();

    // The authored break-ad controller, or null.
    game::BreakAdsController* BreakAdsController() const { return _breakAdsController.get(); }

    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<game::BreakAdsController> _breakAdsController;
};

}  // namespace game

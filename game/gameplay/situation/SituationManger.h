// The running household situations of the gameplay scene, and their cap: no more than
// `maxSituation` run at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace game {

class SituationItemBase;

class SituationManger : public LMSingletonDestroy<SituationManger> {
public:
    int maxSituation = 3;

    bool IsReachMaxSituation() const;
    // Adds it when absent.
    void AddSituation(SituationItemBase* situation);
    void RemoveSituation(SituationItemBase* situation);
    bool Contains(const SituationItemBase* situation) const;
    int ActiveCount() const;

    void Reflect(engine::Fields& f) override;

private:
    std::vector<engine::Ref<SituationItemBase>> _activeSituations;
};

}  // namespace game

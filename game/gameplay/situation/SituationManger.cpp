/*
 * Keeps the list of running situations that CanTrigger checks against the cap. Entries are
 * references that can turn null when their object goes, so counting skips nulls, while adding and
 * removing sweep them out.
 */
#include "game/gameplay/situation/SituationManger.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/situation/SituationItemBase.h"

namespace game {

int SituationManger::ActiveCount() const {
    // A situation whose object is gone no longer runs.
    return static_cast<int>(
        std::count_if(_activeSituations.begin(), _activeSituations.end(),
                      [](const engine::Ref<SituationItemBase>& s) { return s != nullptr; }));
}

bool SituationManger::IsReachMaxSituation() const {
    // Counts live entries rather than the vector's size: with a cap of 3, two live and one dead
    // entry still leave room.
    return ActiveCount() >= maxSituation;
}

bool SituationManger::Contains(const SituationItemBase* situation) const {
    return std::any_of(
        _activeSituations.begin(), _activeSituations.end(),
        [situation](const engine::Ref<SituationItemBase>& s) { return s.get() == situation; });
}

void SituationManger::AddSituation(SituationItemBase* situation) {
    // A situation started again while listed keeps its single entry, so it never uses two places.
    if (!situation || Contains(situation)) return;
    std::erase_if(_activeSituations,
                  [](const engine::Ref<SituationItemBase>& s) { return s == nullptr; });
    _activeSituations.emplace_back(situation);
}

void SituationManger::RemoveSituation(SituationItemBase* situation) {
    std::erase_if(_activeSituations, [situation](const engine::Ref<SituationItemBase>& s) {
        return s == nullptr || s.get() == situation;
    });
}

void SituationManger::Reflect(engine::Fields& f) {
    f("maxSituation", maxSituation);
}

LUMORA_REGISTER_COMPONENT(game::SituationManger);

}  // namespace game

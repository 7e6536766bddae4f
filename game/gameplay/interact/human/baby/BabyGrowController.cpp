/*
 * Compares the milestone of the saved star total with the remembered one, so that a reward can be
 * weighed before its stars are saved. Start takes the first reading; StarsAboutToCome then stores
 * the incoming quantity, and IsBabyLevelIncreased looks up saved plus incoming and remembers the
 * result. Callers of IBabyGrowth get here through the provider, whose finder answers null while no
 * controller exists.
 */
#include "game/gameplay/interact/human/baby/BabyGrowController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/SaturatingMath.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/ProgressMilestonesConfig.h"

namespace game {

namespace {

IBabyGrowth* FindGrowth() {
    return BabyGrowController::HasInstance() ? BabyGrowController::Instance() : nullptr;
}

// Runs during static initialisation, before a controller can exist, so a finder function is
// installed and not an instance.
[[maybe_unused]] const bool kGrowth = Provider<IBabyGrowth>::Install(&FindGrowth);

int SavedStars() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.progressCollectible : 0;
}

}  // namespace

const ProgressMilestonesConfig* BabyGrowController::Milestones() {
    if (!ConfigManager::HasInstance()) return nullptr;
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    return cfg->gameCfg->gameplayConfig->progressConfig.get();
}

const ProgressMilestoneData* BabyGrowController::MilestoneOf(int total) {
    const ProgressMilestonesConfig* config = Milestones();
    int progress = 0;
    return config ? config->GetCurrentMilestone(total, progress) : nullptr;
}

const ProgressMilestoneData* BabyGrowController::GetCurrentMilestone() const {
    return MilestoneOf(SavedStars());
}

void BabyGrowController::Start() {
    _currentMilestone = GetCurrentMilestone();
}

bool BabyGrowController::IsBabyLevelIncreased() {
    // The sum is held in 64 bits and capped at the largest int, so the cast for the lookup cannot
    // wrap to a negative total.
    const int64_t total = engine::SaturatingAdd(SavedStars(), _aboutToAddStar);
    const ProgressMilestoneData* next =
        MilestoneOf(static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    _aboutToAddStar = 0;
    // Milestones are compared by pointer, and null counts as a value: going from the last
    // milestone to null is a change too. The flag is only raised here; it stays up until
    // SetProcessLevelIncrease(false).
    const bool changed = next != _currentMilestone;
    if (changed) _processLevelIncrease = true;
    _currentMilestone = next;
    return changed;
}

void BabyGrowController::StarsAboutToCome(int quantity) {
    SetAboutToAddStar(quantity);
    if (!IsBabyLevelIncreased()) return;
    const ProgressMilestonesConfig* config = Milestones();
    const int index =
        config && _currentMilestone ? config->GetMilestoneIndex(_currentMilestone) : -1;
    engine::Log::Info(index >= 0
                          ? "BabyGrowController: the baby grows into milestone " +
                                std::to_string(index + 1) + " (" + _currentMilestone->title + ")"
                          : std::string("BabyGrowController: the baby grew past its last "
                                        "milestone"));
}

LUMORA_REGISTER_COMPONENT(BabyGrowController);

}  // namespace game

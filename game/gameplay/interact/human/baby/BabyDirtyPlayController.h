// Dirt after playing: a quest sits the baby at the play spot covered in dirt, and the water
// sprayer washes it off; the dirt layer fades with what is left.
//
// The baby is made by its place at run time, so house content cannot name it: a controller
// standing in the house (its baby empty: the scene's) passes the quest's start to the baby's.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class Baby;
class IndicatorTarget;
class QuestStepConfig;

class BabyDirtyPlayController : public engine::Behaviour, public ISprayerCleanable {
public:
    // Empty finds the scene's baby.
    engine::Ref<game::Baby> baby;
    // Drawn over the body; its material is shared, so its alpha is one value for all.
    engine::Ref<engine::Renderer> dirtyMesh;
    float maxDirt = 100;
    engine::AssetRef<QuestStepConfig> cleanBabyStep;
    engine::Ref<IndicatorTarget> indicator;

    float Dirt() const { return _dirtValue; }

    // The dirty-play quest's start: out of its place, dirty, at the play spot.
    void StartQuest();
    void StartDirt();
    void RemoveDirt(float value);

    // ISprayerCleanable
    void GetSprayCleaned(float value) override { RemoveDirt(value); }
    bool IsClean() override { return _dirtValue <= 0; }
    void GetCleaned() override;

    void Reflect(engine::Fields& f) override;

private:
    Baby* TheBaby();
    void SetAlpha(float alpha);

    float _dirtValue = 0;
};

}  // namespace game

// The baby's soap: raised by the soap, rinsed off by the shower; the foam grows with it. Full
// soap and rinsed clean are quest steps.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/ParticleSystem.h"

namespace game {

class QuestStepConfig;

class BabyBathController : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> soapEffect;
    float maxValue = 100;
    int soapMaxRateOverTime = 40;
    int maxParticles = 50;
    engine::AssetRef<QuestStepConfig> soapStep;
    engine::AssetRef<QuestStepConfig> showeringStep;

    float SoapValue() const { return _soapValue; }
    // Set once the baby has been rinsed; never cleared.
    bool IsClean() const { return _isClean; }

    // Nothing when already full.
    void GetSoap(float value);
    // Nothing when there is no soap.
    void GetShowered(float value);

    void Reflect(engine::Fields& f) override;

private:
    void UpdateFoam();
    void ShowFoam(bool show);

    float _soapValue = 0;
    bool _isClean = false;
};

}  // namespace game

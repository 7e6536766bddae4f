// The baby's voice: giggles and a looping cry, silent while the sound setting is off.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BabySound : public LMBehaviour {
public:
    engine::Ref<engine::AudioSource> source;
    std::vector<engine::AssetRef<engine::AudioClip>> giggleSounds;
    engine::AssetRef<engine::AudioClip> crySound;
    float normalVolume = 1;

    bool IsCrying() const { return _isCry; }

    void HandleSettingUpdated();
    void Giggle();
    void Cry();
    void CancelCry();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isCry = false;
};

}  // namespace game

// The global event hub: features that do not know each other exchange notices here. It also
// raises OnEverySecondTick once a second of game time, for the life of the process.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/data/IRecordNotices.h"
#include "game/utilities/Singleton.h"

namespace game {

class SkinConfig;
class PlantStockSlot;
// Listeners that read the values include the enums' own headers (level/TimeOfDay.h,
// ads/AdCountDown.h).
enum class TimeOfDay : int;
enum class AdCountDown : int;

class EventGlobalManager : public Singleton<EventGlobalManager>, public IRecordNotices {
public:
    engine::Event<> OnChangeName;
    engine::Event<> OnFinishLoadScene;
    engine::Event<> OnGameInited;
    engine::Event<> OnStartLoadScene;
    engine::Event<> OnUpdateSetting;
    // True when the balance changed, false when a payment was refused for lack of money.
    engine::Event<bool> OnMoneyChange;
    engine::Event<> OnEverySecondTick;
    engine::Event<engine::Vector3> OnCollectKey;
    engine::Event<bool> OnRideOn;
    engine::Event<float> OnSetInteractRangeMultiplier;
    engine::Event<> OnResetInteractRangeMultiplier;
    engine::Event<> OnStartWaving;
    engine::Event<TimeOfDay> onTimeUpdated;
    engine::Event<SkinConfig*> onChangeSkin;
    // Remaining seconds, total seconds.
    engine::Event<float, float> OnInteractDelay;
    engine::Event<> OnInteractDelayEnd;
    engine::Event<> onLevelComplete;
    engine::Event<> onStarCollected;
    engine::Event<> onDiggingEnergyUpdate;
    engine::Event<std::string> onDiggableObjectCollected;
    engine::Event<PlantStockSlot*> OnUnlockPlantStockSlot;
    engine::Event<AdCountDown> OnCountDownInter;
    engine::Event<bool> OnPlayPiano;
    engine::Event<int> OnUpdatePlantSeedCount;
    engine::Event<int> OnShowEarnMoneyFadeNoti;

    void ChangeSkin(SkinConfig* skin) override { onChangeSkin.Invoke(skin); }
    void DiggingEnergyUpdate() override { onDiggingEnergyUpdate.Invoke(); }

    void Start() override;

private:
    engine::Routine EverySecondTick();
};

}  // namespace game

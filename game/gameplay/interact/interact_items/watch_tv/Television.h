// The television: with the remote in hand it opens the channel list; a chosen channel shows its
// screen on the set. The watch-TV quests draw a target channel, and choosing it marks their
// select-channel steps done. The set keeps showing the last chosen channel.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/config/TVChannelConfig.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/SingletonDestroy.h"

namespace game {

// One channel and the object on the set that shows it.
struct TVChannelScreen {
    engine::AssetRef<TVChannelConfig> channel;
    engine::Ref<engine::GameObject> screen;

    void Reflect(engine::Fields& f);
};

class Television : public SingletonDestroy<Television>, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    // In order: the first entry of a channel id is the one chosen.
    std::vector<TVChannelScreen> channelsScreenMap;
    engine::AssetRef<QuestStepConfig> selectChannelFatherStep;
    engine::AssetRef<QuestStepConfig> selectChannelSisterStep;

    // The set of the scene, or null when it has none (never made on demand).
    static Television* Instance();

    // IInteractable: the remote in hand opens the channel list.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // The channel list's choice: shows exactly the screens of `channelId`, marks the watch
    // steps when it is the target, and closes the list.
    void SetActiveScreen(int channelId);
    // The last chosen channel; null before any choice or after an id no screen has.
    TVChannelConfig* CurrentChannel() const { return _currentChannel.get(); }
    // The channels in list order, for the channel list.
    std::vector<TVChannelConfig*> Channels() const;

    bool CheckIsQuestWatchTarget(const TVChannelConfig* channel) const;
    TVChannelConfig* QuestWatchTarget() const { return _questWatchTargetChannel.get(); }
    // Bound to the watch-TV quests' authored events.
    void HandleQuestWatchStart();
    void HandleQuestWatchComplete();
    void AssignSelectChannelStepForFather();
    void AssignSelectChannelStepForSister();
    // The step the channel list's target marker refers to.
    QuestStepConfig* SelectChannelStep() const { return _selectChannelStep.get(); }

    void Reflect(engine::Fields& f) override;

private:
    static void OpenChannelList();
    static void CloseChannelList();

    engine::AssetRef<TVChannelConfig> _questWatchTargetChannel;
    engine::AssetRef<TVChannelConfig> _currentChannel;
    engine::AssetRef<QuestStepConfig> _selectChannelStep;
};

}  // namespace game

// One cell of the TV remote's channel list: the channel's picture, name and run time. A tap
// selects the cell and broadcasts the channel's id on the channel-change event, which the set
// listens to. While a watch quest asks for this channel, the UI pointer can point at the cell.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/widgets/SelectableList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IntEvent;
class QuestStepConfig;
class TVChannelConfig;
class UIIndicatorHelper;

class TVChannelItemUI : public BaseSelectableItem {
public:
    engine::AssetRef<IntEvent> changeChannelEvent;
    engine::Ref<engine::Text> channelName;
    engine::Ref<engine::Image> channelImage;
    engine::Ref<engine::Text> textRunTime;
    engine::Ref<UIIndicatorHelper> indicator;

    // Shows the channel; the run time is in minutes. The cell's object takes the channel's
    // name, so scripts and tools find the cell by what the player reads.
    void Init(TVChannelConfig* config);
    // Selects the cell, then raises the channel-change event with the channel's id.
    void OnClick() override;
    // Points at the cell for the set's select-channel step when this is the watch target.
    void TryShowIndicatorForWatchQuest();
    void HideIndicatorForWatchQuest();

    TVChannelConfig* ChannelConfig() const { return _channelConfig.get(); }

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<TVChannelConfig> _channelConfig;
    // The step the pointer was shown for, so hiding takes back that registration even after
    // the set's step has changed.
    engine::AssetRef<QuestStepConfig> _indicatedStep;
};

}  // namespace game

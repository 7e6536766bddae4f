// The TV remote: the channel list the set opens while the player holds the remote. Choosing a
// channel tells the set (through the channel-change event), which closes the list. The open-TV
// quest steps count only while the list is up; closing it may show the "TvUI" interstitial.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace game {

class QuestStepConfig;
class TVChannelList;

class PopupTelevision : public UIPanel {
public:
    engine::Ref<TVChannelList> channelList;
    engine::AssetRef<QuestStepConfig> openTelevisionFatherStep;
    engine::AssetRef<QuestStepConfig> openTelevisionSisterStep;

    // The list while it shows, else null.
    static PopupTelevision* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupTelevision; }
    // Builds the list the first time, marks both open-TV steps and points at the watch
    // quest's channel.
    void OnAppear() override;
    // Takes the pointer and both open-TV steps back and asks for the "TvUI" interstitial
    // (within its cooldown, without a notice).
    void OnDisappear() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

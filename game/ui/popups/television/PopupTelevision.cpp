/*
 * Ties the channel list, the watch-quest pointers and two quest steps to the time the popup is on
 * screen. OnAppear registers the popup, builds the list if needed, then refreshes the pointers and
 * marks the steps; OnDisappear takes these back but keeps the cells. Subclass work follows the
 * base call in both methods.
 */
#include "game/ui/popups/television/PopupTelevision.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/television/TVChannelItemUI.h"
#include "game/ui/popups/television/TVChannelList.h"

namespace game {

PopupTelevision* PopupTelevision::Instance() {
    return PanelInstance<PopupTelevision>::Get();
}

void PopupTelevision::Show() {
    if (auto* panel = PanelInstance<PopupTelevision>::New(UiPanelType::PopupTelevision))
        panel->OnAppear();
}

void PopupTelevision::OnAppear() {
    UIPanel::OnAppear();
    // Also when the panel manager shows it again from its queue.
    PanelInstance<PopupTelevision>::Set(this);
    if (channelList) {
        // Init destroys and rebuilds the cells, so it is skipped once the list is initialised. The
        // pointers are refreshed on every opening because the watched channel may have changed
        // since.
        if (!channelList->IsInitialized()) channelList->Init();
        for (TVChannelItemUI* cell : channelList->Cells())
            cell->TryShowIndicatorForWatchQuest();
    }
    if (openTelevisionFatherStep) openTelevisionFatherStep->Done();
    if (openTelevisionSisterStep) openTelevisionSisterStep->Done();
}

void PopupTelevision::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupTelevision>::Clear(this);
    if (channelList) {
        for (TVChannelItemUI* cell : channelList->Cells())
            cell->HideIndicatorForWatchQuest();
    }
    // Resetting the steps here lets the next opening mark them again.
    if (openTelevisionFatherStep) openTelevisionFatherStep->ResetStep();
    if (openTelevisionSisterStep) openTelevisionSisterStep->ResetStep();
    if (AdManager::HasInstance())
        AdManager::Instance()->TryShowInterstitialAd(AdPlacement::TvUI, false);
}

void PopupTelevision::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("channelList", channelList)("openTelevisionFatherStep", openTelevisionFatherStep)(
        "openTelevisionSisterStep", openTelevisionSisterStep);
}

LUMORA_REGISTER_COMPONENT(game::PopupTelevision);
LUMORA_REGISTER_OPERATION(game::PopupTelevision, Close);

}  // namespace game

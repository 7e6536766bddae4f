/*
 * Shows one channel's details, reports taps by channel id and keeps the quest pointer matched to a
 * single step. Init supplies the configuration that both the tap and the pointer check rely on.
 * The pointer methods share _indicatedStep, which records the step passed to ShowIndicator so that
 * hiding uses the same one.
 */
#include "game/ui/popups/television/TVChannelItemUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TVChannelConfig.h"
#include "game/events/so/IntEvent.h"
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIIndicatorHelper.h"
#include "game/utils/Utils.h"

namespace game {

void TVChannelItemUI::Init(TVChannelConfig* config) {
    _channelConfig = config;
    // With no configuration the cell keeps the texts and picture it had, and a tap raises no
    // event.
    if (!config) return;
    if (!config->channelName.empty()) gameObject()->SetName(config->channelName);
    if (channelImage && config->channelSprite) channelImage->SetSpriteAsset(config->channelSprite);
    if (channelName) channelName->SetText(config->channelName);
    if (textRunTime)
        textRunTime->SetText(Utils::ToTimeFormatCompact(double(config->runTime) * 60.0));
}

void TVChannelItemUI::OnClick() {
    BaseSelectableItem::OnClick();
    if (changeChannelEvent && _channelConfig)
        changeChannelEvent->RaiseEvent(_channelConfig->channelId);
}

void TVChannelItemUI::TryShowIndicatorForWatchQuest() {
    Television* tv = Television::Instance();
    if (!tv || !indicator || !tv->CheckIsQuestWatchTarget(_channelConfig.get())) return;
    QuestStepConfig* step = tv->SelectChannelStep();
    if (!step) return;
    // If the step has changed since the last call, the old one is hidden first; overwriting
    // _indicatedStep would lose the only record of it.
    if (_indicatedStep && _indicatedStep.get() != step) HideIndicatorForWatchQuest();
    indicator->ShowIndicator(step);
    _indicatedStep = step;
}

void TVChannelItemUI::HideIndicatorForWatchQuest() {
    if (indicator && _indicatedStep) indicator->HideIndicator(_indicatedStep.get());
    // Clearing the record makes a second hide do nothing.
    _indicatedStep = nullptr;
}

void TVChannelItemUI::Reflect(engine::Fields& f) {
    BaseSelectableItem::Reflect(f);
    f("changeChannelEvent", changeChannelEvent)("channelName", channelName)(
        "channelImage", channelImage)("textRunTime", textRunTime)("indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::TVChannelItemUI);
LUMORA_REGISTER_OPERATION(game::TVChannelItemUI, TryShowIndicatorForWatchQuest);
LUMORA_REGISTER_OPERATION(game::TVChannelItemUI, HideIndicatorForWatchQuest);

}  // namespace game

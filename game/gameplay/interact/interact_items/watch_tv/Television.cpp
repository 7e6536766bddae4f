/*
 * Links the channel list, the screens on the set and the watch quests. Interact opens the list,
 * whose choice reaches SetActiveScreen; that switches the screens, remembers the channel and
 * closes the list. HandleQuestWatchStart draws the target that SetActiveScreen compares with, so a
 * choice made before the draw completes no step.
 */
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/watch_tv/RemoteControl.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/television/PopupTelevision.h"

namespace game {

void TVChannelScreen::Reflect(engine::Fields& f) {
    f("channel", channel)("screen", screen);
}

Television* Television::Instance() {
    // The check comes first so that asking for a missing set gives null and does not reach the
    // base class's Instance.
    return HasInstance() ? SingletonDestroy<Television>::Instance() : nullptr;
}

// ---- Use ----

bool Television::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // A null record or empty hands leave carried null, and the cast of null is null, so both are
    // refused.
    return dynamic_cast<RemoteControl*>(carried) != nullptr;
}

void Television::Interact(InteractData*) {
    OpenChannelList();
}

void Television::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void Television::OpenChannelList() {
    if (GUIManager::HasInstance()) PopupTelevision::Show();
}

// Only while it shows: a list on its way out is closed already.
void Television::CloseChannelList() {
    if (PopupTelevision* list = PopupTelevision::Instance()) list->Close();
}

// ---- Channels ----

void Television::SetActiveScreen(int channelId) {
    TVChannelConfig* chosen = nullptr;
    for (const TVChannelScreen& entry : channelsScreenMap) {
        const bool match = entry.channel && entry.channel->channelId == channelId;
        // Every entry is visited, to turn the others off as well. With ids 1, 2, 2 and a choice of
        // 2, the first screen goes off and both others go on, while chosen stays at the second
        // entry. An unknown id turns all of them off.
        if (entry.screen) entry.screen->SetActive(match);
        if (match && !chosen) chosen = entry.channel.get();
    }
    _currentChannel = chosen;
    // Both steps are marked whichever quest is running; _selectChannelStep plays no part here.
    if (chosen && CheckIsQuestWatchTarget(chosen)) {
        if (selectChannelFatherStep) selectChannelFatherStep->Done();
        if (selectChannelSisterStep) selectChannelSisterStep->Done();
    }
    CloseChannelList();
}

std::vector<TVChannelConfig*> Television::Channels() const {
    std::vector<TVChannelConfig*> channels;
    for (const TVChannelScreen& entry : channelsScreenMap)
        if (entry.channel) channels.push_back(entry.channel.get());
    return channels;
}

// ---- Watch quests ----

bool Television::CheckIsQuestWatchTarget(const TVChannelConfig* channel) const {
    // Channels are compared by object, not by channelId, and with no target drawn nothing matches.
    return _questWatchTargetChannel && channel == _questWatchTargetChannel.get();
}

void Television::HandleQuestWatchStart() {
    const std::vector<TVChannelConfig*> channels = Channels();
    // An empty list leaves any earlier target in place.
    if (channels.empty()) return;
    // The upper bound is exclusive: three channels give an index from 0 to 2. A channel listed
    // twice is twice as likely to be drawn.
    _questWatchTargetChannel =
        channels[static_cast<std::size_t>(engine::Random::Range(0, int(channels.size())))];
}

void Television::HandleQuestWatchComplete() {
    // From here no choice counts as the target until the next draw.
    _questWatchTargetChannel = nullptr;
}

void Television::AssignSelectChannelStepForFather() {
    _selectChannelStep = selectChannelFatherStep;
}

void Television::AssignSelectChannelStepForSister() {
    _selectChannelStep = selectChannelSisterStep;
}

void Television::Reflect(engine::Fields& f) {
    f("highlight", highlight)("channelsScreenMap", channelsScreenMap)(
        "selectChannelFatherStep", selectChannelFatherStep)("selectChannelSisterStep",
                                                            selectChannelSisterStep);
}

LUMORA_REGISTER_COMPONENT(Television);
LUMORA_REGISTER_OPERATION(Television, SetActiveScreen);
LUMORA_REGISTER_OPERATION(Television, HandleQuestWatchStart);
LUMORA_REGISTER_OPERATION(Television, HandleQuestWatchComplete);
LUMORA_REGISTER_OPERATION(Television, AssignSelectChannelStepForFather);
LUMORA_REGISTER_OPERATION(Television, AssignSelectChannelStepForSister);

}  // namespace game

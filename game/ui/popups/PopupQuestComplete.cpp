/*
 * Fills the finished-quest banner and closes it on a timer. Show gets the panel from PanelInstance
 * and runs OnAppear, then Init writes the quest's icon and name and starts an unscaled delayed
 * call under kTimerId.
 */
#include "game/ui/popups/PopupQuestComplete.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupQuestComplete* PopupQuestComplete::Instance() {
    return PanelInstance<PopupQuestComplete>::Get();
}

void PopupQuestComplete::Show(const QuestConfig* quest) {
    auto* panel = PanelInstance<PopupQuestComplete>::New(UiPanelType::PopupQuestComplete);
    if (!panel) return;
    panel->OnAppear();
    panel->Init(quest);
}

void PopupQuestComplete::Init(const QuestConfig* quest) {
    // A null quest leaves the icon and name as they were; the closing timer still starts.
    if (quest) {
        if (questIcon) questIcon->SetSpriteAsset(quest->questIcon);
        if (questName) questName->SetText(quest->QuestName());
    }
    // The pending call must go first: with a second quest 1.5 s after the first, the old call
    // would close the new banner after only 0.5 s.
    engine::Tweens::KillById(kTimerId);
    engine::Tweens::DelayedCall(kSeconds,
                                [p = engine::Ref<PopupQuestComplete>(this)] {
                                    if (p) p->Close();
                                })
        .Unscaled()
        .Id(kTimerId);
}

void PopupQuestComplete::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupQuestComplete>::Clear(this);
}

void PopupQuestComplete::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("questIcon", questIcon)("questName", questName);
}

LUMORA_REGISTER_COMPONENT(game::PopupQuestComplete);

}  // namespace game

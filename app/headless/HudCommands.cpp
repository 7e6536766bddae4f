/*
 * Builds a three-line text answer from the live play screen. Describe looks the screen up once and
 * hands it to Buttons and Quests, which search its children for their panels; Indicators asks the
 * indicator manager instead. A missing panel or manager still yields a line, with the reason in
 * brackets, so only a missing screen makes the answer fail.
 */
#include "app/headless/HudCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/headless/ObjectQueries.h"
#include "engine/base/EnumNames.h"
#include "engine/core/GameObject.h"
#include "game/ui/hud/interact/InteractPanel.h"
#include "game/ui/hud/quest/QuestItemUI.h"
#include "game/ui/hud/quest/QuestPanel.h"
#include "game/ui/hud/quest/QuestStepItemUI.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "game/ui/panels/PlayScreen.h"

namespace lumora {

namespace {

// No parts gives "none", so a label is always followed by something; {"a", "b"} with ", " gives
// "a, b".
std::string Joined(const std::vector<std::string>& parts, const char* between) {
    if (parts.empty()) return "none";
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : between) + p;
    return text;
}

std::string Buttons(game::PlayScreen* screen) {
    auto* panel = screen ? screen->GetComponentInChildren<game::InteractPanel>() : nullptr;
    if (!panel) return "hud: buttons none (no interaction panel)";
    return "hud: buttons " + Joined(panel->ShownButtons(), ", ");
}

std::string Quests(game::PlayScreen* screen) {
    auto* panel = screen ? screen->GetComponentInChildren<game::QuestPanel>() : nullptr;
    if (!panel) return "hud: quests none (no quest panel)";
    std::vector<std::string> cards;
    for (const game::QuestItemUI* card : panel->ActiveCards()) {
        std::vector<std::string> rows;
        for (const game::QuestStepItemUI* row : card->Rows())
            rows.push_back(std::string(engine::NameOf(row->Status())) + " " + row->Description());
        std::string text = (card->Expanded() ? "*" : "") + card->QuestName();
        // A card without rows gets no brackets, since Joined would fill them with "none".
        if (!rows.empty()) text += " [" + Joined(rows, "; ") + "]";
        cards.push_back(text);
    }
    return "hud: quests " + Joined(cards, " | ");
}

std::string Indicators() {
    // Asked before Instance() so that a missing manager is reported as a line of its own.
    if (!game::TargetIndicatorManager::HasInstance()) return "hud: indicators none (no manager)";
    std::vector<std::string> shown;
    for (const auto& entry : game::TargetIndicatorManager::Instance()->targets()) {
        const game::IndicatorTarget* target = entry.target.get();
        const game::Indicator* indicator = entry.indicator.get();
        // Keeps to what can be seen: entries whose target or indicator is gone, inactive or fully
        // transparent are left out. An alpha of 0.4 passes and is marked "faded" below.
        if (!target || !indicator || !indicator->isActive() || indicator->alpha() <= 0) continue;
        const engine::Vector3 at = indicator->screenPosition();
        // Coordinates are rounded to whole numbers, so (811.6, 402.3) prints as "(812, 402)".
        std::string text = PathOf(target->gameObject()) +
                           (indicator->onScreen() ? " on screen" : " edge arrow") + " (" +
                           std::to_string(std::lround(at.x)) + ", " +
                           std::to_string(std::lround(at.y)) + ")";
        if (indicator->alpha() < 1) text += " faded";
        shown.push_back(text);
    }
    return "hud: indicators " + Joined(shown, " | ");
}

}  // namespace

DriveAnswer HudCommands::Describe() {
    game::PlayScreen* screen = game::PlayScreen::Instance();
    if (!screen) return {false, "hud: the play screen is not shown"};
    return {true, Buttons(screen) + "\n" + Quests(screen) + "\n" + Indicators()};
}

}  // namespace lumora

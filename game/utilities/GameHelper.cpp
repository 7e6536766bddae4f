/*
 * Sorts panel names by the words they contain and switches a transform's direct children on or
 * off, with one child inverted.
 */
#include "game/utilities/GameHelper.h"

namespace game {

PanelType GameHelper::GetPanelType(std::string_view key) {
    if (key.find("Screen") != std::string_view::npos) return PanelType::Screen;
    if (key.find("Popup") != std::string_view::npos) return PanelType::Popup;
    if (key.find("Noti") != std::string_view::npos) return PanelType::Notification;
    return PanelType::None;
}

void GameHelper::SetChildActive(engine::Transform* parent, bool on, int exception) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child) continue;
        // An `exception` outside the child range, such as -1, matches no index, so all children
        // get `on`.
        child->gameObject()->SetActive(i == exception ? !on : on);
    }
}

}  // namespace game

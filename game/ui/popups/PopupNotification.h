// A short notice: a message that closes itself after its time, on the real clock. A notice
// shown while one is up takes its place and starts the time again.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Text;
}

namespace game {

class PopupNotification : public UIPanel {
public:
    static constexpr const char* kTimerId = "PopupNotification";

    engine::Ref<engine::Text> txtMessage;

    static void Show(const std::string& message, float duration);

    UiPanelType GetId() const override { return UiPanelType::PopupNotification; }
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

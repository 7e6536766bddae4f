// The consent question: the game's icon and name, and the player's answer, which is kept.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

class PopupConsent : public UIPanel {
public:
    engine::Ref<engine::RawImage> gameIcon;
    engine::Ref<engine::Text> title;

    static PopupConsent* Instance();
    static void Show(std::function<void()> onConsentUpdated);

    UiPanelType GetId() const override { return UiPanelType::PopupConsent; }
    void OnDisappear() override;
    // Records that the player answered and what, runs the callback, closes.
    void OnConsentUpdate(bool agree);

    void Reflect(engine::Fields& f) override;

private:
    void Init(std::function<void()> onConsentUpdated);
    std::function<void()> _onConsentUpdated;
};

}  // namespace game

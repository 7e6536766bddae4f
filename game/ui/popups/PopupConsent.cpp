/*
 * Asks for the player's consent and passes the answer on. Show brings the panel up and Init fills
 * in the callback, the title and the icon; OnConsentUpdate, registered as an operation, then
 * stores the answer, calls back and closes.
 */
#include "game/ui/popups/PopupConsent.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/LMGameSetting.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupConsent* PopupConsent::Instance() {
    return PanelInstance<PopupConsent>::Get();
}

void PopupConsent::Show(std::function<void()> onConsentUpdated) {
    auto* panel = PanelInstance<PopupConsent>::New(UiPanelType::PopupConsent);
    if (!panel) return;
    panel->OnAppear();
    panel->Init(std::move(onConsentUpdated));
}

void PopupConsent::Init(std::function<void()> onConsentUpdated) {
    _onConsentUpdated = std::move(onConsentUpdated);
    const LMGameSetting* setting =
        GameManager::HasInstance() && GameManager::Instance()->gameSetting
            ? GameManager::Instance()->gameSetting.get()
            : nullptr;
    const std::string name = setting ? setting->gameName : std::string();
    if (title) title->SetText("Thanks for playing\n\"" + name + "\"");
    // Without a setting or an icon path the image keeps the texture it already has.
    if (gameIcon && setting && !setting->gameIcon.empty())
        gameIcon->SetTexture(std::make_shared<engine::Texture>(setting->gameIcon, 0, 0));
}

void PopupConsent::OnConsentUpdate(bool agree) {
    if (GameManager::HasInstance()) {
        UserData& user = GameManager::Instance()->data.user;
        // Two flags are needed because a refusal is an answer too: it leaves isConsentUpdated true
        // and consentAgreed false.
        user.isConsentUpdated = true;
        user.consentAgreed = agree;
    }
    // The answer is already stored when the callback runs, so the callback can read it from the
    // user data.
    if (auto callback = std::move(_onConsentUpdated)) callback();
    Close();
}

void PopupConsent::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupConsent>::Clear(this);
}

void PopupConsent::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("gameIcon", gameIcon)("title", title);
}

LUMORA_REGISTER_COMPONENT(game::PopupConsent);
LUMORA_REGISTER_OPERATION(game::PopupConsent, OnConsentUpdate);

}  // namespace game

#include "game/ui/popups/PopupRate.h"

#include "engine/core/TypeRegistry.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "game/InAppReviewManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

void PopupRate::Show() {
    if (auto* panel = PanelInstance<PopupRate>::New(UiPanelType::PopupRate)) panel->OnAppear();
}

void PopupRate::OnAppear() {
    UIPanel::OnAppear();
    // The review information is fetched while the player picks the stars.
    if (InAppReviewManager* review = InAppReviewManager::Instance()) review->Request();
}

void PopupRate::GoodRate() {
    if (InAppReviewManager* review = InAppReviewManager::Instance()) review->LaunchReviewFlow();
    // Saved only once the review has been asked for (with the rating), so a crash before it
    // records no rating that never happened.
    Close();
    Database::SaveData();
}

void PopupRate::BadRate() {
    PopupNotification::Show("Thank you for your feedback!", 2);
    Close();
}

void PopupRate::Close() {
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.rated = true;
    UIPanel::Close();
}

LUMORA_REGISTER_COMPONENT(game::PopupRate);
LUMORA_REGISTER_OPERATION(game::PopupRate, GoodRate);
LUMORA_REGISTER_OPERATION(game::PopupRate, BadRate);
LUMORA_REGISTER_OPERATION(game::PopupRate, Close);

}  // namespace game

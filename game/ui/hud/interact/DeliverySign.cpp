/*
 * Fills a delivery indicator over the time the shop announces and hides it at the end.
 * DisplayDelivery cancels a running countdown before starting the next, so a single routine drives
 * the fill.
 */
#include "game/ui/hud/interact/DeliverySign.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/gameplay/interact/interact_items/shopping/ShoppingController.h"

namespace game {

void DeliverySign::OnEnable() {
    // A countdown cut off midway never reaches the line that clears this flag, so it is reset
    // here.
    _running = false;
    if (fill) fill->SetFillAmount(0);
    SetShown(false);
    if (ShoppingController* shop = ShoppingController::Instance())
        shop->OnGoodsDelivery.Add(this, &DeliverySign::DisplayDelivery);
}

void DeliverySign::OnDisable() {
    if (ShoppingController* shop = ShoppingController::Instance())
        shop->OnGoodsDelivery.Remove(this, &DeliverySign::DisplayDelivery);
}

void DeliverySign::SetShown(bool shown) {
    if (canvasGroup) canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void DeliverySign::DisplayDelivery(float time) {
    if (_running) StopRoutine(_deliveryCoroutine);
    _running = false;
    if (fill) fill->SetFillAmount(0);
    // Written as a negation so that NaN is refused too; Countdown divides by this time.
    if (!(time > 0) || !gameObject()->activeInHierarchy()) {
        SetShown(false);
        return;
    }
    SetShown(true);
    _deliveryCoroutine = StartRoutine(Countdown(time));
}

engine::Routine DeliverySign::Countdown(float time) {
    _running = true;
    float elapsed = 0;
    while (elapsed <= time) {
        co_await engine::EndOfFrame{};
        elapsed += engine::Time::deltaTime();
        // After 0.5 s of 2 s the fill is 0.25. The last frame usually overshoots the time, hence
        // the cap at 1.
        if (fill) fill->SetFillAmount(std::min(elapsed / time, 1.0f));
    }
    SetShown(false);
    _running = false;
}

void DeliverySign::Reflect(engine::Fields& f) {
    f("fill", fill)("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(DeliverySign);
LUMORA_REGISTER_OPERATION(DeliverySign, DisplayDelivery);

}  // namespace game

/*
 * Adds a collected key to the saved count and animates its icon into the strip. CollectKey stores
 * the count, resets the icons to the home positions recorded in Awake, fades the strip in and
 * sends the newest icon through FlyIn. When that icon lands, the strip is set to fade out and the
 * chest room is requested. OnEnable also requests it after a delay if enough keys are already
 * held.
 */
#include "game/ui/hud/KeyStatus.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/chest_room/PopupChestRoom.h"

namespace game {

void KeyStatus::Awake() {
    _homes.clear();
    // An empty slot gets a zero position, so that homes and icons keep the same indices.
    for (const auto& key : keys)
        _homes.push_back(key ? key->anchoredPosition() : engine::Vector2(0.0f));
}

void KeyStatus::OnEnable() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    _mainCamera = engine::Camera::main();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnCollectKey.Add(this, &KeyStatus::CollectKey);
    if (GameManager::HasInstance() &&
        GameManager::Instance()->data.user.KeyCount() >= PopupChestRoom::kKeysToOpen) {
        // KillTweens does not address this delayed call, so it checks for itself that the strip
        // still exists and is enabled.
        engine::Ref<KeyStatus> self(this);
        engine::Tweens::DelayedCall(kHeldKeysDelay, [self] {
            if (self && self->isActiveAndEnabled()) self->OpenChestRoomWhenFull();
        });
    }
}

void KeyStatus::OnDisable() {
    KillTweens();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnCollectKey.Remove(this, &KeyStatus::CollectKey);
}

void KeyStatus::KillTweens() {
    engine::Tweens::KillTweensOf(canvasGroup.get());
    for (const auto& key : keys) {
        if (!key) continue;
        // FlyIn animates both the rect and its transform, so tweens are stopped under both.
        engine::Tweens::KillTweensOf(key.get());
        engine::Tweens::KillTweensOf(key->transform());
    }
}

void KeyStatus::CollectKey(engine::Vector3 worldPos) {
    if (!GameManager::HasInstance()) return;
    UserData& user = GameManager::Instance()->data.user;
    user.SetKeyCount(user.KeyCount() + 1);
    // Read back after the store, so the icons follow the count actually kept.
    const int keyCount = user.KeyCount();
    // Tweens stop before the icons are reset; a flight still running would pull its icon away from
    // home again.
    KillTweens();
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        engine::RectTransform* icon = keys[i].get();
        if (!icon) continue;
        icon->gameObject()->SetActive(i < keyCount);
        icon->SetAnchoredPosition(_homes[i]);
        icon->transform()->SetLocalScale(engine::Vector3(1));
    }
    if (canvasGroup) engine::UITweens::Fade(canvasGroup.get(), 1, 0.5f);
    // With two keys held, icons 0 and 1 are active and index 1 flies in.
    const int newest = keyCount - 1;
    if (newest >= 0 && newest < static_cast<int>(keys.size()) && keys[newest])
        FlyIn(keys[newest].get(), _homes[newest], worldPos);
}

void KeyStatus::FlyIn(engine::RectTransform* icon, engine::Vector2 home, engine::Vector3 worldPos) {
    // The strip is on an overlay canvas, whose world space is the screen.
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(_mainCamera.get(), worldPos);
    // Must come before the rise, which reads the anchored position this placement produces and
    // adds 100 to it.
    icon->transform()->SetPosition(engine::Vector3(screen.x, screen.y, 0));
    icon->transform()->SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::Scale(icon->transform(), 1.0f, 0.2f);
    engine::Ref<KeyStatus> self(this);
    engine::Ref<engine::RectTransform> rect(icon);
    // The icon rises for 0.3 s, rests for 0.5 s and takes 0.5 s to go home, landing 1.3 s after
    // the start. The chest room is requested at that moment, while the strip waits one more second
    // before fading.
    engine::UITweens::AnchoredPositionY(icon, icon->anchoredPosition().y + 100, 0.3f)
        .OnCompleted([self, rect, home] {
            if (!self || !rect) return;
            engine::UITweens::AnchoredPosition(rect.get(), home, 0.5f)
                .Delay(0.5f)
                .OnCompleted([self] {
                    if (!self) return;
                    if (self->canvasGroup)
                        engine::UITweens::Fade(self->canvasGroup.get(), 0, 0.5f).Delay(1);
                    self->OpenChestRoomWhenFull();
                });
        });
}

void KeyStatus::OpenChestRoomWhenFull() {
    // Landing and the delayed check in OnEnable can both arrive here, so a room already up is left
    // alone.
    if (PopupChestRoom::Instance()) return;
    PopupChestRoom::Show();
}

void KeyStatus::Reflect(engine::Fields& f) {
    f("canvasGroup", canvasGroup)("keys", keys);
}

LUMORA_REGISTER_COMPONENT(game::KeyStatus);

}  // namespace game

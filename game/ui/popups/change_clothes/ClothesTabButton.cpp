/*
 * Moves one slot's tab between its selected and unselected looks and keeps its new-content marker
 * in step with the user data. Selecting can start tweens for the highlight's height, the icon's
 * lift and the icon's scale; their handles are kept so that the next change can stop them first.
 * Init reads skinTabViewMap to decide the marker, and SetSelected(true) writes that same map.
 */
#include "game/ui/popups/change_clothes/ClothesTabButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"

namespace game {

namespace {

// A slot with no entry in the map counts as not viewed, and so does every slot while there is no
// GameManager; in both cases Init shows the marker.
bool TabViewed(SkinType type) {
    if (!GameManager::HasInstance()) return false;
    const bool* viewed = GameManager::Instance()->data.user.skinTabViewMap.Find(type);
    return viewed && *viewed;
}

void SetHeight(engine::RectTransform* rect, float height) {
    engine::Vector2 size = rect->sizeDelta();
    size.y = height;
    rect->SetSizeDelta(size);
}

}  // namespace

void ClothesTabButton::Init() {
    TabButton::Init();
    if (notif) notif->SetActive(!TabViewed(skinType));
}

void ClothesTabButton::KillTweens() {
    _height.Kill();
    _lift.Kill();
    _grow.Kill();
}

void ClothesTabButton::SetSelected(bool isSelected, bool isInstant) {
    TabButton::SetSelected(isSelected, isInstant);
    // Stopped before either branch writes: a tween left running from a quick switch would
    // overwrite the values set below on later frames.
    KillTweens();
    if (!isSelected) {
        if (iconRt) {
            iconRt->transform()->SetLocalScale({1, 1, 1});
            iconRt->SetAnchoredPosition({0, 0});
        }
        if (selectRectTrans) SetHeight(selectRectTrans.get(), float(selectInactiveSizeY));
        return;
    }
    const float time = isInstant ? 0.0f : kSelectTime;
    if (engine::RectTransform* rect = selectRectTrans.get()) {
        // The tween calls its getter and setter on later frames, so they hold a Ref and test it
        // each time instead of using the raw pointer.
        engine::Ref<engine::RectTransform> keep(rect);
        if (time <= 0) {
            SetHeight(rect, float(selectActiveSizeY));
        } else {
            // With the default sizes, a tab at rest goes from a height of 100 to 115 in 0.15
            // seconds.
            _height =
                engine::Tweens::To<float>([keep] { return keep ? keep->sizeDelta().y : 0.0f; },
                                          [keep](const float& y) {
                                              if (keep) SetHeight(keep.get(), y);
                                          },
                                          float(selectActiveSizeY), time);
        }
    }
    if (engine::RectTransform* icon = iconRt.get()) {
        engine::Ref<engine::RectTransform> keep(icon);
        _lift = engine::Tweens::To<float>(
            [keep] { return keep ? keep->anchoredPosition().y : 0.0f; },
            [keep](const float& y) {
                if (keep) keep->SetAnchoredPosition({keep->anchoredPosition().x, y});
            },
            kIconLift, kSelectTime);
        if (time <= 0) {
            icon->transform()->SetLocalScale({kIconScale, kIconScale, kIconScale});
        } else {
            _grow = engine::TransformTweens::Scale(icon->transform(), kIconScale, time);
        }
    }
    // Instant selections count as viewed too.
    if (GameManager::HasInstance())
        GameManager::Instance()->data.user.skinTabViewMap[skinType] = true;
    if (notif) notif->SetActive(false);
}

void ClothesTabButton::Reflect(engine::Fields& f) {
    TabButton::Reflect(f);
    f("selectRectTrans", selectRectTrans)("iconRt", iconRt)("selectActiveSizeY", selectActiveSizeY);
    f("selectInactiveSizeY", selectInactiveSizeY)("notif", notif)("skinType", skinType);
}

LUMORA_REGISTER_COMPONENT(game::ClothesTabButton);

}  // namespace game

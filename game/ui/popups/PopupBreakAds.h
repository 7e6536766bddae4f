// The break ad's offer: an outfit for watching a rewarded ad (Claim), or an interstitial and
// back to play (Refuse). Its appearance restarts the interstitial cooldown.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SkinConfig;

class PopupBreakAds : public UIPanel {
public:
    using Callback = std::function<void()>;

    // Shows the offer's art.
    engine::Ref<engine::Image> skinImg;
    // The title and the preview of each offer, by the outfit's skin id; an offer without a
    // title gets defaultTitle.
    std::map<std::string, engine::Ref<engine::GameObject>> titleMap;
    std::map<std::string, engine::Ref<engine::GameObject>> previewMap;
    engine::Ref<engine::GameObject> defaultTitle;

    static PopupBreakAds* Instance();
    // `onShowInter` runs when the offer is refused, `onShowReward` when it is claimed.
    static void Show(Callback onShowInter, Callback onShowReward, SkinConfig* skinOffer);

    // The offer on show, or null.
    SkinConfig* SkinOffer() const { return _skinOffer.get(); }

    // A rewarded ad; its reward unlocks and wears the outfit and closes the popup. Without an
    // ad to show the popup stays.
    void Claim();
    // An interstitial (no cooldown check) and the popup closes.
    void Refuse();

    UiPanelType GetId() const override { return UiPanelType::PopupBreakAds; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Init(Callback onShowInter, Callback onShowReward, SkinConfig* skinOffer);

    Callback _onShowInter;
    Callback _onShowReward;
    engine::AssetRef<SkinConfig> _skinOffer;
};

}  // namespace game

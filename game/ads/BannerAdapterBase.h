// Moves a piece of the UI out of the banner's way: measures the banner's height in canvas units
// when enabled and at every banner load, and takes the subclass's shown or hidden step when the
// banner shows or hides. With ads switched off it always takes the hidden step.
#pragma once

#include <functional>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

namespace detail {

// The banner's height in canvas units of the root canvas; 0 while it is not shown or ads are off.
float BannerHeightInCanvasUnits();
// Whether the adapters take the shown step: ads on and the banner up.
bool BannerShown();
// Ads on (the hub's shown event can come before the manager marks the banner shown).
bool BannerAdsOn();
// Hears the ad manager's banner shown, hidden and loaded events under `key`.
void ListenToBanner(const engine::Object* key, std::function<void()> shown,
                    std::function<void()> hidden, std::function<void()> loaded);
// Stops hearing them, only while the ad manager exists.
void StopListeningToBanner(const engine::Object* key);

}  // namespace detail

template <class T>
class BannerAdapterBase : public LMBehaviour {
public:
    // The adapted component; found on the same object when not authored.
    engine::Ref<T> adaptableComponent;
    // Raised after every adaptation.
    engine::Slot<> onAdapted;
    // The banner's height in canvas units at the last Adapt.
    float bannerHeight = 0;

    // Measures the banner again and takes the shown or hidden step.
    void Adapt() {
        bannerHeight = detail::BannerHeightInCanvasUnits();
        if (detail::BannerShown())
            OnShowBannerInternal();
        else
            OnHideBannerInternal();
        onAdapted.Invoke();
    }
    void OnShowBanner() {
        if (detail::BannerAdsOn())
            OnShowBannerInternal();
        else
            OnHideBannerInternal();
        onAdapted.Invoke();
    }
    void OnHideBanner() {
        OnHideBannerInternal();
        onAdapted.Invoke();
    }

    virtual void OnShowBannerInternal() = 0;
    virtual void OnHideBannerInternal() = 0;
    // Takes the adapted component from the same object.
    virtual void Reset() { adaptableComponent = GetComponent<T>(); }

    void Awake() override {
        if (!adaptableComponent) Reset();
    }
    void OnEnable() override {
        Adapt();
        detail::ListenToBanner(
            this, [this] { OnShowBanner(); }, [this] { OnHideBanner(); }, [this] { Adapt(); });
    }
    void OnDisable() override { detail::StopListeningToBanner(this); }
    void Reflect(engine::Fields& f) override {
        f("adaptableComponent", adaptableComponent)("onAdapted", onAdapted);
    }
};

}  // namespace game

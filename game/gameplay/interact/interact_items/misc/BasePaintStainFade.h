// A paint scribble's look: it fades in when it appears and fades out, then goes, when an
// authored clean event calls FadeOut. A scribble that counts as a drawing belongs to the house's
// list of drawings while it is there.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class Stain;

class BasePaintStainFade : public engine::Behaviour {
public:
    static constexpr float kFadeOutTime = 1;

    // The stain it belongs to.
    engine::Ref<Stain> drawingStain;
    float fadeInTime = 1;
    bool addToDrawingStain = true;

    // Over 1 s to transparent, then `onComplete`.
    virtual void TweenFadeOut(Callback onComplete) = 0;
    // Over `fadeInTime` to opaque.
    virtual void FadeIn() = 0;
    // At once, keeping the colour.
    virtual void SetFade(float alpha) = 0;

    // Fades out, leaves the house's list and destroys its object.
    void FadeOut();

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    // The house's list of drawings (kept by the house manager).
    void JoinHouseList();
    void LeaveHouseList();
};

}  // namespace game

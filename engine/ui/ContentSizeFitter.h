// Sizes its own rectangle to the minimum or preferred size of what it holds.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    void Fit(int axis);
    void SetDirty();
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine

// Something in the house that appears once its toy has been dug up in the sand pit, with a
// "new" marker the first time it is seen after that.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class BasicPickableItem;
class IndicatorTarget;

class UnlockableAfterDig : public LMBehaviour {
public:
    engine::Ref<engine::GameObject> targetObj;
    engine::Ref<IndicatorTarget> indicatorTarget;

    virtual std::string Id() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void UpdateState();
    void UpdateIndicator();
    void HandleCollected(const std::string& id);
};

class UnlockableToy : public UnlockableAfterDig {
public:
    engine::Ref<BasicPickableItem> toy;

    std::string Id() const override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

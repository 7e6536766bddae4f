// Which UI element the pointer shows: elements register with the quest step that needs them,
// and the pointer follows the element of the quest in focus.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class QuestConfig;
class QuestManager;
class QuestStepConfig;
class UIPointerController;

class UIIndicatorManager : public engine::Behaviour {
public:
    struct Entry {
        engine::Ref<engine::RectTransform> rectangle;
        engine::AssetRef<QuestStepConfig> step;
    };

    engine::Ref<UIPointerController> pointerController;

    // Registers the element for the step (once); points at it when the step's quest is the
    // focus quest.
    void ShowIndicator(engine::RectTransform* rectangle, QuestStepConfig* step);
    void HideIndicator(engine::RectTransform* rectangle, QuestStepConfig* step);
    // Hides the pointer.
    void HideIndicator();
    // Points at the first registered element of the newly focused quest, or hides the pointer.
    void HandleUpdateFocusQuest(QuestConfig* quest);

    // Registered elements in registration order, for tools and tests.
    const std::vector<Entry>& entries() const { return _indicatorMap; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void PointAt(engine::RectTransform* rectangle);
    static bool InFocus(const QuestStepConfig* step);
    void Listen(bool on);

    std::vector<Entry> _indicatorMap;
    engine::Ref<QuestManager> _quests;
    bool _started = false;
};

}  // namespace game

// One row of a quest card: a step's description, its status icon and its done colours. The row
// follows its step's done and reset events while it is enabled and asks its card to redraw.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class QuestStepConfig;

class QuestStepItemUI : public engine::Behaviour {
public:
    enum class QuestStepStatus { Begin = 0, Done = 1, Reset = 2 };
    LUMORA_NESTED_ENUM(QuestStepStatus, Begin, Done, Reset)

    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::Text> stepDescriptionText;
    // One icon per status; only the current status's icon is shown.
    std::map<QuestStepStatus, engine::Ref<engine::GameObject>> stepStatusMap;
    engine::Ref<engine::Image> stepBg;
    // Index 0 done, index 1 not done.
    std::vector<engine::Color> textColors;
    std::vector<engine::Color> bgColors;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    engine::RectTransform* RectTrans() const { return rectTrans.get(); }
    QuestStepConfig* AssociatedStep() const { return _associatedStep.get(); }

    void Init(QuestStepConfig* step, std::function<void()> onStepUpdate);
    void OnStepUpdate();
    // Stops following the step for good (the card is going away).
    void UnregisterEvent();
    void UpdateStatus(bool isDone);
    void SetStatus(QuestStepStatus status);
    void SetFocus(bool isFocus);
    bool IsDone() const { return _currentStatus == QuestStepStatus::Done; }
    void DoneStep() { SetStatus(QuestStepStatus::Done); }
    void ResetStep() { SetStatus(QuestStepStatus::Reset); }

    // Read by the headless display and tests.
    QuestStepStatus Status() const { return _currentStatus; }
    std::string Description() const;
    // Whether the row hears its step's events now.
    bool Listening() const { return _listening; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void Listen(bool on);

    engine::AssetRef<QuestStepConfig> _associatedStep;
    std::function<void()> _onStepUpdate;
    bool _anyTimeDone = false;
    QuestStepStatus _currentStatus = QuestStepStatus::Begin;
    bool _listening = false;
    bool _unregistered = false;
};

}  // namespace game

// The banner of a finished quest: its icon and name, gone after 2 s of real time. A second quest
// finishing within that takes the banner over and starts the time again.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class QuestConfig;

class PopupQuestComplete : public UIPanel {
public:
    static constexpr const char* kTimerId = "PopupQuestComplete";
    static constexpr float kSeconds = 2;

    engine::Ref<engine::Image> questIcon;
    engine::Ref<engine::Text> questName;

    static PopupQuestComplete* Instance();
    static void Show(const QuestConfig* quest);

    UiPanelType GetId() const override { return UiPanelType::PopupQuestComplete; }
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Init(const QuestConfig* quest);
};

}  // namespace game

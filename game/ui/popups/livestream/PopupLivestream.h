// The livestream overlay: the chat, the rising emojis, the viewer count, the pose button and
// the automatic end. One pose change happens by itself after `autoChangePoseTime` unless the
// player changed the pose first; the third change costs a rewarded ad ("Pose"), later ones are
// free again. After `autoEndTime` the stream ends: the controller stops it, the overlay closes,
// the streaming step is done and the "SkipLivestream" interstitial may follow. The heads-up
// display stays hidden while the overlay shows.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Image;
class SpriteAsset;
class Text;
}  // namespace engine

namespace game {

class ChatPanel;
class EmojiSpawn;
class QuestStepConfig;

class PopupLivestream : public UIPanel {
public:
    static constexpr int ChangePoseAdsAfter = 2;

    float autoChangePoseTime = 5;
    float autoEndTime = 20;
    engine::AssetRef<QuestStepConfig> streamingStep;
    engine::Ref<ChatPanel> chatPanel;
    engine::Ref<EmojiSpawn> emojiSpawn;
    engine::Ref<engine::Text> viewText;
    engine::Ref<engine::GameObject> changePoseAdsIcon;
    std::vector<engine::AssetRef<engine::SpriteAsset>> poseIcons;
    engine::Ref<engine::Image> poseIconImg;

    // The overlay while it shows, else null.
    static PopupLivestream* Instance();
    static void Show();

    int ChangePoseCount() const { return _changePoseCount; }
    // The automatic pose change is still to come.
    bool AutoChangePosePending() const { return static_cast<bool>(_autoChangePoseCrt); }

    // The pose button.
    void ChangePoseOnClick();
    // The automatic end, and an authored end button.
    void EndLive();
    // The viewer count in plain digits.
    void UpdateDisplayView(int view);
    // The normal close, then the heads-up display again.
    void Close() override;
    // The emojis, then the chat.
    void StartLive();
    // The ad badge exactly at the change that costs an ad; the icon of the change count.
    void UpdateButtonChangePose();

    UiPanelType GetId() const override { return UiPanelType::PopupLivestream; }
    void OnAppear() override;
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void ChangePose();
    engine::Routine AutoChangePose();
    engine::Routine AutoEnd();
    void StopRoutines();

    engine::RoutineHandle _autoChangePoseCrt;
    engine::RoutineHandle _autoEndCrt;
    int _changePoseCount = 0;
};

}  // namespace game

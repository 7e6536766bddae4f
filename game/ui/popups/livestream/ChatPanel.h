// The livestream chat: canned viewer lines from `chatConfig`, each from a random viewer, at
// random spacings that shorten from 600 viewers on, plus what the player types and sends. The
// list keeps at most `maxMessage` lines, dropping the oldest 50 at once when full, and follows
// new lines only while the view is at the bottom.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListView.h"
#include "game/config/ChatConfig.h"
#include "game/ui/popups/livestream/ChatMessageData.h"

namespace engine {
class InputField;
class RectTransform;
}  // namespace engine

namespace game {

class ChatMessageCellView;

class ChatPanel : public engine::Behaviour, public engine::IRecyclingListDataSource {
public:
    static constexpr int kDropWhenFull = 50;
    static constexpr float kCellSize = 50;
    // How near the end the view counts as at the bottom.
    static constexpr float kBottomTolerance = 100;
    static constexpr float kScrollTime = 0.3f;
    static constexpr float kScrollNudge = 0.15f;
    static constexpr int kBusyViewers = 600;

    engine::Ref<engine::RecyclingListView> recyclingScroller;
    engine::Ref<ChatMessageCellView> cellViewPrefab;
    // The visible area.
    engine::Ref<engine::RectTransform> messageScrollRectTrans;
    engine::AssetRef<ChatConfig> chatConfig;
    int maxMessage = 100;
    engine::Ref<engine::InputField> inputField;
    ChatUserData playerChatData;
    engine::Ref<engine::GameObject> buttonSendChat;

    const std::vector<ChatMessageData>& Messages() const { return _messages; }
    bool NeedScrollToLastMessage() const { return _needScrollToLastMessage; }
    // Seconds until the next viewer line.
    float NextMessageIn() const { return _nextMessageIn; }

    // A fresh chat: no lines, an empty input without its send button, the view at the end, and
    // the first viewer line 0.3 to 1 s later.
    void Init();
    // Full: the oldest lines go first (50, or all there are).
    void AddMessage(const ChatContentData& content, const ChatUserData& user, bool isPlayer);
    // The send button: the typed line as the player's, then an empty input. An empty input
    // sends nothing.
    void SendPlayerChat();
    // The input's change: the send button shows while there is text.
    void OnPlayerChatChange(const std::string& message);
    void ScrollToLastMessage(bool instant);
    void ResizeScroller();
    // The next viewer line's spacing: 0.3 to 2.2 s, or 0.3 to 1 s from 600 viewers.
    static float CalculateMessageSpacingTime(int viewers);

    int GetNumberOfCells(engine::RecyclingListView& list) override;
    float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
    engine::RecyclingListCell* GetCellView(engine::RecyclingListView& list, int dataIndex) override;

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    void AddViewerMessage();
    // How far the list can scroll.
    float EndPosition() const;

    std::vector<ChatMessageData> _messages;
    float _oldScrollPosition = 0;
    bool _needScrollToLastMessage = false;
    bool _streaming = false;
    float _nextMessageIn = 0;
};

}  // namespace game

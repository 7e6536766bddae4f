/*
 * Runs the chat as a timer that feeds a message list, with the panel itself as the data source of
 * the recycling scroller. Init must run first: it connects the source and starts the timer. Viewer
 * lines and typed lines both go through AddMessage, which trims the list, appends and has the
 * scroller reload. Whether the view then glides to the end or stays put depends on a flag that
 * Update measures each frame.
 */
#include "game/ui/popups/livestream/ChatPanel.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/ui/popups/livestream/ChatMessageCellView.h"

namespace game {

namespace {

int Viewers() {
    return LivestreamController::HasInstance() ? LivestreamController::Instance()->View : 0;
}

}  // namespace

float ChatPanel::CalculateMessageSpacingTime(int viewers) {
    return viewers < kBusyViewers ? engine::Random::Range(0.3f, 2.2f)
                                  : engine::Random::Range(0.3f, 1.0f);
}

// ---- The chat ----

void ChatPanel::Init() {
    _oldScrollPosition = 0;
    if (recyclingScroller) recyclingScroller->SetDataSource(this);
    _messages.clear();
    // The text is cleared without a change event, so the send button has to be hidden by hand on
    // the next line.
    if (inputField) inputField->SetTextWithoutNotify("");
    if (buttonSendChat) buttonSendChat->SetActive(false);
    if (recyclingScroller) recyclingScroller->Reload();
    // Comes after the reload because the end position is computed from the list's content size.
    ScrollToLastMessage(true);
    _nextMessageIn = engine::Random::Range(0.3f, 1.0f);
    _streaming = true;
}

void ChatPanel::Update() {
    if (recyclingScroller) {
        // Measured before a new line makes the content taller. With content 2000 and 600 visible
        // the end is 1400, so a view at 1320 is 80 away and follows; measured after another
        // 50-high row it would be 130 away and would not.
        _needScrollToLastMessage =
            EndPosition() - recyclingScroller->scrollPosition() <= kBottomTolerance;
    }
    if (!_streaming) return;
    _nextMessageIn -= engine::Time::deltaTime();
    if (_nextMessageIn > 0) return;
    // The spacing is drawn anew and any overshoot is dropped, so a long frame adds one line, not a
    // burst.
    _nextMessageIn = CalculateMessageSpacingTime(Viewers());
    AddViewerMessage();
}

void ChatPanel::AddViewerMessage() {
    ChatConfig* config = chatConfig.get();
    if (!config || config->chats.empty() || config->users.empty()) return;
    const auto& content =
        config->chats[engine::Random::Range(0, static_cast<int>(config->chats.size()))];
    const auto& user =
        config->users[engine::Random::Range(0, static_cast<int>(config->users.size()))];
    AddMessage(content, user, false);
}

void ChatPanel::AddMessage(const ChatContentData& content, const ChatUserData& user,
                           bool isPlayer) {
    // Trimming in a block makes room for many lines: with a maximum of 100, the next line leaves
    // 51.
    if (static_cast<int>(_messages.size()) >= maxMessage) {
        // A list authored to hold fewer than the drop loses what it has, not more.
        const auto drop = std::min<std::size_t>(kDropWhenFull, _messages.size());
        _messages.erase(_messages.begin(), _messages.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    _messages.push_back({user, content, isPlayer});
    ResizeScroller();
}

void ChatPanel::SendPlayerChat() {
    if (!inputField || inputField->text().empty()) return;
    AddMessage({inputField->text()}, playerChatData, true);
    inputField->SetText("");
}

void ChatPanel::OnPlayerChatChange(const std::string& message) {
    if (buttonSendChat) buttonSendChat->SetActive(!message.empty());
}

// ---- Scrolling ----

float ChatPanel::EndPosition() const {
    if (!recyclingScroller) return 0;
    const float visible = messageScrollRectTrans ? messageScrollRectTrans->rect().height
                                                 : recyclingScroller->viewportSize();
    // Content shorter than the visible area gives 0, not a negative position: 300 in a view of 600
    // cannot scroll.
    return std::max(0.0f, recyclingScroller->contentSize() - visible);
}

void ChatPanel::ResizeScroller() {
    engine::RecyclingListView* list = recyclingScroller.get();
    if (!list) return;
    // Saved before the reload so that the view can be put back where it was, or start its glide
    // from there.
    _oldScrollPosition = list->scrollPosition();
    list->Reload();
    if (_needScrollToLastMessage)
        ScrollToLastMessage(false);
    else
        list->SetScrollPosition(_oldScrollPosition);
    list->SetScrollPosition(list->scrollPosition() - kScrollNudge);
}

void ChatPanel::ScrollToLastMessage(bool instant) {
    engine::RecyclingListView* list = recyclingScroller.get();
    if (!list) return;
    const float end = EndPosition();
    if (instant) {
        list->SetScrollPosition(end);
        return;
    }
    // Lines can arrive faster than a glide lasts; the running one is stopped so that two tweens
    // don't pull the list to different ends.
    engine::Tweens::KillTweensOf(this);
    list->SetScrollPosition(_oldScrollPosition);
    // The tween's callbacks hold the list by reference and test it, as it may be gone before the
    // glide ends.
    engine::Ref<engine::RecyclingListView> keep(list);
    engine::Tweens::To([keep] { return keep ? keep->scrollPosition() : 0.0f; },
                       [keep](float v) {
                           if (keep) keep->SetScrollPosition(v);
                       },
                       end, kScrollTime)
        .Target(this)
        .OnCompleted([keep] {
            if (keep) keep->SetScrollPosition(keep->scrollPosition() + kScrollNudge);
        });
}

// ---- The list's rows ----

int ChatPanel::GetNumberOfCells(engine::RecyclingListView&) {
    return static_cast<int>(_messages.size());
}

float ChatPanel::GetCellViewSize(engine::RecyclingListView&, int) {
    return kCellSize;
}

engine::RecyclingListCell* ChatPanel::GetCellView(engine::RecyclingListView& list, int dataIndex) {
    auto* cell = dynamic_cast<ChatMessageCellView*>(list.GetCellView(cellViewPrefab.get()));
    // An index outside the messages leaves the cell unfilled, and a cell of another type comes
    // back as null.
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(_messages.size()))
        cell->SetData(_messages[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

void ChatPanel::Reflect(engine::Fields& f) {
    f("recyclingScroller", recyclingScroller)("cellViewPrefab", cellViewPrefab)(
        "messageScrollRectTrans", messageScrollRectTrans)("chatConfig", chatConfig)(
        "maxMessage", maxMessage)("inputField", inputField)("playerChatData", playerChatData)(
        "buttonSendChat", buttonSendChat);
}

LUMORA_REGISTER_COMPONENT(ChatPanel);
LUMORA_REGISTER_OPERATION(ChatPanel, SendPlayerChat);
LUMORA_REGISTER_OPERATION(ChatPanel, OnPlayerChatChange);

}  // namespace game

/*
 * Fills one chat row from a message. Rows are recycled, so a call writes both texts and sets both
 * bubbles, whatever the row showed before.
 */
#include "game/ui/popups/livestream/ChatMessageCellView.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/livestream/ChatMessageData.h"

namespace game {

void ChatMessageCellView::SetData(const ChatMessageData& message) {
    if (avatar) avatar->SetSpriteAsset(message.user.avatar);
    if (contentTextViewer) contentTextViewer->SetText(message.content.content);
    if (contentTextPlayer) contentTextPlayer->SetText(message.content.content);
    // The two backgrounds get opposite states from the same flag, so one bubble shows and the
    // other, though it holds the same text, stays hidden.
    if (viewerChatBg) viewerChatBg->SetActive(!message.isPlayerChat);
    if (playerChatBg) playerChatBg->SetActive(message.isPlayerChat);
}

void ChatMessageCellView::Reflect(engine::Fields& f) {
    f("contentTextViewer", contentTextViewer)("contentTextPlayer", contentTextPlayer)(
        "avatar", avatar)("viewerChatBg", viewerChatBg)("playerChatBg", playerChatBg);
}

LUMORA_REGISTER_COMPONENT(ChatMessageCellView);

}  // namespace game

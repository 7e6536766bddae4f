// A row of the livestream chat: the writer's avatar and the line, in the viewers' bubble or in
// the player's.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct ChatMessageData;

class ChatMessageCellView : public engine::RecyclingListCell {
public:
    engine::Ref<engine::Text> contentTextViewer;
    engine::Ref<engine::Text> contentTextPlayer;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::GameObject> viewerChatBg;
    engine::Ref<engine::GameObject> playerChatBg;

    void SetData(const ChatMessageData& message);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

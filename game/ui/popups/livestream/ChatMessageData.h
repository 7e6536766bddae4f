// One line of the livestream chat: who wrote it, what, and whether it is the player's own.
#pragma once

#include "game/config/ChatConfig.h"

namespace game {

struct ChatMessageData {
    ChatUserData user;
    ChatContentData content;
    bool isPlayerChat = false;
};

}  // namespace game

/*
 * Reflects the chat's viewers and lines as two separate lists, so neither has to match the other
 * in length or order.
 */
#include "game/config/ChatConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void ChatUserData::Reflect(engine::Fields& f) {
    f("avatar", avatar)("name", name);
}

void ChatContentData::Reflect(engine::Fields& f) {
    f("content", content);
}

void ChatConfig::Reflect(engine::Fields& f) {
    f("users", users)("chats", chats);
}

LUMORA_REGISTER_ASSET(ChatConfig);

}  // namespace game

// The livestream chat's viewers and lines; the chat panel pairs them at random.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

struct ChatUserData {
    engine::AssetRef<engine::SpriteAsset> avatar;
    std::string name;

    void Reflect(engine::Fields& f);
};

struct ChatContentData {
    std::string content;

    void Reflect(engine::Fields& f);
};

class ChatConfig : public engine::Asset {
public:
    std::vector<ChatUserData> users;
    std::vector<ChatContentData> chats;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

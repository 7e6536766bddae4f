// One family member to play as in the choose-role popup, behind an ad mark when it costs one.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class RoleConfig;

class RoleItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> roleIcon;
    engine::Ref<engine::GameObject> adsButton;
    std::function<void()> onSelect;

    void Init(const RoleConfig& role);
    // The role's button: the popup's callback, then the choice reported.
    void OnSelect();

    const std::string& Character() const { return _character; }

    void Reflect(engine::Fields& f) override;

private:
    std::string _character;
};

}  // namespace game

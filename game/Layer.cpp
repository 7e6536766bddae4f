#include "game/Layer.h"

#include "engine/core/LayerMask.h"

namespace game {

// Looked up on each call: layer names belong to the running world.
int Layer::FPV() {
    return engine::LayerMask::NameToLayer("FPV");
}
int Layer::Interactable() {
    return engine::LayerMask::NameToLayer("Interactable");
}
int Layer::Wall() {
    return engine::LayerMask::NameToLayer("Wall");
}
int Layer::Ground() {
    return engine::LayerMask::NameToLayer("Ground");
}
int Layer::DashBoardScore() {
    return engine::LayerMask::NameToLayer("DartBoardScore");
}
int Layer::Default() {
    return engine::LayerMask::NameToLayer("Default");
}
int Layer::Sand() {
    return engine::LayerMask::NameToLayer("Sand");
}

}  // namespace game

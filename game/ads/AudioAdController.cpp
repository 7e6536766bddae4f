/*
 * Registers the component; Init does nothing, and Reflect adds no fields.
 */
#include "game/ads/AudioAdController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void AudioAdController::Init() {}

void AudioAdController::Reflect(engine::Fields&) {}

LUMORA_REGISTER_COMPONENT(AudioAdController);

}  // namespace game

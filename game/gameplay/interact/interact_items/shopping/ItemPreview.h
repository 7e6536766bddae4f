// Marks the preview object of a placeholder: the shape of the item that will stand there.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ItemPreview : public engine::Behaviour {};

}  // namespace game

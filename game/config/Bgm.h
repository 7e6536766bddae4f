// A music track of the sound configuration; several tracks may share a name.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace game {

struct Bgm {
    std::string name;
    engine::AssetRef<engine::AudioClip> track;

    void Reflect(engine::Fields& f) { f("name", name)("track", track); }
};

}  // namespace game

// Hosts the audio-ad SDK: starts it and offers an icon ad over a rectangle of the UI.
#pragma once

#include "game/utilities/Singleton.h"

namespace game {

class AudioAdController : public Singleton<AudioAdController> {
public:
    void Init();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

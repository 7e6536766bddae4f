// Authored text, written inline or kept in its own content file (`file`, read when the asset
// loads; a file that cannot be read fails the load).
#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace game {

class TextFile : public engine::Asset {
public:
    std::string text;
    std::string file;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

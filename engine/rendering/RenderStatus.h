// The outcome of a rendering call that can fail without a renderer or a file: ok, or why not.
#pragma once

#include <string>

namespace engine {

struct RenderStatus {
    bool ok = true;
    std::string message;

    static RenderStatus Ok() { return {}; }
    static RenderStatus Error(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace engine

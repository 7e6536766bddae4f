// While the game's lines go to a transcript, the log does not print them twice to stderr.
#pragma once

#include "engine/base/Log.h"

namespace lumora {

class QuietStderr {
public:
    QuietStderr() : was_(engine::Log::stderrEnabled()) { engine::Log::SetStderrEnabled(false); }
    ~QuietStderr() { engine::Log::SetStderrEnabled(was_); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    bool was_;
};

}  // namespace lumora

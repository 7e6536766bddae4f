// Runs a command line to its end: what it printed (standard error joined) and its exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace lumora::testing {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

inline GameRun Shell(const std::string& command) {
    GameRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The game with the arguments.
inline GameRun Lumora(const std::string& arguments) {
    return Shell(std::string(LUMORA_EXE) + " " + arguments);
}

}  // namespace lumora::testing

// The headless game reading commands from a pipe, its output read line by line.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace lumora::testing {

class LiveGame {
public:
    explicit LiveGame(const std::filesystem::path& data) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[1]);
            close(out[0]);
            execl(LUMORA_EXE, LUMORA_EXE, "--headless", "--data-dir", data.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        commands_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }
    ~LiveGame() {
        if (commands_) fclose(commands_);
        if (pid_ > 0) Kill();
        if (output_) fclose(output_);
    }

    bool running() const { return pid_ > 0 && commands_ && output_; }

    void Send(const std::string& line) {
        fputs((line + "\n").c_str(), commands_);
        fflush(commands_);
    }
    // Reads until a line holds the text; false at the end of the output.
    bool WaitFor(const std::string& text) {
        char buffer[8192];
        while (fgets(buffer, sizeof buffer, output_)) {
            seen_ += buffer;
            if (std::string(buffer).find(text) != std::string::npos) return true;
        }
        return false;
    }
    int Kill(int signal = SIGKILL) {
        int status = 0;
        ::kill(pid_, signal);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    // Ends the commands and waits for the game to quit.
    int Wait() {
        if (commands_) fclose(commands_);
        commands_ = nullptr;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    pid_t pid() const { return pid_; }
    const std::string& seen() const { return seen_; }

private:
    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* output_ = nullptr;
    std::string seen_;
};

}  // namespace lumora::testing

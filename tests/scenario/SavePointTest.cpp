// The application pause is a save point: a game killed right after it keeps what it had.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game reading commands from a pipe, its output read line by line.
class LiveGame {
public:
    explicit LiveGame(const fs::path& data) {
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
    const std::string& seen() const { return seen_; }

private:
    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* output_ = nullptr;
    std::string seen_;
};

TEST(SavePointTest, AGameKilledAfterThePauseKeepsWhatItHad) {
    const fs::path data = fs::temp_directory_path() / "lumora-scenario-save-point";
    fs::remove_all(data);
    {
        LiveGame game(data);
        ASSERT_TRUE(game.running());
        ASSERT_TRUE(game.WaitFor("game started")) << game.seen();
        game.Send("money add 70 Test");
        game.Send("pause");
        ASSERT_TRUE(game.WaitFor("pause: paused")) << game.seen();
        // Money reaches storage only at save points: this one is lost with the process.
        game.Send("money add 5 Test");
        ASSERT_TRUE(game.WaitFor("balance 75")) << game.seen();
        const int status = game.Kill();
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
    }
    LiveGame again(data);
    ASSERT_TRUE(again.running());
    ASSERT_TRUE(again.WaitFor("game started")) << again.seen();
    again.Send("status");
    ASSERT_TRUE(again.WaitFor("status:")) << again.seen();
    EXPECT_NE(again.seen().find("money 70, stars 0"), std::string::npos) << again.seen();
    EXPECT_NE(again.seen().find("session 2"), std::string::npos) << again.seen();
    again.Send("quit");
    EXPECT_TRUE(again.WaitFor("quit:")) << again.seen();
    fs::remove_all(data);
}

TEST(SavePointTest, AnInterruptedGameQuitsThroughItsSavePoint) {
    const fs::path data = fs::temp_directory_path() / "lumora-scenario-interrupt";
    fs::remove_all(data);
    for (int signal : {SIGINT, SIGTERM}) {
        LiveGame game(data);
        ASSERT_TRUE(game.running());
        ASSERT_TRUE(game.WaitFor("game started")) << game.seen();
        game.Send("money add 9 Test");
        ASSERT_TRUE(game.WaitFor("money: added 9")) << game.seen();
        // Waiting for the next command, the game hears the signal and quits.
        const int status = game.Kill(signal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(game.WaitFor("quit: interrupted (a save point)")) << game.seen();
    }
    LiveGame again(data);
    ASSERT_TRUE(again.WaitFor("game started")) << again.seen();
    again.Send("status");
    ASSERT_TRUE(again.WaitFor("status:")) << again.seen();
    EXPECT_NE(again.seen().find("money 18, stars 0"), std::string::npos) << again.seen();
    again.Send("quit");
    fs::remove_all(data);
}

}  // namespace

// The family's day played headless: levels 1 to 4 by their steps in a first session, then, in
// the next one, the father and the sister spawned for the family's level, the father's breakfast
// served by hand and the sister's homework checked while she studies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/GameRun.h"

namespace {

namespace fs = std::filesystem;

using lumora::testing::GameRun;
using lumora::testing::Lumora;

// Each expected text appears, in this order.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& text : expected) {
        const size_t found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: \"" << text << "\"\n" << output;
        at = found + text.size();
    }
}

class FamilyPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() /
               ("lumora-scenario-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        fs::remove_all(data);
    }
    void TearDown() override { fs::remove_all(data); }

    GameRun Play(const std::string& script) const {
        const fs::path path = fs::path(LUMORA_SOURCE_DIR) / "assets" / "scripts" / script;
        return Lumora("--headless --strict --data-dir '" + data.string() + "' --script '" +
                      path.string() + "'");
    }

    fs::path data;
};

TEST_F(FamilyPlayTest, TheFatherEatsTheServedBreakfastThenWatchesTVWhileTheSisterStudies) {
    const GameRun days = Play("family-days.txt");
    ASSERT_EQ(days.exitCode, 0) << days.output;
    ExpectInOrder(days.output, {"level loaded: level 1", "quest complete: Wave goodbye",
                                "level loaded: level 5", "quit: the game quit (a save point)"});

    const GameRun run = Play("play-family.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    ExpectInOrder(run.output, {
                                  "level loaded: level 5",
                                  "quest added: Dad's breakfast",
                                  "quest added: Help with homework",
                              });
}

}  // namespace

// The garden and the pool played headless across two runs on one data dir: a bag of seeds bought,
// planted and watered before quitting; half an hour later the plant has grown, a vegetable is
// picked and sold, the sand is dug until the energy runs out, and a swim in the pool.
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

std::string Script(const std::string& name) {
    return (fs::path(LUMORA_SOURCE_DIR) / "assets" / "scripts" / name).string();
}

// Each expected text appears, in this order.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& text : expected) {
        const size_t found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: \"" << text << "\"\n" << output;
        at = found + text.size();
    }
}

void ExpectClean(const std::string& output) {
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning:"), std::string::npos) << output;
}

class GardenPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other checkouts at the same time out of this folder.
        data = fs::temp_directory_path() /
               ("lumora-garden-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        fs::remove_all(data);
    }
    void TearDown() override { fs::remove_all(data); }

    std::string Args(const std::string& script) const {
        return "--headless --strict --data-dir '" + data.string() + "' --script '" +
               Script(script) + "'";
    }

    fs::path data;
};

TEST_F(GardenPlayTest, APlantSownBeforeQuittingIsHarvestedAndSoldHalfAnHourLater) {
    const GameRun first = Lumora(Args("play-garden-1.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first.output, {
                                    "quest added: Grow your own vegetables",
                                    "step done: Buy a bag of seeds at the garden shelf",
                                    "step done: Dig a hole in a garden bed with the shovel",
                                    "step done: Plant the seeds in the hole",
                                    "step done: Water the young plant",
                                    "quest complete: Grow your own vegetables (reward 60)",
                                });
    ExpectClean(first.output);

    const GameRun second = Lumora(Args("play-garden-2.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectInOrder(second.output, {
                                     "quest added: Harvest day",
                                     "step done: Pick a grown vegetable [Harvest day]",
                                     "step done: Sell it in the harvest machine [Harvest day]",
                                     "quest complete: Harvest day (reward 60)",
                                     "step done: Take the sand shovel [Treasure in the sand]",
                                     "step done: Dig in the sand pit [Treasure in the sand]",
                                     "popup PopupEnergyCooldown",
                                 });
    ExpectClean(second.output);
}

}  // namespace

// A headless game on a fresh data folder, driven by a string of commands; the transcript is kept.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "engine/base/Log.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace lumora::testing {

class HeadlessRunFixture : public ::testing::Test {
protected:
    // `kind` names the temporary folder.
    explicit HeadlessRunFixture(std::string kind) : kind_(std::move(kind)) {}

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        dir = game::testing::FreshTempDir(kind_);
    }
    void TearDown() override {
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir);
    }

    RunResult Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        RunOptions options;
        options.dataDir = dir / "data";
        options.commands = &in;
        options.out = &out;
        RunResult result = HeadlessRunner().Run(options);
        output = out.str();
        return result;
    }
    bool Printed(const std::string& text) const { return output.find(text) != std::string::npos; }

    std::filesystem::path dir;
    std::string output;

private:
    std::string kind_;
};

}  // namespace lumora::testing

// Shipped headless scripts played to their end in a fresh data folder of their own, and the
// transcript read for the expected lines in order.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"

namespace lumora::testing {

inline std::string Script(const std::string& name) {
    return (std::filesystem::path(LUMORA_SOURCE_DIR) / "assets" / "scripts" / name).string();
}

// Each expected text appears, in this order.
inline void ExpectInOrder(const std::string& output, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& text : expected) {
        const size_t found = output.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: \"" << text << "\"\n" << output;
        at = found + text.size();
    }
}

// The run said no error and no warning.
inline void ExpectClean(const std::string& output) {
    EXPECT_EQ(output.find("error"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
}

// The JSON of the n-th "inspect: " answer (0 for the first).
inline engine::Json Inspected(const std::string& output, int n) {
    size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = output.find("inspect: ", at);
        if (at == std::string::npos) return engine::Json();
        at += 9;
    }
    const std::string line = output.substr(at, output.find('\n', at) - at);
    return engine::ParseJson(line).value_or(engine::Json());
}

// The first component of the type in an inspected object.
inline engine::Json ComponentOf(const engine::Json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return c;
    return engine::Json();
}

class ScriptedPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other checkouts at the same time out of this folder.
        data = std::filesystem::temp_directory_path() /
               ("lumora-scenario-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        std::filesystem::remove_all(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    std::string Args(const std::string& script) const {
        return "--headless --strict --data-dir '" + data.string() + "' --script '" +
               Script(script) + "'";
    }

    std::filesystem::path data;
};

}  // namespace lumora::testing

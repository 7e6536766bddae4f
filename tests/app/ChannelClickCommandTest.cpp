// The headless commands on the TV remote's channel list in the shipped game: `panels` names the
// open list, `find` gives a channel cell's path by the channel's name, and `click` on that path
// chooses the channel as a tap would, which the set shows and which closes the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/headless/GameEvents.h"
#include "app/headless/HeadlessSession.h"
#include "app/headless/ScriptCommand.h"
#include "app/headless/Transcript.h"
#include "app/session/GameSession.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "game/config/TVChannelConfig.h"
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"
#include "game/ui/popups/television/PopupTelevision.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace lumora {
namespace {

constexpr const char* kChannels = "Managers/UI/LayerPopup/PopupTelevision/Box/Channels/";

class ChannelClickCommandTest : public ::testing::Test {
protected:
    ChannelClickCommandTest() : dir(game::testing::FreshTempDir("channelclick")) {
        engine::Log::SetStderrEnabled(false);
    }
    ~ChannelClickCommandTest() override {
        session.reset();
        game.Close();
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir);
    }

    // The shipped game up to its level start, with the shipped television set out of the way.
    void StartWithATelevision() {
        const auto problem = game.Open({dir / "data", {}, {}});
        ASSERT_FALSE(problem) << problem->text;
        session.emplace(game, transcript, events);
        ASSERT_FALSE(game.Start());
        ASSERT_TRUE(session->RunUntilStarted(60)) << out.str();
        auto made = game.world().content().LoadTemplate("templates/watch_tv/Television.json");
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        tv = engine::Instantiate(made.value)->GetComponent<game::Television>();
        ASSERT_NE(tv, nullptr);
    }

    // Runs one script line; whether it was carried out.
    bool Run(const std::string& line) {
        const ParsedLine parsed = ScriptCommands::Parse(line);
        EXPECT_TRUE(parsed.command) << line << ": " << parsed.error;
        return parsed.command && session->Execute(*parsed.command, 3);
    }
    bool Printed(const std::string& text) const {
        return out.str().find(text) != std::string::npos;
    }

    std::filesystem::path dir;
    GameSession game;
    std::ostringstream out;
    Transcript transcript{out};
    GameEvents events{transcript};
    std::optional<HeadlessSession> session;
    game::Television* tv = nullptr;
};

TEST_F(ChannelClickCommandTest, AScriptChoosesAChannelByItsNameFromTheOpenList) {
    ASSERT_NO_FATAL_FAILURE(StartWithATelevision());
    game::PopupTelevision::Show();
    ASSERT_TRUE(Run("frames 30"));
    ASSERT_TRUE(Run("panels"));
    EXPECT_TRUE(Printed("PopupTelevision(23)")) << out.str();
    ASSERT_TRUE(Run("find Home Kitchen"));
    EXPECT_TRUE(Printed(std::string(kChannels) + "Home Kitchen")) << out.str();

    ASSERT_TRUE(Run(std::string("click ") + kChannels + "Home Kitchen")) << out.str();
    ASSERT_NE(tv->CurrentChannel(), nullptr);
    EXPECT_EQ(tv->CurrentChannel()->channelName, "Home Kitchen");
    EXPECT_EQ(game::PopupTelevision::Instance(), nullptr);
    ASSERT_TRUE(Run("frames 30"));
    out.str("");
    ASSERT_TRUE(Run("panels"));
    EXPECT_FALSE(Printed("PopupTelevision")) << out.str();

    // With the list closed its cells cannot be clicked.
    EXPECT_FALSE(Run(std::string("click ") + kChannels + "Wild Planet"));
    EXPECT_TRUE(Printed("is inactive")) << out.str();
    EXPECT_EQ(tv->CurrentChannel()->channelName, "Home Kitchen");
}

}  // namespace
}  // namespace lumora

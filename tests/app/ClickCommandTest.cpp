// The headless `click` command against a game session's world before its start scene loads,
// holding a small canvas of its own: it clicks a shown button by its path and names what is
// wrong with any other path.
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
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace lumora {
namespace {

// Opens a real session on a temporary folder but never starts it, so the only canvas is the one
// the constructor makes. A test sends script lines through Run and then checks both the listener's
// count and the transcript.
class ClickCommandTest : public ::testing::Test {
protected:
    ClickCommandTest() : dir(game::testing::FreshTempDir("click")) {
        engine::Log::SetStderrEnabled(false);
        const auto problem = game.Open({dir / "data", {}, {}});
        EXPECT_FALSE(problem) << problem->text;
        // The session takes the game, the transcript and the events by reference, so it is made
        // only once Open has succeeded.
        session.emplace(game, transcript, events);
        auto* canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
        auto* rect = engine::RectTransform::Create("Shop", canvas->rectTransform());
        rect->gameObject()->AddComponent<engine::Image>();
        shop = rect->gameObject()->AddComponent<engine::Button>();
        // Counting in a listener shows that the button itself was clicked, not only that the
        // transcript says so.
        shop->onClick().AddListener(this, [this] { ++opened; });
        // Title has no Button, which makes it the existing object that `click` must refuse.
        engine::RectTransform::Create("Title", canvas->rectTransform());
    }
    ~ClickCommandTest() override {
        // The session goes before the game it works on is closed, and the folder goes last because
        // the game keeps its data in it.
        session.reset();
        game.Close();
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(dir);
    }

    // Runs one script line; whether it was carried out.
    bool Run(const std::string& line) {
        const ParsedLine parsed = ScriptCommands::Parse(line);
        EXPECT_TRUE(parsed.command) << line << ": " << parsed.error;
        return parsed.command && session->Execute(*parsed.command, 7);
    }

    bool Printed(const std::string& text) const {
        return out.str().find(text) != std::string::npos;
    }

    std::filesystem::path dir;
    GameSession game;
    std::ostringstream out;
    Transcript transcript{out};
    GameEvents events{transcript};
    std::optional<HeadlessSession> session;  // once the game is open
    engine::Button* shop = nullptr;
    int opened = 0;
};

TEST_F(ClickCommandTest, ClicksAShownButtonByItsPath) {
    EXPECT_TRUE(Run("click HUD/Shop"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Printed("click: clicked HUD/Shop")) << out.str();
}

TEST_F(ClickCommandTest, OtherPathsAreErrorsNamingTheLineAndTheReason) {
    EXPECT_FALSE(Run("click HUD/Basket"));
    EXPECT_FALSE(Run("click HUD/Title"));
    shop->SetInteractable(false);
    EXPECT_FALSE(Run("click HUD/Shop"));
    // The button is still not interactable here, yet the answer expected is "is inactive": that
    // reason is reported ahead of the other.
    shop->gameObject()->SetActive(false);
    EXPECT_FALSE(Run("click HUD/Shop"));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Printed("line 7: error: click: no object has the path 'HUD/Basket'")) << out.str();
    EXPECT_TRUE(Printed("line 7: error: click: 'HUD/Title' is not a button")) << out.str();
    EXPECT_TRUE(Printed("line 7: error: click: 'HUD/Shop' is not interactable")) << out.str();
    EXPECT_TRUE(Printed("line 7: error: click: 'HUD/Shop' is inactive")) << out.str();
    EXPECT_EQ(transcript.errorCount(), 4);
}

TEST_F(ClickCommandTest, HelpListsIt) {
    EXPECT_TRUE(Run("help"));
    EXPECT_TRUE(Printed("  click PATH ")) << out.str();
}

}  // namespace
}  // namespace lumora

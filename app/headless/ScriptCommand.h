// The headless game's commands: one a line, words separated by blanks, a word starting with '#'
// begins a comment ("config/quests/FeedBaby.json#mix_milk" is one word, not a comment).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

enum class CommandKind {
    Help,
    Frames,
    Seconds,
    Done,
    MoneyAdd,
    MoneySpend,
    StarsAdd,
    Quests,
    Status,
    Tree,
    Pause,
    Resume,
    Save,
    Quit,
    Press,
    Hold,
    Release,
    Click,
    Stick,
    Look,
    Services,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Help;
    long long frames = 0;  // Frames, and Seconds rounded up to whole frames
    double seconds = 0;    // Seconds
    int amount = 0;        // money and stars
    std::string text;      // a step's asset id, a placement, a control path or an object path
    float x = 0;           // Stick and Look
    float y = 0;
};

struct ParsedLine {
    // Empty for a blank line, a comment or an error.
    std::optional<ScriptCommand> command;
    // Why the line is not a command; empty when it is one (or is blank).
    std::string error;
};

struct CommandInfo {
    std::string_view usage;
    std::string_view summary;
};

struct ScriptCommands {
    // Frames of game time in one second: the game runs at a fixed 60 frames per second.
    static constexpr int kFramesPerSecond = 60;
    // The most frames one command may advance (about 46 hours of game time).
    static constexpr long long kMaxFrames = 10'000'000;

    static ParsedLine Parse(std::string_view line);
    // Every command with its usage, in the order help lists them.
    static std::span<const CommandInfo> List();
};

}  // namespace lumora

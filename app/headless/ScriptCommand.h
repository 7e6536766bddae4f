// The headless game's commands: one a line, words separated by blanks, a word starting with '#'
// begins a comment ("config/quests/FeedBaby.json#mix_milk" is one word, not a comment).
#pragma once

#include <filesystem>
#include <fstream>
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
    Goto,
    Aim,
    Tap,
    Button,
    Inspect,
    Find,
    Carrying,
    Focus,
    Screenshot,
    Panels,
    Hud,
    Back,
    Ads,
    AdClose,
    Analytics,
    Remote,
    Clock,
    Characters,
    Cheat,
    Seed,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Help;
    long long frames = 0;  // Frames, and Seconds rounded up to whole frames
    int count = 0;         // Analytics: how many of the last events
    double seconds = 0;    // Seconds
    int amount = 0;        // money and stars
    // A step's asset id, a placement, a control path, an object path (empty for a tap at the
    // screen centre), a button name or a text to find.
    std::string text;
    float x = 0;  // Stick and Look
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

struct DeviceInfo {
    std::string_view layout;    // "<Keyboard>"
    std::string_view examples;  // paths of its controls
};

struct ScriptCommands {
    // Frames of game time in one second: the game runs at a fixed 60 frames per second.
    static constexpr int kFramesPerSecond = 60;
    // The most frames one command may advance (about 46 hours of game time).
    static constexpr long long kMaxFrames = 10'000'000;

    // The joystick's axes go from -kMaxStick to kMaxStick.
    static constexpr float kMaxStick = 1;
    // The most one look may drag the look pad, in the pad's units (more than any screen is wide).
    static constexpr float kMaxLook = 10000;
    // How many analytics events `analytics` prints without a count, and at most.
    static constexpr int kDefaultAnalyticsCount = 20;
    static constexpr int kMaxAnalyticsCount = 10000;

    static ParsedLine Parse(std::string_view line);
    // Every command with its usage, in the order help lists them.
    static std::span<const CommandInfo> List();
    // The devices a control path may name, each with an example path: the keyboard, the mouse
    // and the touch screen, then the on-screen controls (buttons, the joystick, the look pad).
    static std::span<const DeviceInfo> Devices();

    // Opens a script; why not when it is missing, a folder or unreadable.
    static std::optional<std::string> OpenFile(const std::filesystem::path& file,
                                               std::ifstream& in);
};

}  // namespace lumora

/*
 * Turns one line of a script into a checked command or a message saying what is wrong with it;
 * nothing is carried out here. Parse splits the line into words, finds the first in the command
 * table and lets the command's kind choose how the arguments are checked. The same table supplies
 * the help list and the usage text in messages. The words are views into the caller's line, while
 * the finished command holds its own copy of the text.
 */
#include "app/headless/ScriptCommand.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>
#include <vector>

#include "app/headless/CheatCommands.h"
#include "app/headless/PlayButtons.h"
#include "engine/input/ControlPath.h"
#include "engine/input/NameMatch.h"

namespace lumora {

namespace {

// Counted in bytes and checked before the line is split, so it also bounds the arguments that have
// no limit of their own, such as a placement or a quest step.
constexpr size_t kMaxLineLength = 4096;
// Shared by control paths, object paths, screenshot file names and the text of find; also counted
// in bytes.
constexpr size_t kMaxPathLength = 256;

// The text points into the line being parsed, so a Word must not outlive that line. The offset
// lets Rest cut several words out of the line with the blanks between them.
struct Word {
    std::string_view text;
    size_t begin;  // offset in the line
};

// One row of the command table. The kind picks the branch in Parse, but the command that comes out
// may have another: the money row says MoneyAdd, and "money spend" yields MoneySpend.
struct Spec {
    std::string_view name;
    CommandKind kind;
    CommandInfo info;
};

// The size has to follow the number of rows. One row too many does not compile, while a size left
// too large adds rows with empty names that would turn up in the help list. A new command that
// takes arguments also needs its own case in Parse, since the default there refuses them.
constexpr std::array<Spec, 40> kSpecs{{
    {"help", CommandKind::Help, {"help", "list the commands"}},
    {"frames", CommandKind::Frames, {"frames N", "advance N frames (60 a second of game time)"}},
    {"seconds", CommandKind::Seconds, {"seconds S", "advance S seconds (S x 60 frames)"}},
    {"done",
     CommandKind::Done,
     {"done STEP",
      "mark a quest step done by its asset id: path.json#id, or the id alone for a step of an "
      "active quest"}},
    {"money",
     CommandKind::MoneyAdd,
     {"money add|spend N PLACEMENT", "add or spend money, reported under the placement"}},
    {"stars", CommandKind::StarsAdd, {"stars add N PLACEMENT", "add stars under the placement"}},
    {"quests", CommandKind::Quests, {"quests", "print the active quests and their steps"}},
    {"status", CommandKind::Status, {"status", "print the level, money and stars"}},
    {"tree", CommandKind::Tree, {"tree", "print the whole saved tree as it would be saved"}},
    {"pause", CommandKind::Pause, {"pause", "pause the application (a save point)"}},
    {"resume", CommandKind::Resume, {"resume", "resume the application"}},
    {"save", CommandKind::Save, {"save", "save the game now"}},
    {"quit", CommandKind::Quit, {"quit", "quit the game (a save point)"}},
    {"press",
     CommandKind::Press,
     {"press PATH",
      "press and release a control within one frame, e.g. press <Keyboard>/space, press "
      "<OnScreen>/jump"}},
    {"hold",
     CommandKind::Hold,
     {"hold PATH", "press a control and keep it held, e.g. hold <Keyboard>/w"}},
    {"release",
     CommandKind::Release,
     {"release PATH", "release a held control, e.g. release <Keyboard>/w"}},
    {"stick",
     CommandKind::Stick,
     {"stick X Y",
      "hold the joystick (<Gamepad>/leftStick) at X Y, each from -1 to 1 (0 0 "
      "lets it go)"}},
    {"look",
     CommandKind::Look,
     {"look DX DY",
      "drag the look pad (<TouchPad>/Rotate) by DX DY this frame, each from "
      "-10000 to 10000"}},
    {"click",
     CommandKind::Click,
     {"click PATH", "click the UI button at an object path (Canvas/Buttons/Play) as a tap would"}},
    {"services",
     CommandKind::Services,
     {"services", "print every service call with its arguments and answer"}},
    {"goto",
     CommandKind::Goto,
     {"goto PATH",
      "walk the player with the joystick up close to the object, where nothing hides it, "
      "facing it"}},
    {"aim",
     CommandKind::Aim,
     {"aim PATH", "turn the view with the look pad until the object is focused"}},
    {"tap",
     CommandKind::Tap,
     {"tap [PATH]", "tap the screen centre, or the object's point on the screen"}},
    {"button",
     CommandKind::Button,
     {"button NAME",
      "press a play-screen control: interact, throw, use, eat, drink, toggle, changeClothes, "
      "jump, eject, dig"}},
    {"inspect",
     CommandKind::Inspect,
     {"inspect PATH", "print the object's state and components as one JSON line"}},
    {"find",
     CommandKind::Find,
     {"find TEXT", "print the paths of the objects whose name contains TEXT"}},
    {"carrying", CommandKind::Carrying, {"carrying", "print what the player carries"}},
    {"focus",
     CommandKind::Focus,
     {"focus", "print what the player looks at, and what she may use now"}},
    {"screenshot",
     CommandKind::Screenshot,
     {"screenshot FILE", "write the next frame to a PNG file (the window only)"}},
    {"panels",
     CommandKind::Panels,
     {"panels", "print the screen stack and the showing popups and notices, with their ids"}},
    {"hud",
     CommandKind::Hud,
     {"hud",
      "print the interaction buttons shown, the quest cards with their steps, and the indicators"}},
    {"back",
     CommandKind::Back,
     {"back", "the back action of the top panel: close the top popup, else go back a screen"}},
    {"ads",
     CommandKind::Ads,
     {"ads",
      "print the ad units with their state, the interstitial cooldowns left, the full-screen "
      "state and the banner"}},
    {"ad", CommandKind::AdClose, {"ad close", "close the full-screen ad on screen, as the player"}},
    {"analytics",
     CommandKind::Analytics,
     {"analytics [N]",
      "print the last N analytics records of analytics.jsonl in the data folder (20 without N)"}},
    {"remote",
     CommandKind::Remote,
     {"remote",
      "print the remote-configuration values in force and where each came from (default or "
      "fetched)"}},
    {"clock",
     CommandKind::Clock,
     {"clock +MINUTES",
      "move the wall clock on by MINUTES (plants, watering, the seed shelf and digging energy "
      "count it)"}},
    {"characters",
     CommandKind::Characters,
     {"characters",
      "print each family member's current activity, behaviour-graph node and destination"}},
    {"cheat",
     CommandKind::Cheat,
     {"cheat NAME",
      "run a cheat panel action by its name, e.g. cheat OpenLeaderboard (the panels nothing in "
      "play opens)"}},
    {"seed",
     CommandKind::Seed,
     {"seed N",
      "seed the game's random numbers with N, so the draws that follow are the same every run"}},
}};

// The layouts a path may name; any other would be a virtual device nothing reads.
constexpr std::array<DeviceInfo, 6> kDevices{{
    {"<Keyboard>", "<Keyboard>/space, <Keyboard>/w, <Keyboard>/leftArrow, <Keyboard>/enter"},
    {"<Mouse>", "<Mouse>/leftButton, <Mouse>/rightButton"},
    {"<Touchscreen>", "<Touchscreen>/press"},
    {"<OnScreen>", "<OnScreen>/jump, <OnScreen>/interact (the on-screen buttons; see button)"},
    {"<Gamepad>", "<Gamepad>/leftStick (the joystick; see stick)"},
    {"<TouchPad>", "<TouchPad>/Rotate (the look pad; see look)"},
}};

// Copies the help part of each row into an array of its own, because a span needs the entries side
// by side and in kSpecs they lie between names and kinds. The order of the table is kept.
constexpr std::array<CommandInfo, kSpecs.size()> MakeInfos() {
    std::array<CommandInfo, kSpecs.size()> infos{};
    for (size_t i = 0; i < kSpecs.size(); ++i)
        infos[i] = kSpecs[i].info;
    return infos;
}
// Built at compile time and kept for the whole run, so the span List hands out never dangles.
constexpr std::array<CommandInfo, kSpecs.size()> kInfos = MakeInfos();

// A fixed set of characters, so the locale has no say. Counting '\r' as blank lets a line from a
// file with CRLF endings parse like any other.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Words up to the first one that starts a comment.
std::vector<Word> Split(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        // The end is tested first because trailing blanks may have used up the line. A '#' starts
        // a comment only at the start of a word: "done path.json#id" keeps its id, while "done
        // path.json #id" loses it.
        if (i >= line.size() || line[i] == '#') break;
        const size_t begin = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        words.push_back({line.substr(begin, i - begin), begin});
    }
    return words;
}

// A word as it can be shown in a message: quoted, cut short, unprintable bytes as '?'.
std::string Shown(std::string_view word) {
    constexpr size_t kShown = 40;
    std::string out = "'";
    // The limit counts bytes: a word of 50 is shown as its first 40 followed by "...", and one of
    // exactly 40 is shown whole.
    for (size_t i = 0; i < word.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (word.size() > kShown) out += "...";
    return out + "'";
}

// Reads a number and succeeds only if it takes up the whole text. Empty text, a leading '+' and a
// number too large for T all fail. "12x" fails too, but only after 12 has been written to value,
// so callers must drop the value when this returns false. For floating types "inf" and "nan" count
// as numbers, which is why callers test for finite values as well.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

ParsedLine Fail(std::string message) {
    return ParsedLine{std::nullopt, std::move(message)};
}

ParsedLine Ok(ScriptCommand command) {
    return ParsedLine{std::move(command), {}};
}

// The name must be spelt as in the table. Parse has already matched it there before any message is
// built, so the empty answer is only for a name without a row.
std::string UsageOf(std::string_view name) {
    for (const Spec& spec : kSpecs) {
        if (spec.name == name) return "usage: " + std::string(spec.info.usage);
    }
    return {};
}

// Also used when the count is right but the word is not, as in "ad open".
ParsedLine WrongCount(std::string_view name) {
    return Fail(std::string(name) + " takes other arguments (" + UsageOf(name) + ")");
}

// The rest of the line from `word` on, without the comment: placements may hold blanks.
std::string Rest(std::string_view line, const std::vector<Word>& words, size_t from) {
    const Word& first = words[from];
    const Word& last = words.back();
    // Runs from the start of the first word to the end of the last. In "goto Main Camera # x" the
    // words begin at 0, 5 and 10, so 10 + 6 - 5 = 11 characters are taken from offset 5: "Main
    // Camera". Blanks between words stay as typed, and `from` must be the index of an existing
    // word.
    return std::string(line.substr(first.begin, last.begin + last.text.size() - first.begin));
}

// The caller has already checked the second word and passes the kind that it stands for.
ParsedLine ParseAmount(std::string_view line, const std::vector<Word>& words, CommandKind kind) {
    const std::string_view name = words[0].text;
    // Command, add or spend, amount and at least one word of placement.
    if (words.size() < 4) return WrongCount(name);
    ScriptCommand command;
    command.kind = kind;
    // A minus sign parses, so negative amounts are refused separately; spending is told by the
    // kind and not by the sign. An amount too large for its type already fails in ParseWhole.
    if (!ParseWhole(words[2].text, command.amount) || command.amount < 0) {
        return Fail(std::string(name) + ": the amount " + Shown(words[2].text) +
                    " is not a whole number from 0 to " + std::to_string(INT_MAX));
    }
    command.text = Rest(line, words, 3);
    return Ok(std::move(command));
}

// "10000", not "10000.000000".
std::string Number(float value) {
    // The fraction is cut off, so this suits whole limits only: 0.5 would be shown as 0.
    return std::to_string(static_cast<long long>(value));
}

ParsedLine ParsePoint(const std::vector<Word>& words, CommandKind kind, float limit) {
    const std::string_view name = words[0].text;
    if (words.size() != 3) return WrongCount(name);
    ScriptCommand command;
    command.kind = kind;
    // The finite test must come before the range test below: every comparison with NaN is false,
    // so NaN would slip through that one.
    if (!ParseWhole(words[1].text, command.x) || !ParseWhole(words[2].text, command.y) ||
        !std::isfinite(command.x) || !std::isfinite(command.y)) {
        return Fail(std::string(name) + ": " + Shown(words[1].text) + " " + Shown(words[2].text) +
                    " are not two finite numbers");
    }
    // The limit itself is allowed. With a limit of 1, "1 -1" passes and "1.01 0" is refused;
    // values are not pulled back into range.
    if (std::fabs(command.x) > limit || std::fabs(command.y) > limit) {
        return Fail(std::string(name) + ": " + Shown(words[1].text) + " " + Shown(words[2].text) +
                    " are beyond the control's range, -" + Number(limit) + " to " + Number(limit));
    }
    return Ok(std::move(command));
}

// An object path is the rest of the line: object names may hold blanks ("Main Camera").
ParsedLine ParseObjectPath(std::string_view line, const std::vector<Word>& words,
                           CommandKind kind) {
    const std::string_view name = words[0].text;
    // Only the presence and the length of the path are checked here; whether such an object exists
    // is not known at this point.
    if (words.size() < 2) return WrongCount(name);
    ScriptCommand command;
    command.kind = kind;
    command.text = Rest(line, words, 1);
    // Measured on the joined text, so the blanks inside the path count too.
    if (command.text.size() > kMaxPathLength) {
        return Fail(std::string(name) + ": the object path is longer than " +
                    std::to_string(kMaxPathLength) + " characters");
    }
    return Ok(std::move(command));
}

// Compares the part up to and including '>' with the device table: "<keyboard>/w" gives
// "<keyboard>", which matches "<Keyboard>" because case is ignored.
const DeviceInfo* FindDevice(std::string_view path) {
    const size_t close = path.find('>');
    // Must come before the substr: npos + 1 wraps to 0 and would leave an empty layout.
    if (close == std::string_view::npos) return nullptr;
    const std::string_view layout = path.substr(0, close + 1);
    for (const DeviceInfo& device : kDevices) {
        if (engine::EqualsIgnoreCase(device.layout, layout)) return &device;
    }
    return nullptr;
}

std::string DeviceNames() {
    std::string names;
    for (const DeviceInfo& device : kDevices)
        names += (names.empty() ? "" : ", ") + std::string(device.layout);
    return names;
}

ParsedLine ParsePath(const std::vector<Word>& words, CommandKind kind) {
    const std::string_view name = words[0].text;
    // Exactly one word, unlike an object path: a control path with a blank in it is refused as a
    // wrong count.
    if (words.size() != 2) return WrongCount(name);
    const std::string_view path = words[1].text;
    if (path.size() > kMaxPathLength) {
        return Fail(std::string(name) + ": the control path is longer than " +
                    std::to_string(kMaxPathLength) + " characters");
    }
    std::string why;
    // The form is checked before the device, so a malformed path gets the parser's own reason
    // instead of a list of devices.
    if (!engine::ParseControlPath(path, &why)) return Fail(std::string(name) + ": " + why);
    // A well-formed path may still name a device outside kDevices, and a misspelt one would
    // otherwise be accepted and have no effect.
    if (!FindDevice(path)) {
        return Fail(std::string(name) + ": the control path " + Shown(path) +
                    " names no device of the game (" + DeviceNames() + ")");
    }
    ScriptCommand command;
    command.kind = kind;
    // Kept as typed, including its case; it is not rewritten to the spelling in the table.
    command.text = std::string(path);
    return Ok(std::move(command));
}

}  // namespace

std::span<const CommandInfo> ScriptCommands::List() {
    return kInfos;
}

std::span<const DeviceInfo> ScriptCommands::Devices() {
    return kDevices;
}

// No value means success, with `in` open at the start of the file; otherwise the text is the
// message to show. The stream must not be open already, because a second open fails and would be
// reported as an unreadable file.
std::optional<std::string> ScriptCommands::OpenFile(const std::filesystem::path& file,
                                                    std::ifstream& in) {
    std::error_code ec;
    // Folders are sorted out first because on some platforms opening one succeeds and only reading
    // fails. With the error code a missing file does not throw; it gives false here and is
    // reported by the open below.
    if (std::filesystem::is_directory(file, ec)) {
        return "the script " + file.string() + " is a folder; name a file of commands";
    }
    in.open(file);
    if (!in) return "the script " + file.string() + " cannot be read";
    return std::nullopt;
}

ParsedLine ScriptCommands::Parse(std::string_view line) {
    if (line.size() > kMaxLineLength) {
        return Fail("the line is longer than " + std::to_string(kMaxLineLength) + " characters");
    }
    const std::vector<Word> words = Split(line);
    // A blank line or one with only a comment gives an empty result, which is not an error.
    if (words.empty()) return {};
    const std::string_view name = words[0].text;
    const Spec* spec = nullptr;
    for (const Spec& s : kSpecs) {
        // Case matters here, unlike in button names: "Help" is an unknown command.
        if (s.name == name) spec = &s;
    }
    if (!spec) return Fail("unknown command " + Shown(name) + " (help lists the commands)");

    // Used by the branches that fill in the command themselves; the Parse helpers called below
    // build their own from the kind they are given.
    ScriptCommand command;
    command.kind = spec->kind;
    switch (spec->kind) {
        case CommandKind::Frames: {
            if (words.size() != 2) return WrongCount(name);
            // Zero frames is a valid request, and so is kMaxFrames itself.
            if (!ParseWhole(words[1].text, command.frames) || command.frames < 0 ||
                command.frames > kMaxFrames) {
                return Fail("frames: " + Shown(words[1].text) +
                            " is not a whole number from 0 to " + std::to_string(kMaxFrames));
            }
            return Ok(std::move(command));
        }
        case CommandKind::Seconds: {
            if (words.size() != 2) return WrongCount(name);
            // Derived from the frame limit, so both commands allow the same length of run. The
            // cast keeps the division from dropping a fraction.
            constexpr double kMaxSeconds = double(kMaxFrames) / kFramesPerSecond;
            // NaN has to be caught by the finite test, since it passes both comparisons and has no
            // defined conversion to a whole number of frames.
            if (!ParseWhole(words[1].text, command.seconds) || !std::isfinite(command.seconds) ||
                command.seconds < 0 || command.seconds > kMaxSeconds) {
                return Fail("seconds: " + Shown(words[1].text) + " is not a number from 0 to " +
                            std::to_string(static_cast<long long>(kMaxSeconds)));
            }
            // Whole frames, never fewer than the time asked for (a hair of rounding forgiven).
            command.frames =
                static_cast<long long>(std::ceil(command.seconds * kFramesPerSecond - 1e-6));
            // At 60 frames a second, 0.5 s gives 30 frames and 0.51 s gives ceil(30.599999) = 31.
            // For 0 s the allowance makes the value slightly negative, and ceil brings it back to
            // 0; the count handed on is never below that.
            if (command.frames < 0) command.frames = 0;
            return Ok(std::move(command));
        }
        case CommandKind::Done: {
            // The step is a single word and is not looked up here, so a wrong id passes the
            // parser.
            if (words.size() != 2) return WrongCount(name);
            command.text = std::string(words[1].text);
            return Ok(std::move(command));
        }
        case CommandKind::MoneyAdd: {
            // The count is tested first in both conditions, because "money" alone has no second
            // word to compare. It then falls through to the message.
            if (words.size() >= 2 && words[1].text == "add") {
                return ParseAmount(line, words, CommandKind::MoneyAdd);
            }
            if (words.size() >= 2 && words[1].text == "spend") {
                return ParseAmount(line, words, CommandKind::MoneySpend);
            }
            return Fail("money: say add or spend (" + UsageOf(name) + ")");
        }
        case CommandKind::StarsAdd: {
            if (words.size() >= 2 && words[1].text == "add") {
                return ParseAmount(line, words, CommandKind::StarsAdd);
            }
            return Fail("stars: say add (" + UsageOf(name) + ")");
        }
        // These three differ only in what is done with the control, so they share one check and
        // pass their kind along.
        case CommandKind::Press:
        case CommandKind::Hold:
        case CommandKind::Release:
            return ParsePath(words, spec->kind);
        case CommandKind::Click:
        case CommandKind::Goto:
        case CommandKind::Aim:
        case CommandKind::Inspect:
            return ParseObjectPath(line, words, spec->kind);
        case CommandKind::Tap:
            // The text stays empty, which is how a tap at the screen centre differs from one at an
            // object. "tap # note" ends up here as well, since the comment is no word.
            if (words.size() == 1) return Ok(std::move(command));
            return ParseObjectPath(line, words, spec->kind);
        case CommandKind::Screenshot: {
            if (words.size() < 2) return WrongCount(name);
            // A file name may hold blanks, but a word in it that starts with '#' would end the
            // name there.
            command.text = Rest(line, words, 1);
            if (command.text.size() > kMaxPathLength) {
                return Fail("screenshot: the file name is longer than " +
                            std::to_string(kMaxPathLength) + " characters");
            }
            return Ok(std::move(command));
        }
        case CommandKind::Find: {
            if (words.size() < 2) return WrongCount(name);
            // The words are searched for as one piece: "find red cup" looks for "red cup", not for
            // either word.
            command.text = Rest(line, words, 1);
            if (command.text.size() > kMaxPathLength) {
                return Fail("find: the text is longer than " + std::to_string(kMaxPathLength) +
                            " characters");
            }
            return Ok(std::move(command));
        }
        case CommandKind::Button: {
            if (words.size() != 2) return WrongCount(name);
            // Checked while parsing so that a misspelt name is reported with the list of names.
            // Find ignores case but the text is stored as typed, so whoever looks the button up
            // later must ignore case too.
            if (!PlayButtons::Find(words[1].text)) {
                return Fail("button: " + Shown(words[1].text) +
                            " is no control of the play screen (" + PlayButtons::Names() + ")");
            }
            command.text = std::string(words[1].text);
            return Ok(std::move(command));
        }
        case CommandKind::Cheat: {
            if (words.size() != 2) return WrongCount(name);
            // CheatCommands decides which names exist and lists them for the message, so no second
            // list has to be kept in step here.
            if (!CheatCommands::Knows(words[1].text)) {
                return Fail("cheat: " + Shown(words[1].text) +
                            " is no action of the cheat panel (" + CheatCommands::Names() + ")");
            }
            command.text = std::string(words[1].text);
            return Ok(std::move(command));
        }
        case CommandKind::AdClose:
            // The count is tested first, so the second word is read only when there is one.
            if (words.size() != 2 || words[1].text != "close") return WrongCount(name);
            return Ok(std::move(command));
        case CommandKind::Analytics: {
            if (words.size() > 2) return WrongCount(name);
            // Set before the check below, so "analytics" without a number keeps this count, while
            // a given number replaces it and must lie within the limits.
            command.count = ScriptCommands::kDefaultAnalyticsCount;
            if (words.size() == 2 &&
                (!ParseWhole(words[1].text, command.count) || command.count < 1 ||
                 command.count > ScriptCommands::kMaxAnalyticsCount)) {
                return Fail("analytics: " + Shown(words[1].text) +
                            " is not a whole number from 1 to " +
                            std::to_string(ScriptCommands::kMaxAnalyticsCount));
            }
            return Ok(std::move(command));
        }
        case CommandKind::Clock: {
            if (words.size() != 2) return WrongCount(name);
            // 366 days in minutes: 60 x 24 x 366 = 527040.
            constexpr double kMaxMinutes = 60.0 * 24 * 366;
            const std::string_view arg = words[1].text;
            // The '+' is required and is taken off before parsing, because from_chars does not
            // accept it. What follows may still carry a minus: "+-5" parses as -5 and is refused
            // by the test for negative values. The length test refuses a lone "+".
            if (arg.size() < 2 || arg[0] != '+' || !ParseWhole(arg.substr(1), command.seconds) ||
                !std::isfinite(command.seconds) || command.seconds < 0 ||
                command.seconds > kMaxMinutes) {
                return Fail("clock: " + Shown(arg) + " is not +MINUTES, from +0 to +" +
                            std::to_string(static_cast<long long>(kMaxMinutes)));
            }
            // Until here the field holds minutes; "+90" leaves as 5400 seconds.
            command.seconds *= 60;
            return Ok(std::move(command));
        }
        case CommandKind::Seed:
            if (words.size() != 2) return WrongCount(name);
            // The seed travels in the frames field. The frame limit does not apply to it, so any
            // value from 0 that fits the type is accepted.
            if (!ParseWhole(words[1].text, command.frames) || command.frames < 0) {
                return Fail("seed: " + Shown(words[1].text) + " is not a whole number from 0");
            }
            return Ok(std::move(command));
        // Both take two numbers and differ only in the range allowed.
        case CommandKind::Stick:
            return ParsePoint(words, spec->kind, kMaxStick);
        case CommandKind::Look:
            return ParsePoint(words, spec->kind, kMaxLook);
        // The kinds without a case of their own take no arguments. "save now" is refused, while
        // "save # now" passes because the comment was dropped when the line was split.
        default:
            if (words.size() != 1) return Fail(std::string(name) + " takes no arguments");
            return Ok(std::move(command));
    }
}

}  // namespace lumora

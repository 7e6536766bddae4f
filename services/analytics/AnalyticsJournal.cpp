#include "services/analytics/AnalyticsJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "services/core/CallText.h"

namespace services {

namespace {

engine::Json Stamped(engine::DateTime utc) {
    engine::Json line = engine::Json::object();
    line["time"] = utc.ToIsoString();
    return line;
}

std::string Number(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string ValueText(const EventParam& param) {
    if (const auto* text = std::get_if<std::string>(&param.value)) return CallText::Quoted(*text);
    if (const auto* whole = std::get_if<long long>(&param.value)) return std::to_string(*whole);
    return Number(std::get<double>(param.value));
}

// A value read back from a line; values the game never writes (true, null, lists) as their JSON.
std::string JsonValueText(const engine::Json& value) {
    if (value.is_string()) return CallText::Quoted(value.get<std::string>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return Number(value.get<double>());
    return engine::DumpCompact(value);
}

std::string Unreadable(std::string_view line) {
    constexpr size_t kShown = 60;
    std::string shown(line.substr(0, kShown));
    if (line.size() > kShown) shown += "...";
    return "unreadable line: " + CallText::Quoted(shown);
}

std::optional<engine::Json> ObjectOf(std::string_view line) {
    std::optional<engine::Json> json = engine::ParseJson(line);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

std::string SystemError() {
    return std::strerror(errno);
}

// Writes all of `text`; a short write goes on where it stopped.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Whether the file ends in the middle of a line (a write cut short by a crash or a full disk).
bool EndsMidLine(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

// The last `n` lines of `text` that are not blank, oldest first, without their line breaks.
std::vector<std::string> LastLines(std::string_view text, size_t n) {
    std::vector<std::string> lines;
    size_t end = text.size();
    while (lines.size() < n) {
        const size_t breakAt = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const size_t begin = breakAt == std::string_view::npos ? 0 : breakAt + 1;
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") != std::string_view::npos) lines.emplace_back(line);
        if (begin == 0) break;
        end = begin - 1;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

}  // namespace

std::filesystem::path AnalyticsJournal::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / kFileName;
}

std::string AnalyticsJournal::EventLine(engine::DateTime utc, const std::string& name,
                                        const std::vector<EventParam>& params) {
    engine::Json line = Stamped(utc);
    line["name"] = name;
    engine::Json parameters = engine::Json::object();
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { parameters[param.name] = value; }, param.value);
    line["parameters"] = std::move(parameters);
    return engine::DumpCompact(line);
}

std::string AnalyticsJournal::UserPropertyLine(engine::DateTime utc, const std::string& name,
                                               const std::string& value) {
    engine::Json line = Stamped(utc);
    line["userProperty"] = name;
    line["value"] = value;
    return engine::DumpCompact(line);
}

std::string AnalyticsJournal::UserIdLine(engine::DateTime utc, const std::string& id) {
    engine::Json line = Stamped(utc);
    line["userId"] = id;
    return engine::DumpCompact(line);
}

bool AnalyticsJournal::Append(const std::filesystem::path& file, std::string_view line,
                              std::string* error) {
    // O_APPEND puts every write at the end as one piece; read access is for the last byte.
    const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = SystemError();
        return false;
    }
    std::string text;
    text.reserve(line.size() + 2);
    if (EndsMidLine(fd)) text += '\n';
    text += line;
    text += '\n';
    // The line is the system's once write returns: a crash of the game cannot lose it. No sync
    // to the disk: an event is not worth a stall of the frame.
    bool ok = WriteAll(fd, text);
    if (!ok && error) *error = SystemError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = SystemError();
    }
    return ok;
}

std::vector<std::string> AnalyticsJournal::ReadLast(const std::filesystem::path& file, size_t n) {
    std::vector<std::string> lines;
    if (n == 0) return lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) return lines;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return lines;

    // Blocks from the end until they hold n lines that are not blank, or the file is read. A
    // line is known whole once the break before it is read (or the file starts with it).
    constexpr std::streamoff kBlock = std::streamoff{64} * 1024;
    std::string tail;
    std::streamoff start = size;
    while (start > 0) {
        const std::streamoff length = std::min(kBlock, start);
        start -= length;
        std::string block(static_cast<size_t>(length), '\0');
        in.seekg(start);
        in.read(block.data(), length);
        if (in.gcount() != length) return {};
        tail.insert(0, block);

        std::string_view whole = tail;
        if (start > 0) {
            const size_t firstBreak = whole.find('\n');
            if (firstBreak == std::string_view::npos) continue;
            whole.remove_prefix(firstBreak + 1);
        }
        lines = LastLines(whole, n);
        if (lines.size() >= n) break;
    }
    return lines;
}

std::string AnalyticsJournal::EventText(const std::string& name,
                                        const std::vector<EventParam>& params) {
    std::string text = CallText::Quoted(name);
    if (params.empty()) return text;
    text += " {";
    for (size_t i = 0; i < params.size(); ++i)
        text += (i ? ", " : "") + params[i].name + ": " + ValueText(params[i]);
    return text + "}";
}

std::string AnalyticsJournal::Describe(std::string_view line) {
    const std::optional<engine::Json> json = ObjectOf(line);
    if (!json) return Unreadable(line);
    if (auto name = json->find("name"); name != json->end() && name->is_string()) {
        std::string text = CallText::Quoted(name->get<std::string>());
        auto found = json->find("parameters");
        if (found == json->end() || !found->is_object() || found->empty()) return text;
        const char* separator = " {";
        for (const auto& [key, value] : found->items()) {
            text += separator + key + ": " + JsonValueText(value);
            separator = ", ";
        }
        return text + "}";
    }
    auto property = json->find("userProperty");
    auto value = json->find("value");
    if (property != json->end() && property->is_string() && value != json->end() &&
        value->is_string()) {
        return "user property " + property->get<std::string>() + " = " +
               CallText::Quoted(value->get<std::string>());
    }
    if (auto id = json->find("userId"); id != json->end() && id->is_string()) return "user id set";
    return Unreadable(line);
}

std::string AnalyticsJournal::Time(std::string_view line) {
    const std::optional<engine::Json> json = ObjectOf(line);
    if (!json) return {};
    auto time = json->find("time");
    return time != json->end() && time->is_string() ? time->get<std::string>() : std::string();
}

}  // namespace services

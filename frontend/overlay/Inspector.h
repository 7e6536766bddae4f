// What an inspector panel of the debug overlay writes into. The application adds panels (game
// state, service call records) without knowing how the overlay draws them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class Inspector {
public:
    virtual ~Inspector() = default;
    virtual void Text(std::string_view line) = 0;
    virtual void Field(std::string_view label, std::string_view value) = 0;
    virtual void Separator() = 0;
    // True in the frame the button is pressed.
    virtual bool Button(std::string_view label) = 0;
};

using InspectorPanel = std::function<void(Inspector&)>;

// An inspector that writes plain lines ("label: value"), for tests and text dumps.
class TextInspector final : public Inspector {
public:
    void Text(std::string_view line) override { lines.emplace_back(line); }
    void Field(std::string_view label, std::string_view value) override {
        lines.push_back(std::string(label) + ": " + std::string(value));
    }
    void Separator() override { lines.emplace_back("--"); }
    bool Button(std::string_view label) override {
        lines.push_back("[" + std::string(label) + "]");
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace frontend

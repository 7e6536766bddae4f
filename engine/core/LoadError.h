// Errors of loading content: the file, the JSON path inside it and what is wrong.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LoadError {
    std::string file;
    std::string path;  // e.g. "objects[0].components[1].homePoint"
    std::string message;

    // "file: path: message" (parts that are empty are left out).
    std::string ToString() const {
        std::string s = file;
        if (!path.empty()) s += (s.empty() ? "" : ": ") + path;
        return s + (s.empty() ? "" : ": ") + message;
    }
};

// A value and the errors met while making it; ok() when there are none.
template <class T>
struct Result {
    T value{};
    std::vector<LoadError> errors;

    bool ok() const { return errors.empty(); }
    explicit operator bool() const { return ok(); }
    // All errors, one a line.
    std::string ErrorText() const {
        std::string s;
        for (const auto& e : errors)
            s += e.ToString() + "\n";
        return s;
    }
};

}  // namespace engine

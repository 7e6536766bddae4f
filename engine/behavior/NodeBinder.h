// Reads one node of a graph's authored form: its inputs name blackboard variables ("Agent":
// "Self Agent"), its constants are plain JSON values, and its asset references are
// {"asset": "path.json#id"}. Every problem becomes a load error naming the file and the path of
// the node's member inside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/behavior/BlackboardValue.h"
#include "engine/core/Asset.h"
#include "engine/core/LoadError.h"

namespace engine {

class NodeBinder {
public:
    NodeBinder(const Json& node, std::string path, std::string file, Blackboard& board,
               std::vector<LoadError>& errors)
        : node_(node),
          path_(std::move(path)),
          file_(std::move(file)),
          board_(board),
          errors_(errors) {}

    template <class T>
    NodeBinder& operator()(std::string_view name, BlackboardValue<T>& handle) {
        const char* enumName = nullptr;
        if constexpr (std::is_enum_v<T>) enumName = BlackboardEnumName<T>::value;
        BindHandle(name, handle, BlackboardValue<T>::kKind, enumName);
        return *this;
    }
    template <class T>
    NodeBinder& operator()(std::string_view name, BlackboardObject<T>& handle) {
        BindHandle(name, handle, BlackboardKind::Object, nullptr);
        return *this;
    }
    // A constant of the node.
    template <class T>
    NodeBinder& Constant(std::string_view name, T& value) {
        visited_.emplace_back(name);
        auto it = node_.find(name);
        if (it == node_.end()) return *this;
        if (!FromJson(*it, value)) Error(name, "expected a value of the field's type");
        return *this;
    }
    // An asset the node uses, loaded through the current world's content.
    template <class T>
    NodeBinder& AssetField(std::string_view name, AssetRef<T>& value) {
        Asset* asset = ReadAsset(name);
        if (!asset) return *this;
        value = dynamic_cast<T*>(asset);
        if (!value) Error(name, "asset '" + asset->path() + "' is not of the field's type");
        return *this;
    }
    // A list of variable names, bound in order.
    NodeBinder& Variables(std::string_view name, std::vector<BlackboardHandle>& out);

    Blackboard& blackboard() { return board_; }
    const Json& json() const { return node_; }
    const std::string& path() const { return path_; }
    std::string PathOf(std::string_view name) const;
    void Error(std::string_view name, std::string message);
    // Members no binding visited (besides `skip`).
    std::vector<std::string> Unvisited(std::initializer_list<std::string_view> skip) const;

private:
    void BindHandle(std::string_view name, BlackboardHandle& handle, BlackboardKind kind,
                    const char* enumName);
    bool Resolve(const Json& value, std::string_view name, BlackboardHandle& handle,
                 BlackboardKind kind, const char* enumName);
    Asset* ReadAsset(std::string_view name);

    const Json& node_;
    std::string path_;
    std::string file_;
    Blackboard& board_;
    std::vector<LoadError>& errors_;
    std::vector<std::string> visited_;
};

}  // namespace engine

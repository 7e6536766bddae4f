// Behaviour-graph node types by name, with what the graph editor shows of each: the display
// name, the story line (the sentence with [bracketed] variable names), the category and, for
// composites, a description and an icon. Types register from their .cpp with
// LUMORA_REGISTER_NODE or LUMORA_REGISTER_CONDITION.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behavior/BehaviorNode.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class NodeKind { Action, Composite, Condition, EventChannel };

struct NodeTypeInfo {
    std::string name;
    NodeKind kind = NodeKind::Action;
    std::string displayName;
    std::string story;
    std::string category;
    std::string description;
    std::string icon;
    std::function<std::unique_ptr<BehaviorNode>()> makeNode;
    std::function<std::unique_ptr<BehaviorCondition>()> makeCondition;

    // What the editor shows, without a way to make one (an event channel's entry).
    static NodeTypeInfo Described(std::string name, NodeKind kind, std::string display,
                                  std::string story, std::string category) {
        NodeTypeInfo info;
        info.name = std::move(name);
        info.kind = kind;
        info.displayName = std::move(display);
        info.story = std::move(story);
        info.category = std::move(category);
        return info;
    }
};

class NodeRegistry {
public:
    static NodeRegistry& Get();
    bool Register(NodeTypeInfo info);
    const NodeTypeInfo* Find(std::string_view name) const;
    const std::map<std::string, NodeTypeInfo, std::less<>>& types() const { return types_; }

    template <class T>
    static NodeTypeInfo Node(std::string name, NodeKind kind, std::string display,
                             std::string story, std::string category) {
        NodeTypeInfo info = NodeTypeInfo::Described(std::move(name), kind, std::move(display),
                                                    std::move(story), std::move(category));
        info.makeNode = [] { return std::make_unique<T>(); };
        return info;
    }
    template <class T>
    static NodeTypeInfo Condition(std::string name, std::string display, std::string story,
                                  std::string category) {
        NodeTypeInfo info =
            NodeTypeInfo::Described(std::move(name), NodeKind::Condition, std::move(display),
                                    std::move(story), std::move(category));
        info.makeCondition = [] { return std::make_unique<T>(); };
        return info;
    }

private:
    std::map<std::string, NodeTypeInfo, std::less<>> types_;
};

}  // namespace engine

#define LUMORA_DETAIL_NODE_CONCAT2(a, b) a##b
#define LUMORA_DETAIL_NODE_CONCAT(a, b) LUMORA_DETAIL_NODE_CONCAT2(a, b)

// A node of `Kind` (Action or Composite) under its type name without namespaces, or under `Name`.
#define LUMORA_REGISTER_NODE_AS(Type, Name, Kind, Display, Story, Category)                  \
    [[maybe_unused]] static const bool LUMORA_DETAIL_NODE_CONCAT(lumoraNode_, __COUNTER__) = \
        ::engine::NodeRegistry::Get().Register(::engine::NodeRegistry::Node<Type>(           \
            Name, ::engine::NodeKind::Kind, Display, Story, Category))
#define LUMORA_REGISTER_NODE(Type, Kind, Display, Story, Category)                                \
    LUMORA_REGISTER_NODE_AS(Type, ::engine::TypeRegistry::ShortName(#Type), Kind, Display, Story, \
                            Category)

#define LUMORA_REGISTER_CONDITION(Type, Display, Story, Category)                            \
    [[maybe_unused]] static const bool LUMORA_DETAIL_NODE_CONCAT(lumoraNode_, __COUNTER__) = \
        ::engine::NodeRegistry::Get().Register(::engine::NodeRegistry::Condition<Type>(      \
            ::engine::TypeRegistry::ShortName(#Type), Display, Story, Category))

// The argument forms under which a type registered an operation for authored slots.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace game::testing {

inline std::vector<engine::ArgKind> FormsOf(std::string_view type, std::string_view operation) {
    std::vector<engine::ArgKind> forms;
    if (const auto* ops = engine::TypeRegistry::Get().FindOperations(operation)) {
        for (const auto& op : *ops)
            if (op.typeName == type) forms.push_back(op.arg);
    }
    return forms;
}

}  // namespace game::testing

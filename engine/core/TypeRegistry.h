// Component and asset types by name, and the operations authored slots call. Types register from
// their .cpp with LUMORA_REGISTER_COMPONENT(Type), LUMORA_REGISTER_ASSET(Type) and
// LUMORA_REGISTER_OPERATION(Type, Method); an overloaded method registers each form it offers
// with LUMORA_REGISTER_OPERATION_OF(Type, Method, Signature), e.g. void(int).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Operation.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // The name is the type's own name without namespaces.
    template <class T>
    bool RegisterComponent(std::string_view name) {
        return Register(name, TypeInfo::Of<T>(), true);
    }
    template <class T>
    bool RegisterAsset(std::string_view name) {
        return Register(name, TypeInfo::Of<T>(), false);
    }
    bool AddOperation(OperationInfo op);

    const TypeInfo* FindComponent(std::string_view name) const;
    const TypeInfo* FindAsset(std::string_view name) const;
    // Operations of this name on any type.
    const std::vector<OperationInfo>* FindOperations(std::string_view name) const;
    // The operation `name` that `target` accepts, or null; of overloads, the one registered
    // first.
    const OperationInfo* FindOperation(Object* target, std::string_view name) const;
    // Every operation `name` that `target` accepts, in registration order.
    std::vector<const OperationInfo*> FindOverloads(Object* target, std::string_view name) const;

    // "game::MilkBottle" -> "MilkBottle".
    static std::string ShortName(std::string_view qualified);

private:
    bool Register(std::string_view name, TypeInfo& info, bool component);

    std::map<std::string, TypeInfo*, std::less<>> components_;
    std::map<std::string, TypeInfo*, std::less<>> assets_;
    std::map<std::string, std::vector<OperationInfo>, std::less<>> operations_;
};

}  // namespace engine

#define LUMORA_DETAIL_CONCAT2(a, b) a##b
#define LUMORA_DETAIL_CONCAT(a, b) LUMORA_DETAIL_CONCAT2(a, b)
#define LUMORA_DETAIL_UNIQUE(prefix) LUMORA_DETAIL_CONCAT(prefix, __COUNTER__)

#define LUMORA_REGISTER_COMPONENT(Type)                                                   \
    [[maybe_unused]] static const bool LUMORA_DETAIL_UNIQUE(lumoraRegisteredComponent_) = \
        ::engine::TypeRegistry::Get().RegisterComponent<Type>(                            \
            ::engine::TypeRegistry::ShortName(#Type))

#define LUMORA_REGISTER_ASSET(Type)                                                   \
    [[maybe_unused]] static const bool LUMORA_DETAIL_UNIQUE(lumoraRegisteredAsset_) = \
        ::engine::TypeRegistry::Get().RegisterAsset<Type>(                            \
            ::engine::TypeRegistry::ShortName(#Type))

#define LUMORA_REGISTER_OPERATION(Type, Method)                                           \
    [[maybe_unused]] static const bool LUMORA_DETAIL_UNIQUE(lumoraRegisteredOperation_) = \
        ::engine::TypeRegistry::Get().AddOperation(                                       \
            ::engine::detail::MakeOperation<&Type::Method, Type>(                         \
                ::engine::TypeRegistry::ShortName(#Type), #Method))

// One form of an overloaded method: `Signature` is its function type, e.g. void(TypeSound).
#define LUMORA_REGISTER_OPERATION_OF(Type, Method, Signature)                             \
    [[maybe_unused]] static const bool LUMORA_DETAIL_UNIQUE(lumoraRegisteredOperation_) = \
        ::engine::TypeRegistry::Get().AddOperation(                                       \
            ::engine::detail::MakeOperation<                                              \
                static_cast<::engine::detail::MemberOf<Type, Signature>>(&Type::Method)>( \
                ::engine::TypeRegistry::ShortName(#Type), #Method))

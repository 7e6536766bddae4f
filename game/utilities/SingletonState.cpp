/*
 * Holds the parts of the single-instance helpers that need no template: turning a runtime type
 * into a short class name, and logging the cases where an instance is refused, duplicated or has
 * no world.
 */
#include "game/utilities/SingletonState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keep template arguments whole: only cut the namespaces in front of the class name.
    std::size_t cut = name.find('<');
    // For "game::Box<game::Item>" the search runs backwards from the '<' at 9, finds the "::" at 4
    // and leaves "Box<game::Item>".
    std::size_t scope = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogInstanceAfterQuit(const std::string& typeName) {
    engine::Log::Warning("[Singleton] Instance '" + typeName +
                         "' already destroyed on application quit. Won't create again - "
                         "returning null.");
}

void LogDuplicateSingletons() {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 "
        "singleton! Reopening the scene might fix it.");
}

void LogNoWorld(const std::string& typeName) {
    engine::Log::Error("[Singleton] No world is running: '" + typeName +
                       "' can be neither found nor created.");
}

}  // namespace game::detail

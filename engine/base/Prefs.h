// The preference facade game code calls (Prefs::SetString("GameData", text)). It forwards to the
// store the application installs with SetStore; without one, reads give the default and writes
// fail, each with a warning in the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/PrefsStore.h"

namespace engine {

class Prefs {
public:
    // Not owned; nullptr removes it. The owner keeps the store alive while it is installed.
    static void SetStore(PrefsStore* store);
    static PrefsStore* store();

    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    // The stored value of `from` under `to`, type and bytes as they are.
    static bool CopyKey(std::string_view from, std::string_view to);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();
};

}  // namespace engine

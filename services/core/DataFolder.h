// The data folder: the folder of the installed preference store (prefs.db), where the services
// read and write their files (services.json, analytics.jsonl, remote_config.json).
#pragma once

#include <filesystem>

namespace services {

// Empty when no preference store is installed: then the services keep nothing on disk.
std::filesystem::path DataFolder();

}  // namespace services

// Reading {"asset": "path.json#id"} fields, shared by asset files and scene or template files.
#pragma once

#include <map>
#include <string>

#include "engine/base/JsonFwd.h"

namespace engine {

class Asset;
class Content;

using AssetsById = std::map<std::string, Asset*, std::less<>>;

// Null stays null. "#id" is looked up in `local`, the assets of the file being read; a file that
// holds no assets passes null and such a reference is an error.
bool ReadAssetReference(Content& content, const Json& json, const AssetsById* local, Asset*& out,
                        std::string& error);

}  // namespace engine

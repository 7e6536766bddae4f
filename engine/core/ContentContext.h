// How Fields turns references into JSON and back: by id inside a content file, or by instance
// inside a copy.
#pragma once

#include <string>

#include "engine/base/JsonFwd.h"

namespace engine {

class Asset;
class GameObject;
class Object;

class ContentContext {
public:
    virtual ~ContentContext() = default;

    // {"ref": ...} for an object (game object or component), null for none.
    virtual Json WriteRef(const Object* object);
    // {"asset": "path#id"}, null for none.
    virtual Json WriteAsset(const Asset* asset);

    // Reads {"ref": id}, {"template": path} or {"asset": path}; null reads as none. Returns false
    // with a message when the reference cannot be resolved.
    virtual bool ReadRef(const Json& json, Object*& out, std::string& error) = 0;
    virtual bool ReadAsset(const Json& json, Asset*& out, std::string& error) = 0;
    // The target of an authored slot call: an id of the file, or a reference form.
    virtual bool ReadTarget(const Json& json, Object*& out, std::string& error) {
        return ReadRef(json, out, error);
    }
    // While a file's component is read: the entry of its object in the file ({"name": ...,
    // "position": ..., "components": ...}), for a default that depends on what the entry holds.
    // Null when the object has none (copies, saved data).
    virtual const Json* EntryOf(const GameObject& /*object*/) const { return nullptr; }
};

}  // namespace engine

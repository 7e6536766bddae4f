/*
 * Holds the non-template half of the field visitor: starting a write or a read, tracking paths and
 * errors, and turning slots into JSON and back. A Fields made by Writer has an output pointer and
 * one made by Reader an input pointer, and the visiting methods choose their direction by which is
 * set. Child readers share their parent's error list, so faults at any depth reach the caller in
 * one place. Reading a slot resolves each call's target through the content context, reads the
 * argument, then scores the operations of that name and stores the winner in the call. Unknown
 * members can be judged only after the fields have been visited, because visiting is what records
 * the known names.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {

// A null object becomes JSON null, which ReadValue turns back into an empty reference; an object
// with instance ID 42 becomes {"ref": 42}.
Json ContentContext::WriteRef(const Object* object) {
    return object ? Json{{"ref", object->GetInstanceID()}} : Json(nullptr);
}

// The key "asset" is what lets ReadSlot tell an asset argument from an object reference, so the
// two writers must keep different keys.
Json ContentContext::WriteAsset(const Asset* asset) {
    return asset ? Json{{"asset", asset->path()}} : Json(nullptr);
}

namespace {

constexpr std::size_t kRecordFields = 32;

}  // namespace

Fields Fields::Writer(Json& out, ContentContext* context) {
    Fields f;
    // Members already in an object are kept, and a field of the same name overwrites its own. Any
    // other kind of value is replaced by an empty object, which the get_ref below needs.
    if (!out.is_object()) out = Json::object();
    // Growing an object copies its members, subtrees and all (a member cannot move without the
    // risk of throwing); with room for every field of a record, a big map written early is not
    // copied again by each field after it.
    out.get_ref<Json::object_t&>().reserve(kRecordFields);
    // The Fields keeps just the address, so `out` must outlive it; the same goes for `in` in
    // Reader and Child.
    f.out_ = &out;
    f.context_ = context;
    return f;
}

Fields Fields::Reader(const Json& in, ContentContext* context, std::string path, bool strict,
                      std::string file) {
    Fields f;
    f.in_ = &in;
    f.context_ = context;
    f.path_ = std::move(path);
    f.strict_ = strict;
    f.file_ = std::move(file);
    return f;
}

// Makes the reader for a nested object. Context, file and strictness carry over, but the visited
// names start empty, so the child's CheckUnknown judges the nested object's members against the
// nested type alone.
Fields Fields::Child(const Json& in, std::string path) const {
    Fields f;
    f.in_ = &in;
    f.context_ = context_;
    f.path_ = std::move(path);
    f.strict_ = strict_;
    f.file_ = file_;
    // This copies the shared pointer, not the list: an error added by the child is seen at once by
    // the parent's ok() and errors().
    f.errors_ = errors_;
    return f;
}

std::string Fields::Join(std::string_view name) const {
    // At the root there is no leading dot: "speed" stays "speed", while under the path "enemy" it
    // becomes "enemy.speed".
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

// Gives the names in the input's own order. It returns nothing for a writer or for input that is
// not an object.
std::vector<std::string> Fields::Unvisited(std::initializer_list<std::string_view> skip) const {
    std::vector<std::string> out;
    if (!in_ || !in_->is_object()) return out;
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        const std::string& key = it.key();
        if (std::find(visited_.begin(), visited_.end(), key) != visited_.end()) continue;
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        out.push_back(key);
    }
    return out;
}

// Call this after the last field has been visited; a field visited later would still be reported
// as unknown here.
void Fields::CheckUnknown(std::initializer_list<std::string_view> skip) {
    if (!strict_) return;
    for (const auto& key : Unvisited(skip))
        Error(Join(key), "unknown field '" + key + "'");
}

// Records the fault and returns, so reading goes on and one pass can report several errors.
void Fields::Error(const std::string& path, std::string message) {
    errors_->push_back({file_, path, std::move(message)});
}

// The constant false lets a caller report and fail in one statement, as in `return Mismatch(...)`.
bool Fields::Mismatch(const Json& json, const std::string& path, std::string_view expected) {
    Error(path, "expected " + std::string(expected) + ", got " + std::string(JsonTypeName(json)));
    return false;
}

namespace {

Json WriteArg(const SlotArg& arg, ContentContext* context) {
    return std::visit(
        [&](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            // Each branch is a different type's; the check takes constexpr branches for clones.
            if constexpr (std::is_same_v<V, std::monostate>) {  // NOLINT(bugprone-branch-clone)
                return nullptr;
            } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                if (!v) return nullptr;
                // Assets travel in the same Ref<Object> alternative as other objects, so they have
                // to be picked out before the general case, or they would be written by instance
                // ID instead of by path.
                if (auto* asset = dynamic_cast<const Asset*>(v.get())) {
                    return context ? context->WriteAsset(asset) : Json{{"asset", asset->path()}};
                }
                return context ? context->WriteRef(v.get())
                               : Json{{"ref", v.get()->GetInstanceID()}};
            } else if constexpr (std::is_same_v<V, float>) {
                return double(v);
            } else if constexpr (std::is_same_v<V, Vector3>) {
                return Json::array({double(v.x), double(v.y), double(v.z)});
            } else if constexpr (std::is_same_v<V, SlotValue>) {
                return nullptr;  // only ever passed on, never authored
            } else {
                return v;
            }
        },
        arg);
}

// What a call hands its operation: its constant argument, or what the slot passes on.
struct CallShape {
    // Points into the SlotCall being read and owns nothing. When it is set, Fit ignores the two
    // fields below.
    const SlotArg* constant = nullptr;
    // None means the slot passes no value along.
    ArgKind passed = ArgKind::None;
    // Matters just for ArgKind::Value, where the kind alone does not say which type is passed.
    const std::type_info* passedType = nullptr;
};

// The cases are positions in the SlotArg variant, so reordering its alternatives means changing
// these numbers too.
ArgKind KindOfConstant(const SlotArg& arg) {
    switch (arg.index()) {
        case 1:
            return ArgKind::Bool;
        case 2:
            return ArgKind::Int;
        case 3:
            return ArgKind::Float;
        case 4:
            return ArgKind::String;
        case 5:
            return ArgKind::Object;
        case 6:
            return ArgKind::Vector3;
        default:
            return ArgKind::None;
    }
}

// Whether an operation taking `to` can be handed a `from` (the conversions of ArgAs).
bool Converts(ArgKind from, ArgKind to) {
    // The table below is not symmetric: a Bool can go to an Int and an Int to a Float, but a Bool
    // does not go straight to a Float.
    if (from == to) return true;
    switch (to) {
        case ArgKind::Bool:
            return from == ArgKind::Int;
        case ArgKind::Int:
            return from == ArgKind::Bool || from == ArgKind::Float;
        case ArgKind::Float:
            return from == ArgKind::Int;
        default:
            return false;
    }
}

// How well an operation takes what the call hands it: 3 exactly, 2 by conversion, 1 by leaving
// the passed value out, 0 not at all.
int Fit(const OperationInfo& op, const CallShape& shape) {
    // With overloads taking Int and Float, the constant 2 scores 3 and 2, so Int wins; 2.5 scores
    // 2 and 3, so Float wins. An operation without an argument scores 0 here, since an authored
    // argument is not dropped silently.
    if (shape.constant) {
        const ArgKind kind = KindOfConstant(*shape.constant);
        if (op.arg == kind) return 3;
        // Only the kind is judged here; whether the name exists is checked in ReadSlot once the
        // operation is chosen.
        if (kind == ArgKind::String && op.enumValue) return 3;  // an enum value by its name
        return op.arg != ArgKind::None && Converts(kind, op.arg) ? 2 : 0;
    }
    if (shape.passed == ArgKind::None) {
        // A slot without a value suits only an operation without an argument.
        return op.arg == ArgKind::None ? 3 : 0;
    }
    // For a slot that passes an Int, overloads taking Int, Float, nothing and String score 3, 2, 1
    // and 0, so leaving the value out still beats an operation that cannot take it.
    if (op.arg == ArgKind::None) return 1;
    if (shape.passed == ArgKind::Value) {
        // Values of this kind have no conversions, so both types must be known and identical.
        return op.arg == ArgKind::Value && op.valueType && shape.passedType &&
                       *op.valueType == *shape.passedType
                   ? 3
                   : 0;
    }
    if (op.arg == shape.passed) return 3;
    return Converts(shape.passed, op.arg) ? 2 : 0;
}

// Of the operations `name` on `target` (its overloads), the one that fits the call best; the
// first registered among equals. `fit` gets how well it fits.
const OperationInfo* BestOverload(Object* target, const std::string& name, const CallShape& shape,
                                  int& fit) {
    const OperationInfo* best = nullptr;
    // Starting below the lowest score lets an overload that scores 0 be returned. A null result
    // therefore means that no operation has this name, not that none fits.
    fit = -1;
    for (const OperationInfo* op : TypeRegistry::Get().FindOverloads(target, name)) {
        const int f = Fit(*op, shape);
        if (f > fit) {
            best = op;
            fit = f;
        }
    }
    return best;
}

// The operation `name` on the target itself (a game object's own, such as `SetActive`, comes
// first) or, for a game object, on the component whose operation fits the call best (the first
// such component among equals). When none fits, the first one found is taken, so that its own
// checks name the mismatch.
const OperationInfo* FindOperationOn(Object*& target, const std::string& name,
                                     const CallShape& shape) {
    int fit = -1;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // Any operation of this name on the game object ends the search, even one that scores 0;
        // its components are then not looked at.
        if (const OperationInfo* own = BestOverload(go, name, shape, fit)) return own;
        const OperationInfo* best = nullptr;
        int bestFit = -1;
        for (const auto& c : go->components()) {
            if (!c->alive()) continue;
            const OperationInfo* op = BestOverload(c.get(), name, shape, fit);
            if (op && fit > bestFit) {
                best = op;
                bestFit = fit;
                // `target` is the caller's pointer, so ReadSlot goes on with the component that
                // owns the operation instead of the game object named in the content.
                target = c.get();
            }
        }
        return best;
    }
    return BestOverload(target, name, shape, fit);
}

}  // namespace

Json Fields::WriteSlot(const SlotBase& slot) {
    Json array = Json::array();
    for (const SlotCall& call : slot.calls()) {
        Json entry = Json::object();
        entry["target"] = call.target ? (context_ ? context_->WriteRef(call.target.get())
                                                  : Json{{"ref", call.target->GetInstanceID()}})
                                      : Json(nullptr);
        entry["call"] = call.call;
        // A missing "arg" and a null one differ: without hasArg the key is left out, while an
        // empty reference is written as null and reads back as an argument.
        if (call.hasArg) entry["arg"] = WriteArg(call.arg, context_);
        array.push_back(std::move(entry));
    }
    return array;
}

// Returns false if any entry had a fault, yet the entries that passed still replace the slot's
// calls. If the second of three entries has no usable target, the slot ends up with the first and
// third, and the error's path ends in "[1].target". Input that is neither null nor an array leaves
// the slot as it was.
bool Fields::ReadSlot(const Json& json, SlotBase& slot, const std::string& path) {
    if (json.is_null()) {
        slot.calls().clear();
        return true;
    }
    if (!json.is_array()) return Mismatch(json, path, "an array of calls");
    std::vector<SlotCall> calls;
    bool ok = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        // The order of these tests matters: keys are looked up once the entry is known to be an
        // object, and "call" is read once it is known to exist.
        if (!entry.is_object() || !entry.contains("call") || !entry["call"].is_string() ||
            !entry.contains("target")) {
            Error(at, "a call needs \"target\" and \"call\"");
            ok = false;
            continue;
        }
        // Unknown members are errors here whether or not the reader is strict. They make the
        // result false but do not drop the call.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() != "target" && it.key() != "call" && it.key() != "arg") {
                Error(at + "." + it.key(), "unknown field '" + it.key() + "'");
                ok = false;
            }
        }
        SlotCall call;
        call.call = entry["call"].get<std::string>();
        Object* target = nullptr;
        std::string error;
        if (!context_) {
            Error(at + ".target", "slot targets can only be read from content");
            ok = false;
            continue;
        }
        if (!context_->ReadTarget(entry["target"], target, error)) {
            Error(at + ".target", error);
            ok = false;
            continue;
        }
        // ReadTarget can succeed and still give null, and the operation search below needs a real
        // object.
        if (!target) {
            Error(at + ".target", "a call needs a target");
            ok = false;
            continue;
        }
        if (entry.contains("arg")) {
            const Json& a = entry["arg"];
            call.hasArg = true;
            if (a.is_boolean()) {
                // The alternative stored here decides the kind that Fit scores. Integers are
                // tested before numbers in general, because is_number() is true for them too: 2 is
                // stored as an int and 2.0 as a float.
                call.arg = a.get<bool>();
            } else if (a.is_number_integer()) {
                call.arg = a.get<int>();
            } else if (a.is_number()) {
                call.arg = a.get<float>();
            } else if (a.is_string()) {
                call.arg = a.get<std::string>();
            } else if (a.is_null()) {
                // Null counts as an empty object reference, so it suits operations that take an
                // Object.
                call.arg = Ref<Object>();
            } else if (a.is_array()) {
                Vector3 v{};
                if (!FromJson(a, v)) {
                    Error(at + ".arg", "a vector argument is [x, y, z]");
                    ok = false;
                    continue;
                }
                call.arg = v;
            } else if (a.is_object() && a.contains("asset")) {
                Asset* asset = nullptr;
                if (!context_->ReadAsset(a, asset, error)) {
                    Error(at + ".arg", error);
                    ok = false;
                    continue;
                }
                // Objects with an "asset" key have to be taken before the plain object branch,
                // which would hand them to ReadRef.
                call.arg = Ref<Object>(asset);
            } else if (a.is_object()) {
                Object* obj = nullptr;
                if (!context_->ReadRef(a, obj, error)) {
                    Error(at + ".arg", error);
                    ok = false;
                    continue;
                }
                call.arg = Ref<Object>(obj);
            } else {
                Error(at + ".arg", "an argument is a bool, number, string, vector or reference");
                ok = false;
                continue;
            }
        }
        CallShape shape;
        if (call.hasArg) {
            // This points at call.arg, so the shape must be used before the argument is replaced
            // or the call is moved away.
            shape.constant = &call.arg;
        } else {
            shape.passed = slot.passedKind();
            shape.passedType = slot.passedType();
        }
        const std::string targetName = target->name();
        call.op = FindOperationOn(target, call.call, shape);
        if (!call.op) {
            Error(at + ".call", "no operation '" + call.call + "' on '" + targetName + "'");
            ok = false;
            continue;
        }
        // Stored after the search, which may have moved `target` from the game object to one of
        // its components.
        call.target = target;
        if (call.hasArg) {
            // Reached when the best operation found scored 0: the search returns it anyway so that
            // the error can name the actual problem.
            if (call.op->arg == ArgKind::None) {
                Error(at + ".arg", "operation '" + call.call + "' takes no argument");
                ok = false;
                continue;
            }
            // Enum values may be authored by name; an unknown name is caught here, not when
            // the call runs.
            if (const auto* name = std::get_if<std::string>(&call.arg);
                name && call.op->enumValue) {
                int value = 0;
                if (!call.op->enumValue(*name, value)) {
                    Error(at + ".arg",
                          "operation '" + call.call + "' takes no value named '" + *name + "'");
                    ok = false;
                    continue;
                }
                // From here on the argument is an integer, and WriteSlot writes the number, not
                // the authored name. The assignment destroys the string that `name` points to, so
                // `name` must not be used after it.
                call.arg = value;
            }
        } else if (call.op->arg != ArgKind::None && slot.arity() == 0) {
            // A slot with arity 0 has nothing to pass on, so the value has to come from the
            // content.
            Error(at, "operation '" + call.call + "' needs an \"arg\"");
            ok = false;
            continue;
        }
        calls.push_back(std::move(call));
    }
    // The calls were gathered in a local list so that the old ones are replaced in one step, after
    // the whole array has been read.
    slot.calls() = std::move(calls);
    return ok;
}

}  // namespace engine

/*
 * Turns JSON text into a tree and reads engine values out of such trees. ParseJson lets the
 * library's parser drive TreeBuilder, where key() picks the member that the next value fills, so
 * the builder depends on the parser's order of events. The codecs rest on the json_detail readers,
 * which check a value's kind and range. A codec's Read assigns its output only once everything has
 * passed, so a refused value leaves the caller's one unchanged.
 */
#include "engine/base/Json.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/QuaternionMath.h"

namespace engine {

namespace {

// Builds the tree as the library's own parser does (a repeated member name keeps its first place
// and its last value) but finds member names through an index once an object is large: the
// library scans an ordered object's members for every name, which grows with the square of
// the saved game's big maps.
class TreeBuilder {
public:
    // The tree is built directly in root, which must outlive the builder.
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Finds or appends the member called name and points slot_ at its value, which the next Place
    // overwrites. For {"a":1,"b":2,"a":3} the second "a" returns the first slot, giving a = 3
    // ahead of b.
    bool key(std::string& name) {
        Container& top = open_.back();
        // The ordered object is a vector of members underneath; its own [] looks names up.
        auto& members = static_cast<Members&>(top.value->get_ref<Json::object_t&>());
        // Up to here a plain scan served; the first name to arrive after 32 members builds the
        // index in one pass. From then on a non-empty index means it covers every member.
        if (members.size() >= kIndexFrom && top.index.empty()) {
            for (std::size_t i = 0; i < members.size(); ++i)
                top.index.emplace(members[i].first, i);
        }
        if (top.index.empty()) {
            for (auto& member : members) {
                if (member.first == name) {
                    slot_ = &member.second;
                    return true;
                }
            }
        } else if (auto found = top.index.find(name); found != top.index.end()) {
            slot_ = &members[found->second].second;
            return true;
        }
        // Must come before the append: name is moved away below, and size() is still the place the
        // new member will take.
        if (!top.index.empty()) top.index.emplace(name, members.size());
        // Growing here first means emplace_back finds spare capacity and does not reallocate by
        // itself. slot_ is taken afterwards because growth moves the members.
        if (members.size() == members.capacity()) Grow(members);
        members.emplace_back(std::move(name), nullptr);
        slot_ = &members.back().second;
        return true;
    }

    // Returning false stops the parse; the message is kept for ParseJson to hand on.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    static constexpr std::size_t kIndexFrom = 32;
    using Members = std::vector<std::pair<const std::string, Json>>;

    // A member cannot move without the risk of throwing, so the vector's own growth copies
    // every member written so far, subtrees and all; moved by hand, only the names are copied.
    static void Grow(Members& members) {
        // Invalidates pointers to the members. That is harmless when key() calls it, since the
        // object is then the innermost open container and open_ holds no pointer into it. Capacity
        // goes 8, 16, 32 and so on.
        Members grown;
        grown.reserve(members.size() < 4 ? 8 : members.size() * 2);
        for (auto& member : members)
            grown.emplace_back(std::move(member));
        members.swap(grown);
    }

    struct Container {
        Json* value;
        // Member name -> place; built once the object holds kIndexFrom members.
        std::unordered_map<std::string, std::size_t> index;
    };

    // The value's place: the root, the end of the open array, or the member just named. Open
    // containers do not move: values only ever go into the innermost one.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& top = *open_.back().value;
        if (top.is_array()) {
            top.get_ref<Json::array_t&>().push_back(std::move(value));
            return &top.get_ref<Json::array_t&>().back();
        }
        *slot_ = std::move(value);
        return slot_;
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // Place runs while the parent is still on top of the stack, so the empty container lands
        // there first. Pushing its address then directs the following values into it, and Close
        // has nothing left to move.
        open_.push_back({Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Container> open_;
    // Set by key() for the one value that follows; meaningful only while the innermost container
    // is an object.
    Json* slot_ = nullptr;
    std::string error_;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    Json root;
    TreeBuilder builder(root);
    // Failure comes either as false, with the reason held by the builder, or as a library
    // exception. Both drop the half-built tree and return nothing; other exceptions, such as
    // bad_alloc, reach the caller.
    try {
        if (Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json,
                            /*strict=*/true, /*ignore_comments=*/true)) {
            return root;
        }
        if (error) *error = builder.error();
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string_view JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return "null";
        case Json::value_t::boolean:
            return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        case Json::value_t::binary:
            return "binary";
    }
    return "null";
}

namespace json_detail {

// Accepts whole numbers from min to max, with min at or below zero, and gives them in both
// signednesses; the caller uses the one that fits its type. On false the outputs are not to be
// relied on.
bool ReadInteger(const Json& json, int64_t min, uint64_t max, int64_t& asSigned,
                 uint64_t& asUnsigned) {
    // Tested first because the library's is_number_integer is also true for unsigned values, and
    // those above the int64 range would wrap if read as signed.
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > max) return false;
        asUnsigned = value;
        asSigned = static_cast<int64_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        // The sign is checked before the cast: -1 as uint64 would be huge and wrongly exceed max.
        if (value < min || (value >= 0 && static_cast<uint64_t>(value) > max)) return false;
        asSigned = value;
        asUnsigned = static_cast<uint64_t>(value);
        return true;
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part ("3.0").
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) return false;
        if (value < 0) {
            // The bounds come before the cast, since converting a double outside the integer's
            // range is undefined. -2^63 itself is exact and allowed.
            if (value < -9223372036854775808.0 || value < static_cast<double>(min)) return false;
            asSigned = static_cast<int64_t>(value);
            asUnsigned = static_cast<uint64_t>(asSigned);
            return true;
        }
        if (value >= 18446744073709551616.0 || value > static_cast<double>(max)) return false;
        asUnsigned = static_cast<uint64_t>(value);
        // As a double, a large max rounds up: for int64 it becomes 2^63, so 9223372036854775808.0
        // passes the test above and is caught only here, in exact integers.
        if (asUnsigned > max) return false;
        asSigned = static_cast<int64_t>(asUnsigned);
        return true;
    }
    return false;
}

// Takes any JSON number, and the three exact strings that stand for values JSON numbers cannot
// express. out is untouched on false.
bool ReadDouble(const Json& json, double& out) {
    if (json.is_number()) {
        out = json.get<double>();
        return true;
    }
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<double>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

namespace {

// Rounds to the nearest float without casting a double beyond float's range, which is undefined.
// 1e39 becomes infinity, while 3.4028235e38, just above FLT_MAX, becomes FLT_MAX.
float NarrowToFloat(double value) {
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Past FLT_MAX by half a unit or more the nearest float is infinity.
    constexpr double kOverflow = 3.4028235677973366e38;
    if (value >= kOverflow) return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace

// Reads up to four floats from an array or from an object with the given member names. The first
// required ones must be present; later ones may be missing and keep what out held on entry. Extra
// array elements are refused, extra object members ignored.
bool ReadFloats(const Json& json, const char* const* names, size_t count, size_t required,
                float* out) {
    float values[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < count; ++i)
        values[i] = out[i];
    if (json.is_array()) {
        if (json.size() < required || json.size() > count) return false;
        for (size_t i = 0; i < json.size(); ++i) {
            if (!JsonCodec<float>::Read(json[i], values[i])) return false;
        }
    } else if (json.is_object()) {
        for (size_t i = 0; i < count; ++i) {
            const auto it = json.find(names[i]);
            if (it == json.end()) {
                if (i < required) return false;
                continue;
            }
            if (!JsonCodec<float>::Read(*it, values[i])) return false;
        }
    } else {
        return false;
    }
    // Copied back only now, so a bad third component does not leave the first two changed.
    for (size_t i = 0; i < count; ++i)
        out[i] = values[i];
    return true;
}

Json WriteFloats(const float* values, size_t count) {
    Json array = Json::array();
    for (size_t i = 0; i < count; ++i)
        array.push_back(static_cast<double>(values[i]));
    return array;
}

}  // namespace json_detail

bool JsonCodec<float>::Read(const Json& json, float& out) {
    double value = 0;
    if (!json_detail::ReadDouble(json, value)) return false;
    out = json_detail::NarrowToFloat(value);
    return true;
}

// null succeeds and clears out; other non-string values are refused, so numbers are not turned
// into text.
bool JsonCodec<std::string>::Read(const Json& json, std::string& out) {
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool JsonCodec<DateTime>::Read(const Json& json, DateTime& out) {
    if (!json.is_string()) return false;
    const auto parsed = DateTime::TryParseIso(json.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

bool JsonCodec<TimeSpan>::Read(const Json& json, TimeSpan& out) {
    if (!json.is_string()) return false;
    const auto parsed = TimeSpan::TryParse(json.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

namespace {

// Vector2 and Vector3 use only the leading names of this list.
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};
constexpr const char* kRGBA[] = {"r", "g", "b", "a"};

}  // namespace

bool JsonCodec<Vector2>::Read(const Json& json, Vector2& out) {
    float values[2] = {out.x, out.y};
    // With required equal to count, a missing component fails the read instead of keeping the old
    // one.
    if (!json_detail::ReadFloats(json, kXYZW, 2, 2, values)) return false;
    out = Vector2(values[0], values[1]);
    return true;
}

bool JsonCodec<Vector3>::Read(const Json& json, Vector3& out) {
    float values[3] = {out.x, out.y, out.z};
    if (!json_detail::ReadFloats(json, kXYZW, 3, 3, values)) return false;
    out = Vector3(values[0], values[1], values[2]);
    return true;
}

bool JsonCodec<Vector4>::Read(const Json& json, Vector4& out) {
    float values[4] = {out.x, out.y, out.z, out.w};
    if (!json_detail::ReadFloats(json, kXYZW, 4, 4, values)) return false;
    out = Vector4(values[0], values[1], values[2], values[3]);
    return true;
}

Json JsonCodec<Quaternion>::Write(const Quaternion& q) {
    // Copied by field name, so the written order stays x, y, z, w whatever order glm stores them
    // in.
    const float values[4] = {q.x, q.y, q.z, q.w};
    return json_detail::WriteFloats(values, 4);
}

bool JsonCodec<Quaternion>::Read(const Json& json, Quaternion& out) {
    float values[4] = {0, 0, 0, 1};
    if (!json_detail::ReadFloats(json, kXYZW, 4, 4, values)) return false;
    const Quaternion q = QuaternionMath::FromXYZW(values[0], values[1], values[2], values[3]);
    const float lengthSquared = glm::dot(q, q);
    // Written as a negated comparison so that NaN is refused too. The finite check catches
    // infinite components and squares that overflow float. Without both, the division below could
    // yield NaN or zero components.
    if (!(lengthSquared > 1e-12f) || !std::isfinite(lengthSquared)) return false;
    // [0, 0, 0, 2] has squared length 4, is divided by 2 and reads as [0, 0, 0, 1].
    out = q / std::sqrt(lengthSquared);
    return true;
}

bool JsonCodec<Color>::Read(const Json& json, Color& out) {
    if (json.is_string()) {
        const auto parsed = Color::FromHex(json.get_ref<const std::string&>());
        if (!parsed) return false;
        out = *parsed;
        return true;
    }
    // Alpha starts at 1 and is the one optional channel: [1, 0.5, 0] reads as opaque (1, 0.5, 0,
    // 1), whatever alpha out had before.
    float values[4] = {0, 0, 0, 1};
    if (!json_detail::ReadFloats(json, kRGBA, 4, 3, values)) return false;
    out = Color(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace engine

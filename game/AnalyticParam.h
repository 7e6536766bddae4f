// The parameter names of the game's own analytics events.
#pragma once

namespace game {

// Supplies the keys under which values travel in the game's own analytics events. The string is
// what gets reported, so editing one changes the key in the collected data, while renaming a
// constant changes code only.
struct AnalyticParam {
    static constexpr const char* Count = "count";
    static constexpr const char* Money = "money";
    static constexpr const char* Name = "name";
    static constexpr const char* Time = "time";
    static constexpr const char* Id = "id";
    static constexpr const char* Value = "value";
    static constexpr const char* Level = "level";
    static constexpr const char* ContentId = "content_id";
    static constexpr const char* ProductId = "product_id";
    static constexpr const char* ContentType = "content_type";
    static constexpr const char* Quest = "quest";
    static constexpr const char* Step = "step";
};

}  // namespace game

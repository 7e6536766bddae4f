// Shared static helpers: time, money and count texts, leaderboard names, random picks, list
// functions, bit flags, dates, vectors and small scene chores. The bodies live in one file per
// group (UtilsFormat.cpp, UtilsNames.cpp, UtilsUi.cpp...); random picks and lists are templates
// here.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Routine.h"

namespace engine {
class AnimationCurve;
class CanvasGroup;
class CanvasScaler;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
class Tween;
class TweenHandle;
}  // namespace engine

namespace game {

// The leaderboard's name list, as the configured text holds it: {"names": [...]}.
struct NamesList {
    std::vector<std::string> names;
};

// Days of the week in the calendar's numbering (Sunday 0).
using DayOfWeek = engine::DayOfWeek;

struct Utils {
    // Time and number texts --------------------------------------------------------------------

    // "59s", "01m 01s", "25h 00m"; empty for 0 or less.
    static std::string ToTimeFormat(double seconds);
    // "00:00", "59:59", "25:01:01" (hours count whole days); empty below 0.
    static std::string ToTimeFormatCompact(double seconds);
    // Whole number with digit groups: "1,234,567".
    template <std::integral T>
    static std::string ToFormatString(T value) {
        return FormatGrouped(static_cast<std::int64_t>(value));
    }
    // Rounded to a whole number (halves away from zero), with digit groups.
    static std::string ToFormatString(double value);
    // A float in a numeric format of the "en-US" culture: "N<k>" (grouped) or "F<k>" (fixed),
    // rounding the float's exact value, halves away from zero; "" or "R" give the shortest text.
    static std::string ToFormatString(float value, std::string_view format);
    // "x1,234".
    static std::string ToQuantityString(std::int64_t value);
    // The decimal text left-padded with "0" to `digits` characters.
    static std::string ToCountFormat(std::int64_t value, int digits);
    // The amount in the currency format of a culture of the region using `currencyCode`.
    static std::string ToPriceString(double amount, std::string_view currencyCode);
    // "I" to "IV" for tiers 0 to 3; empty otherwise.
    static std::string GetRomanNumeralsForShipTier(int tier);

    // Leaderboard names ------------------------------------------------------------------------

    // Read from the configured name list on first use (again if that text changes).
    static const NamesList& CurrentNamesList();
    static std::string GetRandomName();
    // The name at `rank` modulo the list's length; empty when the list is empty.
    static std::string GetNameByRank(int rank);
    // `count` different names; asking for more than the list holds logs an error and gives none.
    static std::vector<std::string> GetRandomNames(int count);
    // Parses {"names": [...]}; anything else gives an empty list and a log line.
    static NamesList ParseNamesList(std::string_view text);

    // Random picks -----------------------------------------------------------------------------

    // 0 to 100, both ends included.
    static float GetRandomPercent();

    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(RandomIndex(static_cast<int>(list.size())))];
    }
    // Any other collection (a map's entries too), walked to the picked position.
    template <class Collection>
    static auto GetRandom(const Collection& collection) ->
        typename std::decay_t<decltype(*std::begin(collection))> {
        using Element = typename std::decay_t<decltype(*std::begin(collection))>;
        const auto count =
            static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
        if (count == 0) return Element{};
        auto it = std::begin(collection);
        std::advance(it, RandomIndex(count));
        return *it;
    }

    // The elements ordered by a fresh random key each.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& source) {
        std::vector<std::pair<float, std::size_t>> keys;
        keys.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            keys.emplace_back(RandomValue(), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(source.size());
        for (const auto& key : keys)
            shuffled.push_back(source[key.second]);
        return shuffled;
    }
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& source, int count) {
        std::vector<T> shuffled = Shuffle(source);
        shuffled.resize(static_cast<std::size_t>(GetMaxElementCount(shuffled, count)));
        return shuffled;
    }
    template <class T>
    static T PickRandom(const std::vector<T>& source) {
        if (source.empty()) return T{};
        return Shuffle(source).front();
    }

    // Lists ------------------------------------------------------------------------------------

    // Adds the item when absent; true when it was added.
    template <class T, class U>
    static bool TryAdd(std::vector<T>& list, const U& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static bool Compare(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }
    template <class T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class Collection>
    static int GetMaxElementCount(const Collection& source, int count) {
        return std::max(0, std::min(static_cast<int>(std::size(source)), count));
    }

    template <class Collection>
    static bool CheckIsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || std::empty(*collection);
    }
    template <class Collection>
    static bool CheckIsNullOrEmpty(const Collection& collection) {
        return std::empty(collection);
    }
    // Whether an element (for a map, a value) is null.
    template <class Collection>
    static bool CheckHaveItemNull(const Collection& collection) {
        for (const auto& element : collection) {
            if (IsNullElement(element)) return true;
        }
        return false;
    }
    template <class Collection>
    static bool CheckArrayHasString(const Collection& array, std::string_view text) {
        for (const auto& element : array) {
            if (std::string_view(element) == text) return true;
        }
        return false;
    }

    // Bit flags (an index is taken modulo the width, negative ones too) -----------------------

    static int RaiseFlag(int flags, int index);
    static int DownFlag(int flags, int index);
    static bool CheckFlag(int flags, int index);
    static std::int64_t RaiseFlagLong(std::int64_t flags, int index);
    static std::int64_t DownFlagLong(std::int64_t flags, int index);
    static bool CheckFlagLong(std::int64_t flags, int index);

    // Dates ------------------------------------------------------------------------------------

    // The next `dayOfWeek` at `timeOfDay` from `from` on (the same day while its time of day is
    // still earlier), keeping the kind.
    static engine::DateTime GetNextDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                       engine::TimeSpan timeOfDay);
    // The mirror: the latest `dayOfWeek` at `timeOfDay` up to `from` (the same day once its time
    // of day is not earlier).
    static engine::DateTime GetPrevDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                       engine::TimeSpan timeOfDay);
    // Midnight of the latest `dayOfWeek` on or before `now`.
    static engine::DateTime GetDateTimeOfDayWeek(engine::DateTime now, DayOfWeek dayOfWeek);
    // Whole days from `start` to the UTC time now, at least 0.
    static int GetDaysFromStart(engine::DateTime start);
    // `end` minus `days` days; the minimum date in UTC when that leaves the date range.
    static engine::DateTime GetStartDateTime(engine::DateTime end, int days);
    // "{ISO week}_{year}".
    static std::string GetWeekTimeID(engine::DateTime date);

    // UI ---------------------------------------------------------------------------------------
    // Tweens run on the engine's tween clock and die with the element they drive.

    // Counts the number shown in `text` from `start` to `end`; integers show the truncated value,
    // through `format` when given ("{0}", "{0:n0}", "x{0:n0}"...; a number format like "N0" is
    // also taken). Like every call of these, it makes new tweens ignore the time scale.
    static engine::Tween ChangeText(engine::Text* text, int start, int end, float duration,
                                    std::string_view format = {});
    static engine::Tween ChangeText(engine::Text* text, std::int64_t start, std::int64_t end,
                                    float duration, std::string_view format = {});
    // Floats show through `format` as in ToFormatString (the shortest text when none is given).
    static engine::Tween ChangeText(engine::Text* text, float start, float end, float duration,
                                    std::string_view format = {});
    static engine::Tween ChangeImageFill(engine::Image* image, float start, float end,
                                         float duration);
    static engine::Tween ChangeImageWidth(engine::RectTransform* rect, float end, float duration);

    // Scrolls so that `child` comes to the content's origin along the enabled axes: as a tween
    // after `delay` when `duration` is positive, else at once; then `onComplete`.
    static void SnapTo(engine::ScrollRect* scroller, engine::RectTransform* child, float duration,
                       float delay, std::function<void()> onComplete = {});
    // Scrolls a vertical list to the row at `index`, when the list is taller than its viewport.
    static void SnapToItemAtIndex(engine::RectTransform* content, int index, float itemHeight,
                                  float paddingTop, float spacing, float viewportHeight, float time,
                                  float delay, bool instant);
    // Shows (alpha 1) or hides (alpha 0) a group, fading when `anim`; `hard` also makes it block
    // or pass touches.
    static void ToggleDisplay(engine::CanvasGroup* group, bool display, bool hard, bool anim,
                              float duration, float delay, std::function<void()> onComplete = {});
    // Canvas units per screen pixel of the scaler's reference resolution on this screen.
    static float GetCanvasScaleFactor(const engine::CanvasScaler* scaler);
    static void SetLeft(engine::RectTransform* rect, float value);
    static void SetRight(engine::RectTransform* rect, float value);
    static void SetTop(engine::RectTransform* rect, float value);
    static void SetBottom(engine::RectTransform* rect, float value);
    // Whether a UI element is under the pointer (elements on "Ignore Raycast" do not count).
    static bool HasElementAtMousePos();
    static void KillTween(engine::TweenHandle& tween);

    // Routines ---------------------------------------------------------------------------------

    // Ends once `condition` has held without a break for more than `delay` seconds of game
    // time, polling once a frame; a frame where it fails starts the count again.
    static engine::Routine WaitFor(std::function<bool()> condition, float delay);

    // Vectors ----------------------------------------------------------------------------------

    static engine::Vector2 Vector3To2(engine::Vector3 v) { return {v.x, v.y}; }
    // Each component rounded to `decimalPlaces`, halves to even.
    static engine::Vector2 Round(engine::Vector2 v, int decimalPlaces);
    static engine::Vector3 Round(engine::Vector3 v, int decimalPlaces);
    // Multiplies x by -1 when flipX and y by -1 when flipY, in place.
    static void FlipVector3(std::vector<engine::Vector3>& points, bool flipX, bool flipY);
    template <std::size_t N>
    static void FlipVector3(engine::Vector3 (&points)[N], bool flipX, bool flipY) {
        for (engine::Vector3& p : points)
            FlipPoint(p, flipX, flipY);
    }
    static engine::Vector3 ScaleVector(engine::Vector3 a, engine::Vector3 b) { return a * b; }
    static engine::Vector3 GetPositionXZ(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    // Whether two boxes (centres and half extents, on x and y) overlap.
    static bool IsCollider(engine::Vector2 posObject1, engine::Vector2 boxObject1,
                           engine::Vector2 posObject2, engine::Vector2 boxObject2);

    // Other ------------------------------------------------------------------------------------

    // The text with the character at `index` replaced; unchanged when `index` is out of range.
    static std::string StringReplaceAt(std::string_view value, int index, char character);
    // Destroys every child of `parent`, last first.
    static void DestroyChildren(engine::Transform* parent);
    static void DestroyChildrenImmediate(engine::Transform* parent);
    // Each key's tangents become the slopes to its neighbours (0 at the ends).
    static void SetCurveLinear(engine::AnimationCurve& curve);
    static bool CheckLayerInLayerMask(int mask, int layer);

private:
    // The engine's random generator: an index in [0, count), a value in [0, 1].
    static int RandomIndex(int count);
    static float RandomValue();
    static std::string FormatGrouped(std::int64_t value);
    static void FlipPoint(engine::Vector3& p, bool flipX, bool flipY) {
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
    }

    template <class T>
    static bool IsNullElement(const T& element) {
        if constexpr (requires {
                          element.first;
                          element.second;
                      }) {
            return IsNullElement(element.second);
        } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            return element == nullptr;
        } else if constexpr (requires { element.get() == nullptr; }) {
            return element.get() == nullptr;
        } else if constexpr (requires { element.has_value(); }) {
            return !element.has_value();
        } else {
            return false;
        }
    }
};

}  // namespace game

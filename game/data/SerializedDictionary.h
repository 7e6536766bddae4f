// A dictionary that authored assets and the saved tree can store.
//
// At run time it is an ordinary map that keeps its entries in insertion order (the order a
// freshly filled dictionary enumerates in, which the saved document relies on). A value stays
// where it is while other entries are added or removed, so a reference to a record in the map
// stays good until that entry itself goes. In JSON it is a plain object whose member names are
// the keys (the engine's map codec). For list-only storage it mirrors its entries into
// `keyData`/`valueData` around a store or load.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class SerializedDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<std::pair<TKey, TValue>> init) {
        for (const auto& [key, value] : init)
            (*this)[key] = value;
    }
    SerializedDictionary(const SerializedDictionary& other)
        : keyData(other.keyData), valueData(other.valueData), entries_(other.entries_) {
        Reindex();
    }
    // Moving a list keeps its nodes, so the index stays valid.
    SerializedDictionary(SerializedDictionary&&) noexcept = default;
    SerializedDictionary& operator=(const SerializedDictionary& other) {
        if (this != &other) {
            SerializedDictionary copy(other);
            Swap(copy);
        }
        return *this;
    }
    SerializedDictionary& operator=(SerializedDictionary&& other) noexcept {
        if (this != &other) {
            SerializedDictionary moved(std::move(other));
            Swap(moved);
        }
        return *this;
    }

    // Map access -----------------------------------------------------------------------------

    std::size_t Count() const { return entries_.size(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool ContainsKey(const TKey& key) const { return index_.find(key) != index_.end(); }
    bool contains(const TKey& key) const { return ContainsKey(key); }

    // The value of the key, default-made and appended when missing.
    TValue& operator[](const TKey& key) {
        auto found = index_.find(key);
        if (found != index_.end()) return found->second->second;
        return Append(key, TValue{})->second;
    }

    TValue* Find(const TKey& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const TValue* Find(const TKey& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }

    // Adds a new entry; an existing key is left alone and false comes back.
    bool TryAdd(const TKey& key, TValue value) {
        if (ContainsKey(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // Removes the key; the other entries keep their order and their places.
    bool Remove(const TKey& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }
    void clear() { Clear(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const SerializedDictionary& a, const SerializedDictionary& b) {
        return a.entries_ == b.entries_;
    }

    // List mirror ------------------------------------------------------------------------------

    // Before a list-only store: the two lists become the entries, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        keyData.reserve(entries_.size());
        valueData.reserve(entries_.size());
        for (const auto& [key, value] : entries_) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After a list-only load: the map is rebuilt from the pairs both lists have; a repeated key
    // keeps its later value and the surplus of the longer list is ignored.
    void OnAfterDeserialize() {
        Clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i)
            (*this)[keyData[i]] = valueData[i];
    }

private:
    iterator Append(const TKey& key, TValue value) {
        auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(key, entry);
        return entry;
    }

    void Swap(SerializedDictionary& other) noexcept {
        keyData.swap(other.keyData);
        valueData.swap(other.valueData);
        entries_.swap(other.entries_);
        index_.swap(other.index_);
    }

    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<TKey, iterator, Hash> index_;
};

}  // namespace game

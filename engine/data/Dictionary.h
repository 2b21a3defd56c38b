#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Value.h"

namespace engine {

class Array;

// String-keyed map that remembers the order in which keys were first set: data files list their
// entries in a meaningful order and the game walks them in that order.
class Dictionary : public Ref {
public:
    struct Entry {
        std::string key;
        Value value;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    // Empty and autoreleased.
    static Dictionary* create();
    bool init() { return true; }

    // A new key goes to the end; an existing key keeps its place and gets the new value.
    void set(std::string key, Value value);
    // Null when the key is missing.
    const Value* find(std::string_view key) const;
    // The value as text, or "" when the key is missing.
    std::string stringForKey(std::string_view key) const;
    // Null when the key is missing or holds something else.
    Dictionary* dictionaryForKey(std::string_view key) const;
    Array* arrayForKey(std::string_view key) const;
    // False when the key was not there.
    bool remove(std::string_view key);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::vector<std::string> keys() const;

    // Autoreleased copy sharing no containers with this one. Containers must not hold themselves.
    Dictionary* deepCopy() const;

    bool operator==(const Dictionary& other) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> positions_;
};

}  // namespace engine

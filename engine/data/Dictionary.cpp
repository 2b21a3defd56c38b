/*
 * Stores entries in a vector, in order of first insertion, beside a hash index from key to vector
 * position. Lookups by key go through the index, while iteration and comparison walk the vector.
 * Each change must keep the two in step: a key's position has to name the entry that holds this
 * key.
 */
#include "engine/data/Dictionary.h"

#include "engine/data/Array.h"

namespace engine {

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

void Dictionary::set(std::string key, Value value) {
    auto found = positions_.find(key);
    if (found != positions_.end()) {
        entries_[found->second].value = std::move(value);
        return;
    }
    // Copies the key before the next line moves it away, and takes the size before the push, when
    // it equals the new entry's position.
    positions_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(value)});
}

// The result points into the vector, so adding or removing entries can invalidate it.
const Value* Dictionary::find(std::string_view key) const {
    auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].value;
}

std::string Dictionary::stringForKey(std::string_view key) const {
    const Value* value = find(key);
    return value ? value->asString() : std::string();
}

Dictionary* Dictionary::dictionaryForKey(std::string_view key) const {
    const Value* value = find(key);
    return value ? value->asDictionary() : nullptr;
}

Array* Dictionary::arrayForKey(std::string_view key) const {
    const Value* value = find(key);
    return value ? value->asArray() : nullptr;
}

bool Dictionary::remove(std::string_view key) {
    auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    std::size_t position = found->second;
    positions_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [otherKey, otherPosition] : positions_) {
        // Closes the gap left in the vector: removing "b" from a, b, c leaves a at 0 and shifts c
        // from 2 to 1.
        if (otherPosition > position) --otherPosition;
    }
    return true;
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_) result.push_back(entry.key);
    return result;
}

Dictionary* Dictionary::deepCopy() const {
    Dictionary* copy = create();
    copy->entries_.reserve(entries_.size());
    for (const Entry& entry : entries_) copy->set(entry.key, entry.value.deepCopy());
    return copy;
}

// Order counts: a, b and b, a are unequal even with the same values.
bool Dictionary::operator==(const Dictionary& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key != other.entries_[i].key || !(entries_[i].value == other.entries_[i].value)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine

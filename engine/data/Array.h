#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Value.h"

namespace engine {

// Ordered list of values.
class Array : public Ref {
public:
    using const_iterator = std::vector<Value>::const_iterator;

    // Empty and autoreleased.
    static Array* create();
    bool init() { return true; }

    void push(Value value);
    // The empty value when the index is out of range.
    const Value& at(std::size_t index) const;
    // Does nothing when the index is out of range.
    void removeAt(std::size_t index);

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }

    // Autoreleased copy sharing no containers with this one. Containers must not hold themselves.
    Array* deepCopy() const;

    bool operator==(const Array& other) const { return values_ == other.values_; }

private:
    std::vector<Value> values_;
};

}  // namespace engine

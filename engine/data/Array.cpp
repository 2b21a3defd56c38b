/*
 * Implements a bounds-checked list of values whose deep copy recurses through its elements.
 */
#include "engine/data/Array.h"

namespace engine {

Array* Array::create() { return createAutoreleased<Array>(); }

void Array::push(Value value) { values_.push_back(std::move(value)); }

const Value& Array::at(std::size_t index) const {
    // Static, so the reference returned for a bad index outlives the call. References to real
    // elements last only until the list changes.
    static const Value kEmpty;
    return index < values_.size() ? values_[index] : kEmpty;
}

void Array::removeAt(std::size_t index) {
    if (index < values_.size()) values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(index));
}

Array* Array::deepCopy() const {
    Array* copy = create();
    copy->values_.reserve(values_.size());
    for (const Value& value : values_) copy->values_.push_back(value.deepCopy());
    return copy;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class Array;
class Dictionary;

// One datum of a property list or of the settings store. Containers are held by reference, so a
// dictionary taken out of a value is the same object that the value holds (edits are shared).
class Value {
public:
    enum class Type { Empty, String, Integer, Real, Bool, Dictionary, Array };

    Value();
    Value(const char* text);  // NOLINT: implicit, values are written like literals
    Value(std::string text);  // NOLINT
    template <typename Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>) Value(Integer number)
        : Value(static_cast<std::int64_t>(number), IntegerTag{}) {}  // NOLINT
    Value(double number);                                            // NOLINT
    Value(bool flag);                                                // NOLINT
    Value(Dictionary* dictionary);                                   // NOLINT: null gives an empty value
    Value(Array* array);                                             // NOLINT: null gives an empty value
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isString() const { return type() == Type::String; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isBool() const { return type() == Type::Bool; }
    bool isDictionary() const { return type() == Type::Dictionary; }
    bool isArray() const { return type() == Type::Array; }

    // Lenient conversions: numbers and flags become text ("true"/"false"); text becomes a number
    // from its leading digits (0 when there are none), integers saturate at the target's limits and
    // reals truncate toward zero. Containers and the empty value convert to "", 0 and false.
    std::string asString() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    // Text is true when it is "true" or "yes" in any case, or starts with a non-zero number.
    bool asBool() const;
    Dictionary* asDictionary() const;
    Array* asArray() const;

    // The same value with every nested container copied, so that nothing is shared with this one.
    Value deepCopy() const;

    // Same type and same content, containers compared entry by entry in order; NaN equals NaN so
    // that a copy always equals its original.
    bool operator==(const Value& other) const;

private:
    struct IntegerTag {};
    Value(std::int64_t number, IntegerTag);

    // The alternatives follow the order of Type.
    std::variant<std::monostate, std::string, std::int64_t, double, bool, Retained<Dictionary>,
                 Retained<Array>>
        data_;
};

}  // namespace engine

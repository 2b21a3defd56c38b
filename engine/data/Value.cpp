/*
 * Holds one datum in a variant and converts it leniently between text, numbers and flags. Each
 * accessor switches on type(), which is the variant's index, so the std::get in a case is valid
 * only while the alternatives and Type keep the same order. Text is read by the helpers at the
 * top, which take a leading number and ignore what follows; out-of-range integers saturate.
 * Containers are shared by reference when a value is copied, and deepCopy() is the way to separate
 * them.
 */
#include "engine/data/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/RealText.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"

namespace engine {
namespace {

std::string_view skipLeadingSpace(std::string_view text) {
    std::size_t start = 0;
    // The range from \t to \r covers tab, line feed, vertical tab, form feed and carriage return,
    // without depending on the locale.
    while (start < text.size() && (text[start] == ' ' || (text[start] >= '\t' && text[start] <= '\r'))) {
        ++start;
    }
    return text.substr(start);
}

// Like atoi, but saturating instead of undefined on overflow.
std::int64_t leadingInteger(std::string_view text) {
    // Reads " -12px" as -12, "1.9" as 1 and "px" as 0.
    text = skipLeadingSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        // Tests before multiplying, as signed overflow is undefined. With magnitude
        // 922337203685477580 a digit 7 still fits and gives exactly kMax, while 8 saturates. For
        // negative text that 8 returns the minimum, which is then the exact value.
        if (magnitude > (kMax - digit) / 10) {
            return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

double leadingReal(std::string_view text) {
    text = skipLeadingSpace(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // Stays 0 when readReal finds no number to store.
    double number = 0;
    readReal(text.data(), text.data() + text.size(), number);
    return number;
}

std::int64_t truncateReal(double number) {
    // Casting NaN or an out-of-range double to an integer is undefined, so both are dealt with
    // before the cast below.
    if (std::isnan(number)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (number >= kLimit) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 itself fits in 64 bits and may be cast.
    if (number < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

std::string formatReal(double number) {
    return shortestRealText(number);
}

// `lowercase` must already be in lower case, as only `text` is folded. Only ASCII letters are
// folded.
bool equalsIgnoringCase(std::string_view text, std::string_view lowercase) {
    if (text.size() != lowercase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowercase[i]) return false;
    }
    return true;
}

}  // namespace

// The copy, move and destroy operations are defined here because the header only declares
// Dictionary and Array, while both are complete types in this file.
Value::Value() = default;
// Building a std::string from a null pointer is undefined, so null becomes an empty text, which is
// still of type String and not Empty.
Value::Value(const char* text) : data_(std::string(text ? text : "")) {}
Value::Value(std::string text) : data_(std::move(text)) {}
// The header's template widens other integer types to 64 bits and delegates here; the tag keeps
// the two constructors apart.
Value::Value(std::int64_t number, IntegerTag) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(Dictionary* dictionary) {
    // A null pointer must leave the value Empty: a Dictionary value holding null would pass
    // isDictionary() and then be dereferenced by operator==.
    if (dictionary) data_ = Retained<Dictionary>(dictionary);
}
Value::Value(Array* array) {
    if (array) data_ = Retained<Array>(array);
}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

std::string Value::asString() const {
    switch (type()) {
        case Type::String: return std::get<std::string>(data_);
        case Type::Integer: return std::to_string(std::get<std::int64_t>(data_));
        case Type::Real: return formatReal(std::get<double>(data_));
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        default: return {};
    }
}

std::int64_t Value::asInt64() const {
    switch (type()) {
        case Type::String: return leadingInteger(std::get<std::string>(data_));
        case Type::Integer: return std::get<std::int64_t>(data_);
        case Type::Real: return truncateReal(std::get<double>(data_));
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        default: return 0;
    }
}

int Value::asInt() const {
    // Converts to 64 bits first and then clamps, so the Integer 3000000000 gives 2147483647 and
    // does not wrap to a negative number.
    std::int64_t number = asInt64();
    if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

double Value::asDouble() const {
    switch (type()) {
        case Type::String: return leadingReal(std::get<std::string>(data_));
        // A double holds integers exactly up to 2^53; larger ones may be rounded.
        case Type::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
        case Type::Real: return std::get<double>(data_);
        case Type::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
        default: return 0;
    }
}

bool Value::asBool() const {
    switch (type()) {
        case Type::String: {
            const std::string& text = std::get<std::string>(data_);
            // The words are tried first because they have no digits to read: "Yes" matches here,
            // "007" is true through its leading 7, and "off" gives 0 and so false.
            return equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes") ||
                   leadingInteger(text) != 0;
        }
        case Type::Integer: return std::get<std::int64_t>(data_) != 0;
        case Type::Real: return std::get<double>(data_) != 0;
        case Type::Bool: return std::get<bool>(data_);
        default: return false;
    }
}

Dictionary* Value::asDictionary() const {
    return isDictionary() ? std::get<Retained<Dictionary>>(data_).get() : nullptr;
}

Array* Value::asArray() const { return isArray() ? std::get<Retained<Array>>(data_).get() : nullptr; }

Value Value::deepCopy() const {
    // Only containers need more than the plain copy below, which would share them with this value.
    if (Dictionary* dictionary = asDictionary()) return Value(dictionary->deepCopy());
    if (Array* array = asArray()) return Value(array->deepCopy());
    return *this;
}

bool Value::operator==(const Value& other) const {
    // Integer 1 and Real 1.0 are therefore different. It also guarantees that the std::get calls
    // on `other` below find the alternative they name.
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Empty: return true;
        case Type::String: return std::get<std::string>(data_) == std::get<std::string>(other.data_);
        case Type::Integer: return std::get<std::int64_t>(data_) == std::get<std::int64_t>(other.data_);
        case Type::Real: {
            double a = std::get<double>(data_), b = std::get<double>(other.data_);
            // NaN never equals itself under ==. Without the second test, storing NaN again in the
            // settings would count as a change each time.
            return a == b || (std::isnan(a) && std::isnan(b));
        }
        case Type::Bool: return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Type::Dictionary: return *asDictionary() == *other.asDictionary();
        case Type::Array: return *asArray() == *other.asArray();
    }
    return false;
}

}  // namespace engine

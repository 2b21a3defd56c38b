/*
 * Converts reals to text and back, choosing at compile time between the standard library's
 * functions and the portable versions, which are compiled either way. Portable writing tries
 * growing precisions until the text reads back to the same number, then lays those digits out
 * plain or with an exponent. Portable reading first finds where the number ends by its own
 * grammar, then lets strtod convert just that part.
 */
#include "engine/core/RealText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace portable {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Ignores the case of the input only, so `word` must be lower case; the length check keeps the
// loop within `last`.
bool startsWithWord(const char* first, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(last - first) < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = first[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// The end of the number that starts at `first` (after its sign), or `first` when none does.
const char* endOfNumber(const char* first, const char* last) {
    // The longer word goes first: "inf" would also match "infinity" and leave "inity" unread.
    if (startsWithWord(first, last, "infinity")) return first + 8;
    if (startsWithWord(first, last, "inf")) return first + 3;
    if (startsWithWord(first, last, "nan")) {
        const char* end = first + 3;
        // A parenthesised suffix counts only when it is closed: "nan(1)" is taken whole, "nan(1"
        // ends after "nan".
        if (end < last && *end == '(') {
            const char* close = end + 1;
            while (close < last &&
                   (isDigit(*close) || *close == '_' || std::isalpha(static_cast<unsigned char>(*close))))
                ++close;
            if (close < last && *close == ')') end = close + 1;
        }
        return end;
    }
    const char* at = first;
    bool digits = false;
    while (at < last && isDigit(*at)) {
        ++at;
        digits = true;
    }
    if (at < last && *at == '.') {
        ++at;
        while (at < last && isDigit(*at)) {
            ++at;
            digits = true;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" are numbers but "." is
    // not.
    if (!digits) return first;
    // The exponent is taken only if a digit follows it; "2e+" ends after the "2".
    if (at < last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent < last && (*exponent == '-' || *exponent == '+')) ++exponent;
        if (exponent < last && isDigit(*exponent)) {
            while (exponent < last && isDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    return at;
}

// `digits` (no point) times ten to `exponent` for the first digit, plain or with an exponent. A
// whole number is written plain with all of its digits, as printf's "%.0f" writes it.
std::string shortestForm(double number, const std::string& digits, int exponent) {
    const bool negative = number < 0;
    const int count = static_cast<int>(digits.size());
    std::string plain;
    // Printed from the number because padding the digits with zeros would change it: 2^60 has the
    // shortest digits 1152921504606847, yet is written 1152921504606846976.
    if (exponent >= count - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(number));
        plain = whole;
    } else if (exponent >= 0) {
        // Digits "125" with exponent 1 give "12.5".
        plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        // Digits "5" with exponent -3 give two zeros after the point, "0.005".
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;
    // A tie stays plain: 10000 is as long as "1e+04", while 100000 loses to "1e+05". The sign is
    // added afterwards, as it lengthens both forms alike.
    const std::string& shorter = scientific.size() < plain.size() ? scientific : plain;
    return negative ? "-" + shorter : shorter;
}

template <typename Real>
std::string shortest(Real number) {
    if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    // Zero is settled here because shortestForm tests `number < 0`, which would lose the sign of
    // -0.
    if (number == 0) return std::signbit(number) ? "-0" : "0";
    // With this many digits (9 for float, 17 for double) any value reads back exactly, so the loop
    // below needs to go no further.
    const int most = std::numeric_limits<Real>::max_digits10;
    char text[64];
    for (int precision = 1; precision <= most; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(number));
        // Compared as Real, so 0.1f already matches at "1e-01" although its double value differs
        // from 0.1.
        if (static_cast<Real>(std::strtod(text, nullptr)) == number || precision == most) break;
    }
    // "-d.ddde+XX"
    const char* at = text;
    std::string digits;
    for (; *at && *at != 'e'; ++at)
        if (isDigit(*at)) digits += *at;
    const int exponent = *at == 'e' ? std::atoi(at + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return shortestForm(static_cast<double>(number), digits, exponent);
}

}  // namespace

std::string shortestRealText(double number) { return shortest(number); }
// Needs its own overload: widened to double first, 0.1f would come out as 0.10000000149011612.
std::string shortestRealText(float number) { return shortest(number); }

// Only '-' is skipped, so a leading '+' or space finds no number and fails with `first`. `number`
// is written only on success.
std::from_chars_result readReal(const char* first, const char* last, double& number) {
    const char* start = first < last && *first == '-' ? first + 1 : first;
    const char* end = endOfNumber(start, last);
    if (end == start) return {first, std::errc::invalid_argument};
    // The copy ends the text for strtod and holds it to the scanned part: of "0x10" only "0" is
    // read, not a hexadecimal 16.
    const std::string text(first, end);
    // strtod sets errno on a range error but never clears it, so an older ERANGE could be mistaken
    // for its own.
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // Too big for a double, or so small that nothing of it is left.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return {end, std::errc::result_out_of_range};
    number = value;
    return {end, std::errc()};
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

namespace {
template <typename Real>
std::string standardShortest(Real number) {
    char text[64];
    // to_chars writes no terminator; the end pointer it returns gives the length.
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}
}  // namespace

std::string shortestRealText(double number) { return standardShortest(number); }
std::string shortestRealText(float number) { return standardShortest(number); }
std::from_chars_result readReal(const char* first, const char* last, double& number) {
    return std::from_chars(first, last, number);
}

#else

std::string shortestRealText(double number) { return portable::shortestRealText(number); }
std::string shortestRealText(float number) { return portable::shortestRealText(number); }
std::from_chars_result readReal(const char* first, const char* last, double& number) {
    return portable::readReal(first, last, number);
}

#endif

}  // namespace engine

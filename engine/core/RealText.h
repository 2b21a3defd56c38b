#pragma once

#include <charconv>
#include <string>

namespace engine {

// Reals as text, alike on every standard library: written in the shortest form that reads back
// to the same number, plain or with an exponent, whichever is shorter (std::to_chars's rule), and
// read as std::from_chars reads them ('-' but no '+', no spaces, "inf" and "nan"). The standard's
// own functions where the library has them for reals; the portable ones below elsewhere (the
// browser's build).
std::string shortestRealText(double number);
std::string shortestRealText(float number);
std::from_chars_result readReal(const char* first, const char* last, double& number);

namespace portable {
std::string shortestRealText(double number);
std::string shortestRealText(float number);
std::from_chars_result readReal(const char* first, const char* last, double& number);
}  // namespace portable

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace phone {

// UTF-8 text as the UTF-16 that Java strings hold. JNI's own conversion takes only its modified
// UTF-8 and fails on characters beyond the first plane (emoji) and on broken bytes; here each
// broken sequence becomes U+FFFD instead.
std::u16string javaTextFromUtf8(std::string_view utf8);

}  // namespace phone

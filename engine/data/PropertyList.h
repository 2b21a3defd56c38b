#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

class Array;
class Dictionary;

// XML property lists: dict, array, string, integer, real, true and false; date and data elements
// are read as strings. Input is outside data: whatever is wrong with it gives the empty value (or
// null) and one warning naming the file and the reason.
namespace plist {

// Containers deeper than this are refused, so hostile files cannot exhaust the stack.
inline constexpr int kMaxDepth = 200;

// `origin` names the text in the warning (usually its path).
Value parse(std::string_view text, const std::string& origin);

// Paths are taken as FileUtils::fullPathForFilename takes them. A missing file is only noted at
// info level: callers often probe for saved copies that do not exist yet. When nothing comes
// back, `problem` (if given) says why: kMissingFile, or what is wrong with the file.
inline constexpr std::string_view kMissingFile = "missing";
Value valueFromFile(const std::string& path, std::string* problem = nullptr);
// Autoreleased root container of the file; null when missing, broken or of the other kind.
Dictionary* dictionaryFromFile(const std::string& path, std::string* problem = nullptr);
Array* arrayFromFile(const std::string& path, std::string* problem = nullptr);

// UTF-8 XML with the standard header. Empty values have no property list form: dictionary
// entries and array items holding them are left out, and an empty root gives nothing (logged),
// as does nesting deeper than kMaxDepth.
std::optional<std::string> serialize(const Value& value);
// Atomically, through FileUtils::writeFileAtomically; false (logged) on failure.
bool writeToFile(const Value& value, const std::string& path);

}  // namespace plist
}  // namespace engine

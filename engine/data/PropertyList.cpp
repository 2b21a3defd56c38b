/*
 * Converts XML property lists to Value trees and back. On the way in, text passes through
 * parseNoting and readDocument to TreeReader, which descends through the elements recursively; on
 * the way out, serialize drives TreeWriter, and writeToFile hands the finished text to FileUtils.
 * Reading is all or nothing: a problem text means that the whole document is refused, while notes
 * report numbers that were replaced by the nearest value. Both directions count the outermost
 * value as level 1 and stop at the same kMaxDepth, so a tree that can be written is not too deep
 * to be read again.
 */
#include "engine/data/PropertyList.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RealText.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"

namespace engine::plist {
namespace {

// Spelled out because std::isspace depends on the locale and accepts more characters than XML
// does.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Lets containers skip the whitespace used for layout, such as the line break in a dictionary that
// has no entries. CDATA does not count as blank, so even a CDATA section of spaces between entries
// is refused.
bool isBlankText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata && trimmed(node.value()).empty();
}

// Turns the element tree into values; the first problem found stops the walk and is kept.
class TreeReader {
public:
    // An empty Value is the sign of failure; the reason waits in problem_, and the containers pass
    // the empty value straight up. The depth check comes before the element's name is looked at,
    // so a plain string one level too deep is refused just like a container.
    Value read(pugi::xml_node element, int depth) {
        if (depth > kMaxDepth) {
            return fail(element, "containers nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        std::string_view name = element.name();
        if (name == "dict") return readDictionary(element, depth);
        if (name == "array") return readArray(element, depth);
        if (name == "true" || name == "false") return Value(name == "true");
        if (name != "string" && name != "date" && name != "data" && name != "integer" && name != "real") {
            return fail(element, "unknown element <" + std::string(name) + ">");
        }
        std::string text;
        if (!readText(element, text)) return {};
        // Dates stay plain text. Since the value does not remember its element, a date or data
        // element is written back as a string.
        if (name == "string" || name == "date") return Value(std::move(text));
        if (name == "data") {
            // Data stays in its encoded text form; just the line breaks and indentation inside it
            // are taken out.
            std::erase_if(text, isXmlSpace);
            return Value(std::move(text));
        }
        if (name == "integer") return readInteger(element, text);
        return readReal(element, text);
    }

    const std::string& problem() const { return problem_; }
    // Values that were read, but not as written.
    const std::vector<std::string>& notes() const { return notes_; }

    // Returns an empty value so that callers can report and leave in one statement. Later calls do
    // not replace the first reason, which is the one closest to the cause.
    Value fail(pugi::xml_node node, const std::string& reason) {
        if (problem_.empty()) problem_ = reason + " at byte " + std::to_string(node.offset_debug());
        return {};
    }

private:
    // Expects keys and values in turn, with the optional holding a key that still waits for its
    // value. A repeated key keeps its first place in the order and takes the last value. The
    // dictionary is autoreleased, so the early returns have nothing to free.
    Value readDictionary(pugi::xml_node element, int depth) {
        Dictionary* dictionary = Dictionary::create();
        std::optional<std::string> key;
        for (pugi::xml_node child : element.children()) {
            if (isBlankText(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text between dictionary entries");
            if (std::string_view(child.name()) == "key") {
                if (key) return fail(child, "key \"" + *key + "\" has no value");
                // Engaged before the text is read, so an empty key element still counts as a key.
                key.emplace();
                if (!readText(child, *key)) return {};
                continue;
            }
            if (!key) return fail(child, "dictionary value without a key");
            Value value = read(child, depth + 1);
            if (value.isEmpty()) return {};
            dictionary->set(std::move(*key), std::move(value));
            // Moving from the key leaves the optional engaged; without the reset the next key
            // would be reported as following one that has no value.
            key.reset();
        }
        if (key) return fail(element, "key \"" + *key + "\" has no value");
        return Value(dictionary);
    }

    // Follows the same rules as readDictionary without the keys: one bad item fails the whole
    // array, and the items built before it go with the autoreleased array.
    Value readArray(pugi::xml_node element, int depth) {
        Array* array = Array::create();
        for (pugi::xml_node child : element.children()) {
            if (isBlankText(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text between array items");
            Value value = read(child, depth + 1);
            if (value.isEmpty()) return {};
            array->push(std::move(value));
        }
        return Value(array);
    }

    // Joins the pieces, because CDATA splits an element's text into several nodes: "a", a CDATA
    // section holding "<" and "b" give "a<b". Spaces are kept, since they matter in strings; the
    // number readers trim them later.
    bool readText(pugi::xml_node element, std::string& text) {
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
                fail(child, "element inside <" + std::string(element.name()) + ">");
                return false;
            }
            text += child.value();
        }
        return true;
    }

    Value readInteger(pugi::xml_node element, std::string_view text) {
        text = trimmed(text);
        // std::from_chars does not accept a leading plus. A lone "+" is left in place so that it
        // fails and appears in the message.
        if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
        std::int64_t number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12px" is refused. This also holds for numbers out of
        // range, where from_chars still moves its end past the digits.
        if (text.empty() || end != text.data() + text.size() ||
            (error != std::errc() && error != std::errc::result_out_of_range)) {
            return fail(element, "bad integer \"" + std::string(text) + "\"");
        }
        if (error == std::errc::result_out_of_range) {
            // from_chars leaves the number unchanged in this case, so the limit is set here:
            // "9223372036854775808" reads as 9223372036854775807, with a note.
            number = text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                         : std::numeric_limits<std::int64_t>::max();
            noteOutOfRange(element, text, std::to_string(number));
        }
        return Value(number);
    }

    // Works like readInteger, but a real can be out of range in two ways: "1e400" becomes the
    // largest double and "1e-400" becomes 0. The sign is put back afterwards, so "-1e400" becomes
    // the lowest double.
    Value readReal(pugi::xml_node element, std::string_view text) {
        text = trimmed(text);
        if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
        double number = 0;
        // The qualifier is needed: inside this class the plain name would find the member function
        // instead.
        auto [end, error] = engine::readReal(text.data(), text.data() + text.size(), number);
        if (text.empty() || end != text.data() + text.size() ||
            (error != std::errc() && error != std::errc::result_out_of_range)) {
            return fail(element, "bad real \"" + std::string(text) + "\"");
        }
        if (error == std::errc::result_out_of_range) {
            number = overflows(text) ? std::numeric_limits<double>::max() : 0.0;
            if (text.front() == '-') number = -number;
            noteOutOfRange(element, text, Value(number).asString());
        }
        return Value(number);
    }

    // Whether a real too far from 1 for a double is too big rather than too small. A non-zero
    // digit before the point with no negative exponent means at least 1; the rare spellings that
    // defeat this test (a thousand digits then e-10) read as too small.
    static bool overflows(std::string_view text) {
        // For "-12.5e400" the part before the exponent is "-12.5", cut at the point to "-12"; it
        // has a non-zero digit and there is no "e-", so the number is too big. The sign in front
        // does not matter, as a minus is looked for right after the e.
        std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
        mantissa = mantissa.substr(0, mantissa.find('.'));
        const bool wholePart = mantissa.find_first_of("123456789") != std::string_view::npos;
        const bool negativeExponent = text.find("e-") != std::string_view::npos ||
                                      text.find("E-") != std::string_view::npos;
        return wholePart && !negativeExponent;
    }

    // A number too big for its type is only that value's fault: it reads as the nearest one.
    void noteOutOfRange(pugi::xml_node element, std::string_view text, const std::string& readAs) {
        // Cut to 40 characters so that a number with thousands of digits does not flood the log.
        notes_.push_back("number " + std::string(text.substr(0, 40)) + (text.size() > 40 ? "..." : "") +
                         " out of range at byte " + std::to_string(element.offset_debug()) + ", read as " + readAs);
    }

    std::string problem_;
    std::vector<std::string> notes_;
};

// The parsed document and the reader last just for this call; the values own copies of their text,
// and the problem and notes are copied out at the end.
Value readDocument(std::string_view text, std::string& problem, std::vector<std::string>& notes) {
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps whitespace that is an element's sole content, so a string of
    // one space does not turn into "". Blank text between sibling elements is dropped by the
    // parser.
    pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        problem = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return {};
    }
    // A successful parse always has a root element.
    pugi::xml_node root = document.document_element();
    TreeReader reader;
    Value value;
    if (std::string_view(root.name()) != "plist") {
        reader.fail(root, "root element is <" + std::string(root.name()) + ">, not <plist>");
    }
    for (pugi::xml_node child : root.children()) {
        // Stops after a failed read as well; value is still empty then, and the next sibling would
        // otherwise be read in its place.
        if (!reader.problem().empty()) break;
        if (isBlankText(child)) continue;
        if (child.type() != pugi::node_element) {
            reader.fail(child, "text inside <plist>");
        } else if (!value.isEmpty()) {
            reader.fail(child, "more than one value in <plist>");
        } else {
            value = reader.read(child, 1);
        }
    }
    // Also runs after other failures, where it changes nothing because fail keeps the first
    // problem.
    if (value.isEmpty()) reader.fail(root, "empty <plist>");
    problem = reader.problem();
    notes = reader.notes();
    // value may hold a good first element when a second one caused the problem, so the problem
    // decides what is returned.
    return problem.empty() ? value : Value();
}

// Meant for text between tags, not for attributes: quotes pass through unchanged.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\t':
            case '\n': out += c; break;
            default:
                // Other control characters, \r included, would not survive the reader's line-end
                // handling as raw bytes.
                if (static_cast<unsigned char>(c) < 0x20) {
                    // A carriage return comes out as "&#13;", which the parser turns back into the
                    // same character.
                    out += "&#" + std::to_string(static_cast<int>(c)) + ";";
                } else {
                    // UTF-8 bytes from 0x80 up arrive here thanks to the unsigned cast above;
                    // where char is signed they would otherwise compare as less than 0x20.
                    out += c;
                }
        }
    }
}

// Collects the text of one document. out_ starts with the header and the opening root tag, and
// serialize adds the closing one. After write returns false the text is incomplete and has to be
// dropped.
class TreeWriter {
public:
    bool write(const Value& value, int depth) {
        if (depth > kMaxDepth) return false;
        // A value at level 3 gets two tabs. Keys use depth tabs, which matches their values,
        // written at depth + 1.
        indent(depth - 1);
        switch (value.type()) {
            case Value::Type::Dictionary: {
                Dictionary* dictionary = value.asDictionary();
                if (dictionary->empty()) {
                    out_ += "<dict/>\n";
                    return true;
                }
                out_ += "<dict>\n";
                for (const Dictionary::Entry& entry : *dictionary) {
                    // The key is skipped along with its empty value, because the reader refuses a
                    // key that has no value.
                    if (entry.value.isEmpty()) continue;
                    indent(depth);
                    out_ += "<key>";
                    appendEscaped(out_, entry.key);
                    out_ += "</key>\n";
                    if (!write(entry.value, depth + 1)) return false;
                }
                indent(depth - 1);
                out_ += "</dict>\n";
                return true;
            }
            case Value::Type::Array: {
                Array* array = value.asArray();
                if (array->empty()) {
                    out_ += "<array/>\n";
                    return true;
                }
                out_ += "<array>\n";
                for (const Value& item : *array) {
                    // Empty items are left out and later ones move up: of 1, empty, 3 the file
                    // keeps two items, with 3 at index 1.
                    if (!item.isEmpty() && !write(item, depth + 1)) return false;
                }
                indent(depth - 1);
                out_ += "</array>\n";
                return true;
            }
            case Value::Type::String: scalar("string", value.asString()); return true;
            case Value::Type::Integer: scalar("integer", value.asString()); return true;
            case Value::Type::Real: scalar("real", value.asString()); return true;
            case Value::Type::Bool: out_ += value.asBool() ? "<true/>\n" : "<false/>\n"; return true;
            case Value::Type::Empty: return false;
        }
        return false;
    }

    // Writable so that serialize can append the closing tag and then move the text out.
    std::string& text() { return out_; }

private:
    void indent(int depth) { out_.append(static_cast<std::size_t>(depth), '\t'); }

    void scalar(const char* tag, const std::string& text) {
        out_ += '<';
        out_ += tag;
        out_ += '>';
        appendEscaped(out_, text);
        out_ += "</";
        out_ += tag;
        out_ += ">\n";
    }

    std::string out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
};

// problemOut is written on failure alone, so the caller should pass in an empty string to be able
// to tell. Notes go to the log and leave the result a success.
Value parseNoting(std::string_view text, const std::string& origin, std::string* problemOut) {
    std::string problem;
    std::vector<std::string> notes;
    Value value = readDocument(text, problem, notes);
    if (!problem.empty()) {
        logWarning("unreadable property list %s: %s", origin.c_str(), problem.c_str());
        if (problemOut) *problemOut = problem;
    } else {
        for (const std::string& note : notes) logWarning("property list %s: %s", origin.c_str(), note.c_str());
    }
    return value;
}

}  // namespace

// origin serves just to name the source in log messages. A caller learns of failure from the empty
// value.
Value parse(std::string_view text, const std::string& origin) { return parseNoting(text, origin, nullptr); }

// A missing file is logged as information and reported as kMissingFile, so callers can tell a
// first start from a damaged or unreadable file, which gets a warning.
Value valueFromFile(const std::string& path, std::string* problem) {
    FileUtils& files = FileUtils::shared();
    std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        if (problem) *problem = "not a package path";
        return {};
    }
    std::optional<std::string> text = files.readFile(fullPath);
    if (!text) {
        std::error_code error;
        // readFile does not say why it failed, so the path is examined afterwards to choose the
        // message.
        const auto status = std::filesystem::status(fullPath, error);
        if (!std::filesystem::exists(status)) {
            logInfo("no property list at %s", fullPath.c_str());
            if (problem) *problem = kMissingFile;
        } else {
            const std::string why =
                std::filesystem::is_directory(status) ? "a folder stands in its place" : "it cannot be opened or read";
            logWarning("property list %s: %s", fullPath.c_str(), why.c_str());
            if (problem) *problem = why;
        }
        return {};
    }
    return parseNoting(*text, fullPath, problem);
}

// The dictionary was created autoreleased, so it outlives the local value here; a caller that
// wants to keep it must hold a reference of its own.
Dictionary* dictionaryFromFile(const std::string& path, std::string* problem) {
    Value value = valueFromFile(path, problem);
    // An empty value has already been reported by valueFromFile, and its reason must not be
    // overwritten.
    if (!value.isEmpty() && !value.isDictionary()) {
        logWarning("property list %s holds no dictionary", path.c_str());
        if (problem) *problem = "it holds no dictionary";
    }
    return value.asDictionary();
}

// Array counterpart of dictionaryFromFile, with the same rules for the problem text and for the
// lifetime of the result.
Array* arrayFromFile(const std::string& path, std::string* problem) {
    Value value = valueFromFile(path, problem);
    if (!value.isEmpty() && !value.isArray()) {
        logWarning("property list %s holds no array", path.c_str());
        if (problem) *problem = "it holds no array";
    }
    return value.asArray();
}

std::optional<std::string> serialize(const Value& value) {
    if (value.isEmpty()) {
        logError("cannot write an empty value as a property list");
        return std::nullopt;
    }
    TreeWriter writer;
    // Too much depth is the one cause of failure left here: the outermost value was checked above,
    // and write skips empty values inside containers.
    if (!writer.write(value, 1)) {
        logError("cannot write a property list nested deeper than %d levels", kMaxDepth);
        return std::nullopt;
    }
    writer.text() += "</plist>\n";
    // text() returns a reference, so without the move the whole document would be copied.
    return std::move(writer.text());
}

// If serialize fails, the disk is not touched and the old file stays. The path must be absolute,
// unlike in valueFromFile, because writeFileAtomically does not look in the package.
bool writeToFile(const Value& value, const std::string& path) {
    std::optional<std::string> text = serialize(value);
    return text && FileUtils::shared().writeFileAtomically(path, *text);
}

}  // namespace engine::plist

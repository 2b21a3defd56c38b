/*
 * Turns the JSON text of a puppet source into a checked PuppetSource, or logs the first error and
 * gives nullopt. Loading reads the file and hands its text to the parser, which builds a
 * SourceReader for that one text. The reader takes frame rate and size first, then pictures, parts
 * and sections, because the later steps look up names and counts the earlier ones have stored.
 * Names become indices on the way, so the result links its pieces by number. Picture sizes come
 * from the SVG or PNG files, which must therefore exist when the source is parsed.
 */
#include "tools/puppet/PuppetSource.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace puppet {

namespace {

using Json = nlohmann::json;

// Reads one source; the first problem is logged with where it was found, and the parse stops.
class SourceReader {
public:
    // The name maps below fill up during read() and are not cleared, so a reader serves one
    // source: a second read() would find the names already taken.
    SourceReader(const std::filesystem::path& folder, const std::string& origin)
        : folder_(folder), origin_(origin) {}

    std::optional<PuppetSource> read(const Json& root) {
        if (!root.is_object()) {
            fail("", "the source must be a JSON object");
            return std::nullopt;
        }
        // Unknown fields only earn a warning, while a missing or malformed required field ends the
        // parse. A new top-level field must be added to this list too, or it is reported as
        // ignored.
        warnUnknown(root, "", {"frameRate", "size", "pictures", "parts", "sections"});
        PuppetSource source;
        if (!readInt(root, "frameRate", "", 1, 255, source.frameRate)) return std::nullopt;
        Point size;
        // The document is const, and nlohmann's const operator[] needs a key that exists, so
        // contains() comes first here and in the other readers.
        if (!root.contains("size") || !readPoint(root["size"], "size", size)) return std::nullopt;
        source.width = static_cast<int>(size.x);
        source.height = static_cast<int>(size.y);
        // The size arrives as doubles. Comparing it with its truncated copy rejects fractions:
        // 640.5 becomes 640, which differs, while 640.0 passes.
        if (source.width <= 0 || source.height <= 0 || source.width != size.x || source.height != size.y) {
            fail("size", "width and height must be positive whole numbers");
            return std::nullopt;
        }
        // The order matters: parts look up pictures in pictureIndex_, and sections look up parts
        // in partIndex_ and size their key lists by the number of parts. The || stops at the first
        // step that fails.
        if (!readPictures(root, source) || !readParts(root, source) || !readSections(root, source)) {
            return std::nullopt;
        }
        return source;
    }

private:
    // Returns false whatever it logs, so that a reader can report and give up in one statement. An
    // empty `where` drops its separator as well.
    bool fail(const std::string& where, const std::string& what) {
        engine::logError("%s: %s%s%s", origin_.c_str(), where.c_str(), where.empty() ? "" : ": ",
                         what.c_str());
        return false;
    }

    // A misspelt optional field passes with this warning alone, and the value it was meant to set
    // keeps its default.
    void warnUnknown(const Json& object, const std::string& where, std::initializer_list<const char*> known) {
        for (const auto& [field, value] : object.items()) {
            bool found = false;
            for (const char* name : known) found = found || field == name;
            if (!found) {
                engine::logWarning("%s: %s: unknown field \"%s\" is ignored", origin_.c_str(),
                                   where.empty() ? "top level" : where.c_str(), field.c_str());
            }
        }
    }

    static bool isNumber(const Json& value) {
        return value.is_number() && std::isfinite(value.get<double>());
    }

    bool readInt(const Json& object, const char* field, const std::string& where, int low, int high,
                 int& out) {
        // The dotted path, such as "sections[2].end", leads the reader of the log to the faulty
        // value; a top-level field stands alone.
        const std::string at = where.empty() ? field : where + "." + field;
        if (!object.contains(field)) return fail(at, "missing");
        const Json& value = object[field];
        // The range is checked on the 64-bit value, before the cast to int: 4294967297 cut to 32
        // bits would become 1 and pass as a frame rate. A number written as 30.0 is stored as
        // floating point and is refused.
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
            return fail(at,
                        "needs a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        }
        out = static_cast<int>(value.get<long long>());
        return true;
    }

    bool readPoint(const Json& value, const std::string& where, Point& out) {
        // The array test and the size test must precede value[0] and value[1], which need both
        // elements to exist. `out` is written only once the whole value has passed.
        if (!value.is_array() || value.size() != 2 || !isNumber(value[0]) || !isNumber(value[1])) {
            return fail(where, "needs [x, y]");
        }
        out = {value[0].get<double>(), value[1].get<double>()};
        return true;
    }

    // A number for both axes or [x, y].
    bool readScale(const Json& value, const std::string& where, Point& out) {
        if (isNumber(value)) {
            out = {value.get<double>(), value.get<double>()};
            return true;
        }
        return readPoint(value, where, out);
    }

    bool readColour(const Json& value, const std::string& where, Rgba& out) {
        const bool shapeOk = value.is_array() && (value.size() == 3 || value.size() == 4);
        // Starting from shapeOk makes a wrong shape fail without entering the loop, so both kinds
        // of mistake end in the same message.
        bool channelsOk = shapeOk;
        for (std::size_t i = 0; shapeOk && i < value.size(); ++i) {
            channelsOk = channelsOk && value[i].is_number_integer() && value[i].get<long long>() >= 0 &&
                         value[i].get<long long>() <= 255;
        }
        if (!channelsOk)
            return fail(where, "needs [red, green, blue] or [red, green, blue, alpha], 0 to 255");
        auto channel = [&](std::size_t i) { return static_cast<std::uint8_t>(value[i].get<int>()); };
        // Three channels mean a fully opaque colour: [255, 128, 0] is stored as 255, 128, 0, 255.
        out = {channel(0), channel(1), channel(2), value.size() == 4 ? channel(3) : std::uint8_t{255}};
        return true;
    }

    bool readDegrees(const Json& value, const std::string& where, double& out) {
        if (!isNumber(value)) return fail(where, "needs a number of degrees");
        out = value.get<double>();
        return true;
    }

    // A frame number, or a time in seconds turned into the nearest frame.
    bool readFrame(const Json& object, const char* frameField, const char* timeField,
                   const std::string& where, int frameRate, int& out) {
        const bool hasFrame = object.contains(frameField), hasTime = object.contains(timeField);
        // Equal flags mean that both fields are there or neither is. Both are refused, since two
        // values could contradict each other.
        if (hasFrame == hasTime) {
            return fail(where, std::string("needs either \"") + frameField + "\" or \"" + timeField + "\"");
        }
        if (hasFrame) return readInt(object, frameField, where, 0, kMaxFrames, out);
        const Json& time = object[timeField];
        // The upper limit is tested on the product, before rounding, so the cast to int below
        // stays in range. A time that is too long gets this same message.
        if (!isNumber(time) || time.get<double>() < 0 || time.get<double>() * frameRate > kMaxFrames) {
            return fail(where + "." + timeField, "needs a time in seconds, not negative");
        }
        // At 30 frames a second, 0.51 s gives 15.3 and so frame 15. Different times can therefore
        // land on the same frame, which readKeys refuses for keys of the same field.
        out = static_cast<int>(std::lround(time.get<double>() * frameRate));
        return true;
    }

    bool readPictures(const Json& root, PuppetSource& source) {
        if (!root.contains("pictures") || !root["pictures"].is_array() || root["pictures"].empty()) {
            return fail("pictures", "needs a list of pictures");
        }
        const Json& list = root["pictures"];
        if (list.size() > static_cast<std::size_t>(kMaxImages)) {
            return fail("pictures", "at most " + std::to_string(kMaxImages) + " pictures");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "pictures[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                entry["name"].get<std::string>().empty()) {
                return fail(where, "needs a \"name\"");
            }
            warnUnknown(entry, where, {"name", "pivot"});
            Picture picture;
            picture.name = entry["name"].get<std::string>();
            // A repeated name would overwrite its entry in the map, and parts could no longer
            // reach the first picture.
            if (pictureIndex_.count(picture.name))
                return fail(where, "\"" + picture.name + "\" is listed twice");
            if (!readSize(picture, where)) return false;
            // The default pivot is the centre, so the size must be known by now. Dividing by 2.0
            // keeps half pixels: 240 by 239 gives (120, 119.5). A "pivot" in the source then
            // replaces it.
            picture.pivot = {picture.width / 2.0, picture.height / 2.0};
            if (entry.contains("pivot") && !readPoint(entry["pivot"], where + ".pivot", picture.pivot))
                return false;
            // The index is taken before the push, when the list's size is the place the new
            // picture will get.
            pictureIndex_[picture.name] = static_cast<int>(source.pictures.size());
            source.pictures.push_back(picture);
        }
        return true;
    }

    bool readSize(Picture& picture, const std::string& where) {
        const std::filesystem::path svg =
            folder_ / std::filesystem::path(picture.name).replace_extension(".svg");
        // An SVG beside the listed name wins even when the PNG exists too, so the size check on
        // the name below is then made against the SVG's size.
        const std::filesystem::path file = std::filesystem::exists(svg) ? svg : folder_ / picture.name;
        const std::optional<std::pair<int, int>> size = readPictureSize(file);
        if (!size) return fail(where, "cannot read the size of " + file.string());
        picture.width = size->first;
        picture.height = size->second;
        // A name that carries its size ("Body_240x239.png", "Lid_112x112_2.png") must tell the truth.
        const std::string stem = std::filesystem::path(picture.name).stem().string();
        std::istringstream parts(stem);
        std::string piece;
        std::vector<std::string> pieces;
        while (std::getline(parts, piece, '_')) pieces.push_back(piece);
        // Each piece between underscores is tried by itself. "Lid_112x112_2" gives "Lid",
        // "112x112" and "2", and only the middle one reads as a size.
        for (const std::string& candidate : pieces) {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(candidate);
            // The peek demands that nothing follows the height, so a piece such as "112x112b" is
            // taken as plain text and not compared.
            if (in >> w >> x >> h && x == 'x' && in.peek() == EOF &&
                (w != picture.width || h != picture.height)) {
                return fail(where, "the name says " + candidate + " but the picture is " +
                                       std::to_string(picture.width) + "x" + std::to_string(picture.height));
            }
        }
        return true;
    }

    // Shared by the rest pose of a part and by the keys. A field that is absent leaves `pose` as
    // it came in, so a part keeps the defaults of Pose, while readKeys asks the entry itself which
    // fields were written.
    bool readPose(const Json& entry, const std::string& where, Pose& pose) {
        if (entry.contains("position") && !readPoint(entry["position"], where + ".position", pose.position))
            return false;
        if (entry.contains("rotation") &&
            !readDegrees(entry["rotation"], where + ".rotation", pose.rotation)) {
            return false;
        }
        if (entry.contains("scale") && !readScale(entry["scale"], where + ".scale", pose.scale)) return false;
        if (entry.contains("colour") && !readColour(entry["colour"], where + ".colour", pose.colour))
            return false;
        if (entry.contains("visible")) {
            if (!entry["visible"].is_boolean()) return fail(where + ".visible", "needs true or false");
            pose.visible = entry["visible"].get<bool>();
        }
        return true;
    }

    bool readParts(const Json& root, PuppetSource& source) {
        if (!root.contains("parts") || !root["parts"].is_array() || root["parts"].empty()) {
            return fail("parts", "needs a list of parts");
        }
        const Json& list = root["parts"];
        // Parent names wait here, in step with source.parts, until all parts are known. That lets
        // a part name a parent that stands later in the list, which is needed because list order
        // is drawing order.
        std::vector<std::string> parentNames;
        int drawn = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "parts[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                entry["name"].get<std::string>().empty()) {
                return fail(where, "needs a \"name\"");
            }
            warnUnknown(entry, where,
                        {"name", "picture", "parent", "position", "rotation", "scale", "colour", "visible"});
            Part part;
            part.name = entry["name"].get<std::string>();
            // Part names must be unique because both parents and section keys refer to parts by
            // name.
            if (partIndex_.count(part.name)) return fail(where, "the name \"" + part.name + "\" is taken");
            if (entry.contains("picture")) {
                const Json& picture = entry["picture"];
                if (!picture.is_string() || !pictureIndex_.count(picture.get<std::string>())) {
                    return fail(where + ".picture", "names no listed picture");
                }
                part.picture = pictureIndex_[picture.get<std::string>()];
                // Only parts with a picture count towards kMaxObjectNumber; groups may be added
                // freely.
                ++drawn;
            }
            std::string parent;
            if (entry.contains("parent")) {
                if (!entry["parent"].is_string()) return fail(where + ".parent", "needs a part name");
                parent = entry["parent"].get<std::string>();
            }
            if (!readPose(entry, where, part.rest)) return false;
            // Must happen before the push, so that the stored number is this part's own index.
            partIndex_[part.name] = static_cast<int>(source.parts.size());
            source.parts.push_back(part);
            parentNames.push_back(parent);
        }
        if (drawn > kMaxObjectNumber) {
            return fail("parts", "at most " + std::to_string(kMaxObjectNumber) + " parts with a picture");
        }
        for (std::size_t i = 0; i < source.parts.size(); ++i) {
            // No parent, or an empty name, leaves the index at -1, which hangs the part directly
            // on the animation's rectangle.
            if (parentNames[i].empty()) continue;
            const auto found = partIndex_.find(parentNames[i]);
            if (found == partIndex_.end()) {
                return fail("parts[" + std::to_string(i) + "].parent",
                            "no part is named \"" + parentNames[i] + "\"");
            }
            source.parts[i].parent = found->second;
        }
        // Without a loop, a walk up from any part meets fewer parents than there are parts. Taking
        // more steps than that proves a loop: if A and B name each other, the third step exceeds
        // the 2 parts. A part that names itself is caught the same way, and code that later
        // follows parents can count on reaching -1.
        for (std::size_t i = 0; i < source.parts.size(); ++i) {
            std::size_t steps = 0;
            for (int at = source.parts[i].parent; at >= 0; at = source.parts[at].parent) {
                if (++steps > source.parts.size()) {
                    return fail("parts[" + std::to_string(i) + "].parent", "parents form a loop");
                }
            }
        }
        return true;
    }

    bool readEase(const Json& key, const std::string& where, Ease& out) {
        // Without "ease" the value already in `out` stands, which for a new Key is Linear.
        if (!key.contains("ease")) return true;
        static const std::map<std::string, Ease> kEases = {{"linear", Ease::Linear},
                                                           {"in", Ease::In},
                                                           {"out", Ease::Out},
                                                           {"inOut", Ease::InOut},
                                                           {"step", Ease::Step}};
        const Json& value = key["ease"];
        // A value that is not a string is treated like an unknown name, so both give the same
        // message.
        const auto found = value.is_string() ? kEases.find(value.get<std::string>()) : kEases.end();
        if (found == kEases.end()) return fail(where + ".ease", "needs linear, in, out, inOut or step");
        out = found->second;
        return true;
    }

    bool readKeys(const Json& list, const std::string& where, int frameRate, std::vector<Key>& keys) {
        if (!list.is_array()) return fail(where, "needs a list of keys");
        // The frame of the latest key for each field, for this one part in this one section; every
        // call starts afresh.
        std::map<std::string, int> lastFrame;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object()) return fail(at, "needs an object");
            warnUnknown(entry, at,
                        {"frame", "time", "ease", "position", "rotation", "scale", "colour", "visible"});
            Key key;
            if (!readFrame(entry, "frame", "time", at, frameRate, key.frame) ||
                !readEase(entry, at, key.ease)) {
                return false;
            }
            // The pose is only a scratch copy. Its untouched fields hold defaults that nobody
            // wrote, so just the fields present in the entry are copied into the key; the others
            // stay empty and leave their tracks alone.
            Pose pose;
            if (!readPose(entry, at, pose)) return false;
            if (entry.contains("position")) key.position = pose.position;
            if (entry.contains("rotation")) key.rotation = pose.rotation;
            if (entry.contains("scale")) key.scale = pose.scale;
            if (entry.contains("colour")) key.colour = pose.colour;
            if (entry.contains("visible")) key.visible = pose.visible;
            // Each field has its own track: the keys of one field must follow each other in time.
            for (const char* field : {"position", "rotation", "scale", "colour", "visible"}) {
                if (!entry.contains(field)) continue;
                const auto last = lastFrame.find(field);
                // Equal frames are refused as well as falling ones. Since the check is per field,
                // a rotation key at frame 5 may follow a position key at frame 10, so the list as
                // a whole need not ascend.
                if (last != lastFrame.end() && key.frame <= last->second) {
                    return fail(at, std::string("the keys of \"") + field +
                                        "\" must stand in increasing frame order");
                }
                lastFrame[field] = key.frame;
            }
            keys.push_back(key);
        }
        return true;
    }

    bool readSections(const Json& root, PuppetSource& source) {
        if (!root.contains("sections") || !root["sections"].is_array() || root["sections"].empty()) {
            return fail("sections", "needs a list of sections");
        }
        const Json& list = root["sections"];
        std::set<std::string> names;
        long long totalFrames = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "sections[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                entry["name"].get<std::string>().empty()) {
                return fail(where, "needs a \"name\"");
            }
            warnUnknown(entry, where, {"name", "end", "duration", "keys"});
            Section section;
            section.name = entry["name"].get<std::string>();
            if (!names.insert(section.name).second)
                return fail(where, "\"" + section.name + "\" is listed twice");
            // Either field ends up as the number of the last frame, not as a count: a duration of
            // 2 s at 30 frames a second gives 60, and the section holds the 61 frames 0 to 60.
            if (!readFrame(entry, "end", "duration", where, source.frameRate, section.lastFrame))
                return false;
            // One list per part, at the same index as in source.parts. Parts without keys keep an
            // empty list, so partKeys can be indexed by any part number.
            section.partKeys.resize(source.parts.size());
            if (entry.contains("keys")) {
                const Json& keys = entry["keys"];
                if (!keys.is_object()) return fail(where + ".keys", "needs an object of part name -> keys");
                for (const auto& [partName, partKeys] : keys.items()) {
                    const auto part = partIndex_.find(partName);
                    if (part == partIndex_.end()) {
                        return fail(where + ".keys", "no part is named \"" + partName + "\"");
                    }
                    // A reference into the section, so readKeys fills the list in place.
                    std::vector<Key>& target = section.partKeys[part->second];
                    if (!readKeys(partKeys, where + ".keys." + partName, source.frameRate, target))
                        return false;
                    // All keys are looked at, not just the last, because keys of different fields
                    // may stand out of frame order.
                    for (const Key& key : target) {
                        if (key.frame > section.lastFrame) {
                            return fail(where + ".keys." + partName, "a key lies after the section's end");
                        }
                    }
                }
            }
            // The + 1 counts frame 0. The limit is for all sections together, so a lone section
            // that ends at frame kMaxFrames passes readFrame but is refused here, being one frame
            // too long.
            totalFrames += section.lastFrame + 1;
            if (totalFrames > kMaxFrames) {
                return fail(where, "the sections hold more than " + std::to_string(kMaxFrames) + " frames");
            }
            source.sections.push_back(std::move(section));
        }
        return true;
    }

    std::filesystem::path folder_;
    std::string origin_;
    // Name to index in source.pictures and source.parts. An entry is made in step with each push,
    // and nothing is removed or reordered afterwards, so the numbers stay valid in the result.
    std::map<std::string, int> pictureIndex_;
    std::map<std::string, int> partIndex_;
};

// A file that cannot be parsed, a root other than svg and a size that cannot be used all give
// nullopt; readSize does the logging.
std::optional<std::pair<int, int>> readSvgSize(const std::filesystem::path& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    const pugi::xml_node svg = document.child("svg");
    auto dimension = [&](const char* name) -> int {
        const char* text = svg.attribute(name).as_string();
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        const std::string unit = end;
        // "240" and "240px" are accepted. "100%", "12mm" and "240.5" leave some other text after
        // the digits and give 0, as does a missing attribute, and 0 is refused below.
        return end != text && value < 100000 && (unit.empty() || unit == "px") ? static_cast<int>(value) : 0;
    };
    const int width = dimension("width"), height = dimension("height");
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
}

// Reads only the first 24 bytes, which reach to the end of the height; the image data is not
// decoded or checked. A missing file or a shorter one fails at the read.
std::optional<std::pair<int, int>> readPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) || !std::equal(header + 12, header + 16, "IHDR")) {
        return std::nullopt;
    }
    // Joins four bytes with the highest first: 0, 0, 1, 4 gives 256 + 4 = 260. A value with its
    // top bit set turns negative and is refused below.
    auto big = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                header[at + 3]);
    };
    const int width = big(16), height = big(20);
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
}

}  // namespace

std::optional<std::pair<int, int>> readPictureSize(const std::filesystem::path& path) {
    // The extension alone decides, in lower case; everything else is read as a PNG and must carry
    // its signature.
    return path.extension() == ".svg" ? readSvgSize(path) : readPngSize(path);
}

std::optional<PuppetSource> parsePuppetSource(const std::string& jsonText,
                                              const std::filesystem::path& folder,
                                              const std::string& origin) {
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception, so the failure can be logged with `origin`.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        engine::logError("%s: not valid JSON", origin.c_str());
        return std::nullopt;
    }
    return SourceReader(folder, origin).read(root);
}

std::optional<PuppetSource> loadPuppetSource(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::logError("cannot read puppet source %s", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The source's own folder becomes the base for picture names, so they do not depend on the
    // directory the tool is started from.
    return parsePuppetSource(text.str(), path.parent_path(), path.string());
}

}  // namespace puppet

/*
 * Turns JSON text into a tree of nodes in three stages: a nesting check on the raw text, the
 * parse, and a recursive build from the root object down. In the build, a node is first created by
 * its type, then given the common members, then its children. Helpers signal a problem through an
 * empty result and one shared failure flag, which is cleared after each child so that a bad child
 * costs only its own subtree. A separate search finds nodes by tag in a finished tree.
 */
#include "engine/scene/SceneReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Coordinates, sizes and angles beyond this are mistakes in the file.
constexpr double kLargestNumber = 1e7;

// The deepest nesting of arrays and objects, strings skipped; the parser recurses on nesting, so
// hostile files are stopped before it sees them.
int nestingDepth(std::string_view text) {
    // Brackets are only counted, not matched, since the parser does the real checking. The text
    // [{"a": "[["}] gives 2, as the brackets inside the string don't count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the string.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The count is raised before the comparison, so a single open bracket already makes a
            // depth of 1.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Turns one node object into a node; a problem is reported once, at the member it is found at.
class NodeBuilder {
public:
    explicit NodeBuilder(const std::string& origin) : origin_(origin) {}

    Node* build(const Json& object, const std::string& where) {
        if (!object.is_object()) return skip(where, "expected a node object");
        // A "type" that is not a string sets failed_, so the "?" stands in only until the next
        // line returns.
        const std::string type = object.contains("type") ? text(object, "type", where).value_or("?") : "node";
        if (failed_) return skip();
        Node* node = create(type, object, where);
        // The bare skip() passes the failure on without a second warning.
        if (!node) return skip();
        applyCommon(*node, object, where);
        // applyCommon returns nothing, so failed_ is the only sign that a member was bad. Checking
        // it here drops the node before any work goes into its children.
        if (failed_) return skip();
        if (const Json* children = member(object, "children")) {
            if (!children->is_array()) return skip(where + ".children", "expected an array");
            for (std::size_t i = 0; i < children->size(); ++i) {
                // The place grows with each level, for example root.children[2].children[0], so a
                // warning points at the exact object.
                if (Node* child = build((*children)[i], where + ".children[" + std::to_string(i) + "]")) {
                    // The child's own applyCommon has already set its z-order from "z"; it is
                    // handed on here so that the child is added at that order.
                    node->addChild(child, child->localZOrder());
                }
                failed_ = false;  // a bad child leaves its siblings and its parent alone
            }
        }
        return node;
    }

private:
    // Logs when given a place, and always marks the node as failed.
    Node* skip(const std::string& where = {}, const std::string& reason = {}) {
        // Only the first problem of a node is logged. Once failed_ is set, later calls stay silent
        // even when they give a place, which is why the flag is raised after this test.
        if (!where.empty() && !failed_) {
            logWarning("scene file %s: %s: %s; node skipped", origin_.c_str(), where.c_str(), reason.c_str());
        }
        failed_ = true;
        return nullptr;
    }

    static const Json* member(const Json& object, const char* key) {
        // A member whose value is JSON null still counts as present, so "tag": null is reported as
        // a wrong kind rather than taken as left out. The pointer leads into the parsed document
        // and is good only while that lives unchanged.
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    std::optional<double> number(const Json& value, const std::string& where) {
        // skip returns a null Node*, which does not fit this return type; the comma drops it and
        // returns an empty optional instead.
        if (!value.is_number()) return skip(where, "expected a number"), std::nullopt;
        const double number = value.get<double>();
        // The finiteness test is needed besides the limit, because a NaN compares false with
        // everything and would pass the second test.
        if (!std::isfinite(number) || std::abs(number) > kLargestNumber) {
            return skip(where, "number out of range"), std::nullopt;
        }
        return number;
    }

    std::optional<long> integer(const Json& value, const std::string& where, long low, long high) {
        // A number written with a fraction or exponent, even 5.0, is held as floating point and is
        // refused here.
        if (!value.is_number_integer()) return skip(where, "expected an integer"), std::nullopt;
        // Large unsigned values are compared unsigned, since 18446744073709551615 read as signed
        // would become -1 and pass as a tag. This branch does not test low, so low must be zero or
        // below, as it is in each call here.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                              : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
        if (!fits) {
            return skip(where,
                        "expected an integer from " + std::to_string(low) + " to " + std::to_string(high)),
                   std::nullopt;
        }
        return static_cast<long>(value.get<std::int64_t>());
    }

    std::optional<std::string> text(const Json& object, const char* key, const std::string& where) {
        // at() throws when the key is missing, and the build runs outside the try block in read,
        // so callers must first make sure that the member exists.
        const Json& value = object.at(key);
        if (!value.is_string()) return skip(where + "." + key, "expected a string"), std::nullopt;
        return value.get<std::string>();
    }

    // [x, y] numbers.
    std::optional<Vec2> pair(const Json& value, const std::string& where) {
        if (!value.is_array() || value.size() != 2) return skip(where, "expected [x, y]"), std::nullopt;
        std::optional<double> x = number(value[0], where + "[0]");
        // y is read only after x succeeded, so testing y alone covers both.
        std::optional<double> y = x ? number(value[1], where + "[1]") : std::nullopt;
        if (!y) return std::nullopt;
        return Vec2(static_cast<float>(*x), static_cast<float>(*y));
    }

    Node* create(const std::string& type, const Json& object, const std::string& where) {
        // Names are matched exactly, including case. Settings made here are defaults that
        // applyCommon may replace afterwards, such as the white of a colour layer.
        if (type == "node") return Node::create();
        if (type == "sprite") return createSprite(object, where);
        if (type == "scale9") return createScale9(object, where);
        if (type == "layer") return Layer::create();
        if (type == "colorLayer") return LayerColor::create(Color4B(255, 255, 255, 255));
        if (type == "label") return createLabel(object, where);
        if (type == "particle") return createParticle(object, where);
        return skip(where + ".type", "unknown node type \"" + type + "\"");
    }

    // The picture of a sprite or a nine-patch: "file" or "frame", exactly one.
    struct Picture {
        std::string name;
        bool isFrame = false;
    };

    std::optional<Picture> picture(const Json& object, const std::string& where) {
        const bool file = member(object, "file"), frame = member(object, "frame");
        // Equal flags mean that both members are there or neither is, so one test refuses both
        // cases.
        if (file == frame) return skip(where, "expected either \"file\" or \"frame\""), std::nullopt;
        std::optional<std::string> name = text(object, file ? "file" : "frame", where);
        if (!name) return std::nullopt;
        return Picture{*name, frame};
    }

    Node* createSprite(const Json& object, const std::string& where) {
        std::optional<Picture> shown = picture(object, where);
        if (!shown) return skip();
        Sprite* sprite =
            shown->isFrame ? Sprite::createWithSpriteFrameName(shown->name) : Sprite::create(shown->name);
        return sprite ? sprite : skip(where, "cannot make the sprite");
    }

    Node* createScale9(const Json& object, const std::string& where) {
        std::optional<Picture> shown = picture(object, where);
        if (!shown) return skip();
        // Without "insets" this stays empty, which Scale9Sprite takes as the middle third.
        Rect insets;
        if (const Json* value = member(object, "insets")) {
            if (!value->is_array() || value->size() != 4)
                return skip(where + ".insets", "expected [x, y, width, height]");
            float numbers[4] = {};
            for (std::size_t i = 0; i < 4; ++i) {
                // The local variable hides the method of the same name, hence the this->.
                std::optional<double> number =
                    this->number((*value)[i], where + ".insets[" + std::to_string(i) + "]");
                if (!number) return skip();
                numbers[i] = static_cast<float>(*number);
            }
            insets = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
        }
        Scale9Sprite* patch = shown->isFrame ? Scale9Sprite::createWithSpriteFrameName(shown->name, insets)
                                             : Scale9Sprite::create(shown->name, insets);
        return patch ? patch : skip(where, "cannot make the nine-patch");
    }

    Node* createLabel(const Json& object, const std::string& where) {
        if (!member(object, "font")) return skip(where, "a label needs a \"font\"");
        std::optional<std::string> font = text(object, "font", where);
        // A missing "text" gives an empty string, while one of the wrong kind gives an empty
        // optional and fails the label below.
        std::optional<std::string> content = member(object, "text") ? text(object, "text", where) : "";
        std::optional<double> width = 0.0;
        if (const Json* value = member(object, "width")) width = number(*value, where + ".width");
        TextAlignment alignment = TextAlignment::Left;
        if (member(object, "alignment")) {
            std::optional<std::string> name = text(object, "alignment", where);
            if (name == "center") {
                alignment = TextAlignment::Center;
            } else if (name == "right") {
                // An empty optional equals no string, so a wrong kind of "alignment" passes
                // through all the branches without a second message and is caught by failed_
                // below.
                alignment = TextAlignment::Right;
            } else if (name && name != "left") {
                return skip(where + ".alignment", "expected \"left\", \"center\" or \"right\"");
            }
        }
        // Font, text, width and alignment are all read before this point, and any failure among
        // them ends here, ahead of the dereferences that follow.
        if (failed_ || !font || !content || !width) return skip();
        if (*width < 0) return skip(where + ".width", "must not be negative");
        Label* label = Label::create(*content, *font, static_cast<float>(*width), alignment);
        return label ? label : skip(where, "cannot make the label");
    }

    Node* createParticle(const Json& object, const std::string& where) {
        if (!member(object, "file")) return skip(where, "a particle system needs a \"file\"");
        std::optional<std::string> file = text(object, "file", where);
        if (!file) return skip();
        ParticleSystem* system = ParticleSystem::create(*file);
        return system ? system : skip(where, "cannot make the particle system");
    }

    // A bad member does not stop the ones after it from being applied. That does no harm to the
    // tree, because build discards the node once failed_ is set.
    void applyCommon(Node& node, const Json& object, const std::string& where) {
        if (const Json* value = member(object, "tag")) {
            // The limits are those of int, so the narrowing cast below cannot change the value.
            if (auto tag = integer(*value, where + ".tag", std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max())) {
                node.setTag(static_cast<int>(*tag));
            }
        }
        if (member(object, "name")) {
            if (auto name = text(object, "name", where)) node.setName(*name);
        }
        if (const Json* value = member(object, "size")) {
            auto size = pair(*value, where + ".size");
            // pair accepts negative numbers because positions and anchors may have them, so a size
            // needs its own check.
            if (size && (size->x < 0 || size->y < 0)) skip(where + ".size", "must not be negative");
            if (size && !failed_) node.setContentSize({size->x, size->y});
        }
        if (const Json* value = member(object, "position")) {
            if (auto position = pair(*value, where + ".position")) node.setPosition(*position);
        }
        if (const Json* value = member(object, "anchor")) {
            if (auto anchor = pair(*value, where + ".anchor")) node.setAnchorPoint(*anchor);
        }
        if (const Json* value = member(object, "z")) {
            if (auto z = integer(*value, where + ".z", -1000000, 1000000))
                node.setLocalZOrder(static_cast<int>(*z));
        }
        if (const Json* value = member(object, "rotation")) {
            if (auto degrees = number(*value, where + ".rotation"))
                node.setRotation(static_cast<float>(*degrees));
        }
        if (const Json* value = member(object, "scaleX")) {
            if (auto scale = number(*value, where + ".scaleX")) node.setScaleX(static_cast<float>(*scale));
        }
        if (const Json* value = member(object, "scaleY")) {
            if (auto scale = number(*value, where + ".scaleY")) node.setScaleY(static_cast<float>(*scale));
        }
        if (const Json* value = member(object, "visible")) {
            // get<bool>() throws on any other kind of value, so the kind is tested first.
            if (!value->is_boolean()) {
                skip(where + ".visible", "expected true or false");
            } else {
                node.setVisible(value->get<bool>());
            }
        }
        if (const Json* value = member(object, "opacity")) {
            if (auto opacity = integer(*value, where + ".opacity", 0, 255)) {
                node.setOpacity(static_cast<std::uint8_t>(*opacity));
            }
        }
        if (const Json* value = member(object, "color")) {
            if (!value->is_array() || value->size() != 3) {
                skip(where + ".color", "expected [red, green, blue]");
                return;
            }
            std::uint8_t channels[3] = {};
            // The loop stops at the first bad channel. The remaining channels are then zero, but
            // that colour is never shown, as build drops the node.
            for (std::size_t i = 0; i < 3 && !failed_; ++i) {
                if (auto channel =
                        integer((*value)[i], where + ".color[" + std::to_string(i) + "]", 0, 255)) {
                    channels[i] = static_cast<std::uint8_t>(*channel);
                }
            }
            node.setColor({channels[0], channels[1], channels[2]});
        }
    }

    // Held by reference, so the string must outlive the builder; read meets this by using the
    // builder as a temporary within one statement.
    const std::string& origin_;
    bool failed_ = false;
};

}  // namespace

Node* SceneReader::read(std::string_view json, const std::string& origin) {
    // Each level of nodes costs two levels of nesting, its object and the "children" array around
    // it. The limit of 64 therefore allows 32 levels of nodes, and also bounds the recursion in
    // build.
    if (nestingDepth(json) > kMaxDepth) {
        logWarning("scene file %s: nested deeper than %d levels", origin.c_str(), kMaxDepth);
        return nullptr;
    }
    Json document;
    // Only the parse is expected to throw; the builder tests kinds and presence before it reads a
    // value.
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        logWarning("scene file %s: not JSON: %s", origin.c_str(), error.what());
        return nullptr;
    }
    return NodeBuilder(origin).build(document, "root");
}

Node* SceneReader::readFile(const std::string& path) {
    std::optional<std::string> text = FileUtils::shared().readFile(path);
    if (!text) {
        logWarning("scene file %s: cannot read the file", path.c_str());
        return nullptr;
    }
    return read(*text, path);
}

Node* SceneReader::nodeByTag(Node* root, int tag) {
    // Returning root covers both cases: null for an empty tree, or the node itself on a match. A
    // parent is tested before its children, so it wins when they share a tag.
    if (!root || root->tag() == tag) return root;
    for (Node* child : root->children()) {
        if (Node* found = nodeByTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace engine

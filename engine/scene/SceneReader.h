#pragma once

#include <string>
#include <string_view>

namespace engine {

class Node;

// Builds node trees from scene files. A scene file is UTF-8 JSON holding one object, the root
// node; every node object may have these members (all optional):
//
//   "type"       "node" (the default), "sprite", "layer", "colorLayer", "label", "scale9" or
//                "particle"
//   "tag"        integer (default -1, no tag)
//   "name"       string
//   "position"   [x, y] in points, in the parent's space
//   "anchor"     [x, y] as fractions of the content size
//   "z"          integer, the z-order among its siblings
//   "rotation"   degrees, clockwise
//   "scaleX", "scaleY"   numbers
//   "visible"    true or false
//   "opacity"    0 to 255
//   "color"      [red, green, blue], each 0 to 255
//   "size"       [width, height] in points, the content size
//   "children"   array of node objects, drawn in z-order (ties in the order listed)
//
// and, by type:
//
//   layer        covers the design area unless "size" says otherwise
//   colorLayer   a layer filled with its "color" and "opacity" (default white, opaque)
//   sprite       "file" path of a picture, or "frame" name of a sprite frame (one of the two)
//   label        "font" (required) path of a .fnt file, "text" string, "width" in points (0: no
//                wrapping), "alignment" "left", "center" or "right"
//   scale9       "file" or "frame" as a sprite, "insets" [x, y, width, height] the centre
//                rectangle in picture points from its top-left corner (default: the middle
//                third); "size" then gives the stretched size
//   particle     "file" (required) path of a particle property list
//
// The type's own settings apply first, then the common ones (so "anchor" overrides a label's centre
// anchor). Paths are package paths. Members not listed here are ignored.
//
// Scene files are outside data: a file that is not JSON, or nests deeper than kMaxDepth, gives
// nothing; a node with a member of the wrong kind or out of range, of an unknown type, or whose
// picture, font or list cannot be read is left out with its subtree, with one warning naming the
// file and the node's place ("root.children[2].tag: expected an integer").
class SceneReader {
public:
    static constexpr int kMaxDepth = 64;  // JSON nesting, arrays and objects alike

    // The autoreleased root, or null when the file or its root node cannot be read.
    static Node* readFile(const std::string& path);
    // The same for JSON text; `origin` names it in warnings.
    static Node* read(std::string_view json, const std::string& origin);

    // The first node with `tag`, depth-first in child order from `root` itself; null when none.
    static Node* nodeByTag(Node* root, int tag);
};

}  // namespace engine

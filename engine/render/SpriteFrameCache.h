#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Sprite frames by name, most of them from sprite sheets.
//
// A sheet is a PNG and a property list beside it (our content tools write both):
//
//   <dict>
//     <key>texture</key> <string>pictures.png</string>   the PNG, relative to the list's folder
//     <key>frames</key>
//     <dict>
//       <key>Blink0001.png</key>                           the frame's name
//       <dict>
//         <key>x</key><integer>0</integer>                 its rectangle in the PNG, in pixels,
//         <key>y</key><integer>0</integer>                 y down from the top row
//         <key>w</key><integer>64</integer>
//         <key>h</key><integer>64</integer>
//         <!-- optional, for a picture whose transparent border was cut off: -->
//         <key>originalWidth</key><integer>80</integer>    the picture's size before the cut
//         <key>originalHeight</key><integer>70</integer>
//         <key>trimX</key><integer>8</integer>             where the kept rectangle's top-left
//         <key>trimY</key><integer>2</integer>             corner was in it, y down
//         <key>opaque</key><true/>                         optional: every pixel has full alpha
//         <key>opaqueAreas</key>                           optional: rectangles of the kept one
//         <array>                                          (from its top-left corner, y down)
//           <dict><key>x</key><integer>4</integer>...      whose pixels all have full alpha,
//             <key>y</key>, <key>w</key>, <key>h</key>     x, y, w and h in pixels
//           </dict>
//         </array>
//         <key>clearAreas</key>                            optional: the same, of rectangles whose
//         <array>...</array>                               pixels all have no alpha
//       </dict>
//     </dict>
//   </dict>
//
// The package build packs most pictures into sheets and lists in "sheets/index.plist" (a dictionary
// of package path to sheet list) which sheet holds each picture; frameForPicture finds them there.
//
// Pictures lie on the sheet upright (our tools never turn them to pack tighter). A frame whose
// numbers are missing, negative, outside the PNG or outside its original size, or whose opaque
// or clear areas reach past its rectangle, is
// skipped with a warning; the other frames still load.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds the frames of a sheet (path as FileUtils takes it). A frame of a name already known
    // replaces it. False, with a warning, when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // The same with the sheet's texture given, instead of the one the list names.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when there is no such frame (quietly: callers probe for frames).
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // The package picture at `path` ("hud/PictFun.png", or its full path): its frame in the sheet
    // that packs it, the sheet added on first use, or else the whole picture from the texture
    // cache. Null, with a warning, when neither has it.
    SpriteFrame* frameForPicture(const std::string& path);

    void removeSpriteFrameByName(const std::string& name);
    // The frames that the sheet added (those not replaced since by another sheet).
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    // Lets the texture cache keep to its budget: the frames nothing shows stay with their
    // sheet while the texture cache keeps the sheet's texture, and go with it.
    void trimTexturesToBudget();
    void removeAllSpriteFrames();
    std::size_t count() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;

    struct Entry {
        Retained<SpriteFrame> frame;
        std::string sheet;  // full path of the list it came from, "" when added by hand
    };
    std::unordered_map<std::string, Entry> frames_;
    // Package path of a picture -> its sheet list, as the index of the package root it was read from.
    std::unordered_map<std::string, std::string> sheetOfPicture_;
    std::string indexRoot_;
    bool indexRead_ = false;
};

}  // namespace engine

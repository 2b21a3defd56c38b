#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace logic::shop {

// Item types: the rooms, the wardrobe, the interior shop and the eggs game name catalogues by them.
inline constexpr const char* WEARABLE_BOOTS = "WEARABLE_BOOTS";
inline constexpr const char* WEARABLE_HAT = "WEARABLE_HAT";
inline constexpr const char* WEARABLE_SCARF = "WEARABLE_SCARF";
inline constexpr const char* WEARABLE_GLOVES = "WEARABLE_GLOVES";
inline constexpr const char* WEARABLE_BODY = "WEARABLE_BODY";
inline constexpr const char* WEARABLE_EYES = "WEARABLE_EYES";
inline constexpr const char* WEARABLE_EYEGLASSES = "WEARABLE_EYEGLASSES";

inline constexpr const char* INTERIOR_LR_GAME = "INTERIOR_LR_GAME";
inline constexpr const char* INTERIOR_LR_FLOOR = "INTERIOR_LR_FLOOR";
inline constexpr const char* INTERIOR_LR_PAINTING = "INTERIOR_LR_PAINTING";
inline constexpr const char* INTERIOR_LR_COUCH = "INTERIOR_LR_COUCH";
inline constexpr const char* INTERIOR_LR_WALL = "INTERIOR_LR_WALL";
inline constexpr const char* INTERIOR_KN_FLOWER = "INTERIOR_KN_FLOWER";
inline constexpr const char* INTERIOR_KN_FRIDGE = "INTERIOR_KN_FRIDGE";
inline constexpr const char* INTERIOR_KN_BACKGROUND = "INTERIOR_KN_BACKGROUND";
inline constexpr const char* INTERIOR_BR_BED = "INTERIOR_BR_BED";
inline constexpr const char* INTERIOR_BR_BLANKET = "INTERIOR_BR_BLANKET";
inline constexpr const char* INTERIOR_BR_CLOSET = "INTERIOR_BR_CLOSET";
inline constexpr const char* INTERIOR_BR_LAMP = "INTERIOR_BR_LAMP";
inline constexpr const char* INTERIOR_BR_BACKGROUND = "INTERIOR_BR_BACKGROUND";
inline constexpr const char* INTERIOR_BA_AID = "INTERIOR_BA_AID";
inline constexpr const char* INTERIOR_BA_SHOWER = "INTERIOR_BA_SHOWER";
inline constexpr const char* INTERIOR_BA_SOAP = "INTERIOR_BA_SOAP";
inline constexpr const char* INTERIOR_BA_TOILET = "INTERIOR_BA_TOILET";
inline constexpr const char* INTERIOR_BA_WALL = "INTERIOR_BA_WALL";

// Packaged catalogues live under this folder of the package; stored copies in the writable folder.
inline constexpr const char* PACKAGED_CATALOGUE_FOLDER = "shop/plist/";

// Where the stored copy of a catalogue lives: the writable folder joined with its stored name.
std::string storedCataloguePath(const std::string& storedName);

struct WearableCatalogueFile {
    const char* type;
    // Both the packaged name (under PACKAGED_CATALOGUE_FOLDER) and the stored name.
    const char* fileName;
};

struct InteriorCatalogueFile {
    const char* type;
    const char* packagedPath;  // under PACKAGED_CATALOGUE_FOLDER
    const char* storedName;
};

// In the order in which they are read and saved.
inline constexpr std::array<WearableCatalogueFile, 7> WEARABLE_CATALOGUE_FILES{{
    {WEARABLE_BOOTS, "WearableBoots.plist"},
    {WEARABLE_HAT, "WearableHat.plist"},
    {WEARABLE_SCARF, "WearableScarf.plist"},
    {WEARABLE_GLOVES, "WearableGloves.plist"},
    {WEARABLE_BODY, "WearableBody.plist"},
    {WEARABLE_EYES, "WearableEyes.plist"},
    {WEARABLE_EYEGLASSES, "WearableGlasses.plist"},
}};

// The closet's stored name really has a blank in its extension: saved games already carry it.
inline constexpr std::array<InteriorCatalogueFile, 18> INTERIOR_CATALOGUE_FILES{{
    {INTERIOR_LR_GAME, "interior/living_room/InteriorLivingRoomGames.plist", "InteriorLivingRoomGames.plist"},
    {INTERIOR_LR_FLOOR, "interior/living_room/InteriorLivingRoomFloor.plist",
     "InteriorLivingRoomFloor.plist"},
    {INTERIOR_LR_PAINTING, "interior/living_room/InteriorLivingRoomPaint.plist",
     "InteriorLivingRoomPaint.plist"},
    {INTERIOR_LR_COUCH, "interior/living_room/InteriorLivingRoomChair.plist",
     "InteriorLivingRoomChair.plist"},
    {INTERIOR_LR_WALL, "interior/living_room/InteriorLivingRoomWall.plist", "InteriorLivingRoomWall.plist"},
    {INTERIOR_KN_FLOWER, "interior/kitchen/InteriorKitchenFlower.plist", "InteriorKitchenFlower.plist"},
    {INTERIOR_KN_FRIDGE, "interior/kitchen/InteriorKitchenFrige.plist", "InteriorKitchenFrige.plist"},
    {INTERIOR_KN_BACKGROUND, "interior/kitchen/InteriorKitchenWall.plist", "InteriorKitchenWall.plist"},
    {INTERIOR_BR_BED, "interior/bedroom/InteriorBedroomBed.plist", "InteriorBedroomBed.plist"},
    {INTERIOR_BR_BLANKET, "interior/bedroom/InteriorBedroomBlanket.plist", "InteriorBedroomBlanket.plist"},
    {INTERIOR_BR_CLOSET, "interior/bedroom/InteriorBedroomCloset.plist", "InteriorBedroomCloset.pl ist"},
    {INTERIOR_BR_LAMP, "interior/bedroom/InteriorBedroomLamp.plist", "InteriorBedroomLamp.plist"},
    {INTERIOR_BR_BACKGROUND, "interior/bedroom/InteriorBedroomWall.plist", "InteriorBedroomWall.plist"},
    {INTERIOR_BA_AID, "interior/bathroom/InteriorBathroomAid.plist", "InteriorBathroomAid.plist"},
    {INTERIOR_BA_SHOWER, "interior/bathroom/InteriorBathroomShower.plist", "InteriorBathroomShower.plist"},
    {INTERIOR_BA_SOAP, "interior/bathroom/InteriorBathroomSoap.plist", "InteriorBathroomSoap.plist"},
    {INTERIOR_BA_TOILET, "interior/bathroom/InteriorBathroomToilet.plist", "InteriorBathroomToilet.plist"},
    {INTERIOR_BA_WALL, "interior/bathroom/InteriorBathroomWall.plist", "InteriorBathroomWall.plist"},
}};

// The stored name of a type's catalogue; null for a type of neither table.
const char* storedCatalogueName(std::string_view type);
// One of the 25 stored names.
bool isCatalogueFileName(std::string_view name);

// Keys of a catalogue file: its root, item records, pattern records and colour entries.
inline constexpr const char* KEY_VERSION = "Version";
inline constexpr const char* KEY_ITEM_DICTIONARY = "ItemDictionary";
inline constexpr const char* KEY_NAME = "Name";
// The name shown in Russian; a record without it shows "Name" in every language.
inline constexpr const char* KEY_RUSSIAN_NAME = "RussianName";
inline constexpr const char* KEY_PRICE = "Price";
inline constexpr const char* KEY_IS_LOCKED = "IsLocked";
inline constexpr const char* KEY_IS_ENABLED = "IsEnabled";
inline constexpr const char* KEY_IS_NEW_ITEM = "IsNewItem";
inline constexpr const char* KEY_IS_LOCKED_BY_LEVEL = "IsLockedByLevel";
inline constexpr const char* KEY_LOCKED_BY_LEVEL = "LockedByLevel";
inline constexpr const char* KEY_IS_DEFAULT = "IsDefault";
inline constexpr const char* KEY_PATTERNS = "Patterns";
inline constexpr const char* KEY_PATTERN_PICTURE_PATH = "PatternPicturePath";
inline constexpr const char* KEY_PUPPET_SPRITE_NAME = "PuppetSpriteName";
inline constexpr const char* KEY_TAG_TO_REPLACE = "TagToReplace";
inline constexpr const char* KEY_BASE_COLOR_DICTIONARY = "BaseColorDictionary";
inline constexpr const char* KEY_PATTERN_COLOR_DICTIONARY = "PatternColorDictionary";
inline constexpr const char* KEY_COLOR_ARRAY = "ColorArray";
inline constexpr const char* KEY_COLOR_HEXADECIMAL = "ColorHexadecimal";
inline constexpr const char* KEY_COLORS = "Colors";  // first file format only

inline constexpr const char* FLAG_TRUE = "true";
inline constexpr const char* FLAG_FALSE = "false";

// Flags are the texts "true" and "false"; anything but "true" (also a missing key) is not set.
bool isFlagSet(const engine::Dictionary* record, std::string_view key);
void setFlag(engine::Dictionary* record, std::string_view key, bool set);
// The key holds a scalar whose text is not "true": the packaged side of a merge says so explicitly.
bool holdsOtherThanTrue(const engine::Dictionary* record, std::string_view key);

}  // namespace logic::shop

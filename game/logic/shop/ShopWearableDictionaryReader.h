#pragma once

#include <string>
#include <vector>

#include "game/logic/shop/ShopDictionaryReader.h"

namespace engine {
class Array;
}

namespace logic::shop {

// Clothes catalogues. Besides the common merge, an item both copies list takes the packaged
// pictures and colours (keeping the colours the player owns), and a stored copy of the first file
// format (one item per colour variant, version 1 up to below 2) is converted into the second.
class ShopWearableDictionaryReader : public ShopDictionaryReader {
public:
    // Colour entries carried over from a first-format file are named after this, with a running number.
    static constexpr const char* FIRST_VERSION_COLOR_KEY_FORMAT = "FirstVersionItemColorNo_%d";

    using ShopDictionaryReader::ShopDictionaryReader;

    // Merges the packaged colour dictionary under `key` ("BaseColorDictionary" or
    // "PatternColorDictionary") into the stored item.
    void updateColorDictionary(const engine::Dictionary* packagedColors, engine::Dictionary* storedItem,
                               const char* key);
    // Writes the stored first-format ownership into the packaged second-format copy.
    void updateFromFirstToSecondVersion(const engine::Dictionary* stored, engine::Dictionary* packaged);
    // The distinct "ColorHexadecimal" texts of a first-format "Colors" array, in first-seen order.
    std::vector<std::string> getNoRepeatColorVector(const engine::Array* colors);
    void insertColorsInSecondVersionItem(const std::vector<std::string>& colors,
                                         const engine::Dictionary* storedItem,
                                         engine::Dictionary* packagedItem, int& counter);
    void insertColorIntoColorDictionary(const std::string& color, engine::Dictionary* colorDictionary,
                                        const engine::Dictionary* storedItem, int counter);

protected:
    engine::Dictionary* convertedCatalogue(engine::Dictionary* stored, engine::Dictionary* packaged,
                                           double storedVersion, double packagedVersion) override;
    void mergeExistingItem(engine::Dictionary* storedItem, const engine::Dictionary* packagedItem) override;
};

}  // namespace logic::shop

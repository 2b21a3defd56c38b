#pragma once

#include "game/logic/shop/ShopDictionaryReader.h"

namespace logic::shop {

// Furniture catalogues: an item both copies list keeps its stored pictures; only its name, price,
// ownership and level lock follow the packaged copy.
class ShopInteriorDictionaryReader : public ShopDictionaryReader {
public:
    using ShopDictionaryReader::ShopDictionaryReader;
};

}  // namespace logic::shop

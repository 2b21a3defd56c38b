#pragma once

#include <cstdint>
#include <string>

// One food, drink or potion of the goods catalogue, as a shop row or a room carousel shows it.
struct VisibleElements {
    std::int32_t category = 0;
    std::string funDescription;
    std::string satietyDescription;
    std::string healthDescription;
    std::string energyDescription;
    std::string experienceDescription;
    // Full path of the picture.
    std::string picturePath;
    std::uint8_t fun = 0;
    std::int32_t satiety = 0;
    std::uint8_t health = 0;
    std::uint8_t energy = 0;
    std::int32_t experience = 0;
    std::int32_t price = 0;
    std::int32_t unlockPrice = 0;
    // 0 means the good can always be bought (also once it was unlocked early).
    std::int32_t unlockLevel = 0;
    std::string name;
    // The good's number in the catalogue file, from 1.
    std::int32_t itemNumber = 0;
};

/*
 * Keeps the coin balance and does its sums in 64 bits, so that a result is capped before it is
 * narrowed to int again.
 */
#include "game/logic/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/logic/LevelData.h"

namespace logic {

namespace {

int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Coins* Coins::shared() {
    static Coins instance;
    return &instance;
}

Coins::Coins() : amount_(std::clamp(savedstate::get(savedstate::COIN_AMOUNT), LOWER_BOUND, UPPER_BOUND)) {}

void Coins::increase(int amount) {
    // A balance of 999990 increased by 50 stops at 999999.
    amount_ = saturated(std::min<std::int64_t>(std::int64_t{amount_} + amount, UPPER_BOUND));
}

void Coins::decrease(int amount) {
    // A negative amount (an edited price) never lifts the balance past the cap.
    amount_ = saturated(std::min<std::int64_t>(std::int64_t{amount_} - amount, UPPER_BOUND));
    // The division drops the remainder: 59 coins spent give 5 experience, 9 give none.
    LevelData::shared()->increaseExp(amount / 10);
    if (amount_ < LOWER_BOUND) amount_ = LOWER_BOUND;
}

void Coins::saveData() const { savedstate::set(savedstate::COIN_AMOUNT, amount_); }

}  // namespace logic

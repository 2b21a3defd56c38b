#pragma once

#include "game/app/SavedState.h"

namespace logic {

// The player's wallet. The balance in memory is the truth during a run; saveData() brings the
// store up to date at the save points (going to the background, the back key in a room).
class Coins {
public:
    static constexpr const char* SETTINGS_KEY_COIN_AMOUNT = savedstate::COIN_AMOUNT.name;
    static constexpr int LOWER_BOUND = 0;
    static constexpr int UPPER_BOUND = 999999;

    static Coins* shared();

    // Loads the balance from the store, kept within the bounds whatever the file says.
    Coins();

    int getCoinAmount() const { return amount_; }
    // Replaces the balance as it is, without bounds.
    void set(int amount) { amount_ = amount; }
    // Never beyond UPPER_BOUND.
    void increase(int amount);
    // Spending: a tenth of `amount` becomes experience, and the balance stays within the bounds.
    void decrease(int amount);
    void saveData() const;

private:
    int amount_;
};

}  // namespace logic

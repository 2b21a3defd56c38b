#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/minigames/BloppoGrid.h"
#include "game/minigames/MiniGameEntry.h"

// A menu entry whose preview is a small square board of Bloppos on its button, coloured from the
// previews' palette. Without a button there is no board (`board` stays null).
class BloppoPreviewEntry : public MiniGameEntry {
protected:
    // The board of `side` × `side` cells fills `fill` of the button, its creatures made hidden.
    BloppoPreviewEntry(const std::string& title, engine::Node* owner, int side, float fill);

    // Every creature on its cell at the board's scale, in the colour `colourAt(row, column)` gives,
    // shown; row by row from the bottom.
    void Paint(const std::function<int(int row, int column)>& colourAt);

    const int side;
    std::unique_ptr<BloppoGrid> board;
};

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/minigames/MiniGameEntry.h"

// The menu's games in the menu's order. Each game's own source file registers its entry maker
// (MiniGameRegistration); a title nobody registered is not offered yet.
class MiniGameCatalogue {
public:
    static constexpr std::array<const char*, 8> TITLES = {"Change Color", "Blow Bubble", "Match Color",
                                                          "Fruit Cutter", "Slide Color", "Sudoku",
                                                          "Basketball",   "Minesweeper"};
    // Makes a game's menu entry, with its factory set, for the owner layer.
    using EntryMaker = std::function<MiniGameEntry*(engine::Node* owner)>;

    // False (logged) for a title that is not one of the menu's.
    static bool registerGame(const std::string& title, EntryMaker maker);
    // The registered games' entries, in the menu's order.
    static std::vector<std::unique_ptr<MiniGameEntry>> makeEntries(engine::Node* owner);
};

// Puts a game in the menu for the whole run; a game's .cpp holds one at file scope.
struct MiniGameRegistration {
    MiniGameRegistration(const std::string& title, MiniGameCatalogue::EntryMaker maker) {
        MiniGameCatalogue::registerGame(title, std::move(maker));
    }
};

/*
 * Keeps one entry maker per menu title and builds the menu's entries from them. A title's position
 * picks its slot, so menu order does not depend on registration order.
 */
#include "game/minigames/MiniGameCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Created on first use, so it is ready for whichever registration runs first.
std::array<MiniGameCatalogue::EntryMaker, MiniGameCatalogue::TITLES.size()>& makers() {
    // Filled by file-scope registrations while the library loads.
    static auto* table = new std::array<MiniGameCatalogue::EntryMaker, MiniGameCatalogue::TITLES.size()>();
    return *table;
}

}  // namespace

bool MiniGameCatalogue::registerGame(const std::string& title, EntryMaker maker) {
    const auto found = std::find(TITLES.begin(), TITLES.end(), title);
    if (found == TITLES.end()) {
        engine::logError("\"%s\" is not one of the menu's games", title.c_str());
        return false;
    }
    // Registering a title again replaces its maker.
    makers()[static_cast<std::size_t>(found - TITLES.begin())] = std::move(maker);
    return true;
}

std::vector<std::unique_ptr<MiniGameEntry>> MiniGameCatalogue::makeEntries(engine::Node* owner) {
    std::vector<std::unique_ptr<MiniGameEntry>> entries;
    for (const EntryMaker& maker : makers()) {
        // Empty slots leave no gap, so an entry's index can be lower than its title's.
        if (!maker) continue;
        if (MiniGameEntry* entry = maker(owner)) entries.emplace_back(entry);
    }
    return entries;
}

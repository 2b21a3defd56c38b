#pragma once

#include <string>

#include "game/app/LayerType.h"

namespace engine {
class Layer;
class Node;
class TableView;
}  // namespace engine

namespace shop {

// What the shop screens do alike with the frame of ShopUI once it is built.
namespace frame {

inline constexpr int TOP_BAR_TAG = 50000;
inline constexpr int TABLE_TAG = 50014;

// Points the back and close buttons go down, out of the way of the meters.
inline constexpr float BAR_BUTTONS_DROP = 79;
inline constexpr int BAR_BUTTONS_Z_ORDER = 266;
inline constexpr const char* TITLE_FONT = "fonts/Tutorial.fnt";
// The title's centre under the visible top.
inline constexpr float TITLE_DROP = 20 + 118.5f;
// The wooden counter along the bottom of the shop's background picture.
inline constexpr float BACKGROUND_COUNTER_HEIGHT = 122;

// Takes the frame's top bar and coins button away: the screen shows the meters there instead.
void removeTopBarAndCoinsButton(engine::Node* screen);
// Moves the back and close buttons BAR_BUTTONS_DROP points down, over everything else at `zOrder`.
void dropBarButtons(engine::Node* screen, int zOrder);
// The screen's localised title, centred across the visible width under the top.
void addTitle(engine::Node* screen, const std::string& key);
// Opens `target` from `screen`, whose own type the back stack keeps to come back to. A screen
// that is not built is refused there and the stack stays as it was.
void open(engine::Layer* screen, layer::LayerType own, layer::LayerType target);
// Sets the balance shown by every coins label on the screen.
void showBalance(engine::Node* screen);
// Makes a list that reaches down over the counter end above it: its rows scroll and clip there.
void keepAboveCounter(engine::TableView* table);

}  // namespace frame
}  // namespace shop

#pragma once

#include "game/minigames/MiniGame.h"

// The base of the games played with the phone on its side (the screen's right edge is the player's
// top): the strip's labels, coin, pause button and hint are laid out again along that edge and
// turned to be read that way.
class SidewaysMiniGame : public MiniGame {
public:
    // An upright picture turned this far (clockwise) stands up for the player.
    static constexpr float UPRIGHT = 90;

protected:
    // Call after MiniGame::init.
    void LayOutSideways();
    // The screen point of a place given as fractions of the player's view: `across` from the
    // player's left, `up` from the player's bottom.
    engine::Vec2 PlayerPoint(float across, float up) const;
    // Fits an upright node to a box of the player's view (fractions of the player's width and
    // height) at that place, and turns it.
    void PlaceUpright(VisualObject<engine::Sprite>* node, float across, float up, float width, float height) const;
    void PlaceUpright(VisualObject<engine::Label>* node, float across, float up, float width, float height) const;
};

/*
 * Converts fractions of the player's sideways view into screen points and sizes, then fits and
 * turns each node. LayOutSideways applies this to the strip's nodes and skips those that do not
 * exist.
 */
#include "game/minigames/SidewaysMiniGame.h"

namespace {

template <typename Node>
void placeUpright(Node* node, engine::Vec2 at, float width, float height) {
    if (!node) return;
    node->FitToRectangle(at, width, height, false);
    node->setRotation(SidewaysMiniGame::UPRIGHT);
}

}  // namespace

engine::Vec2 SidewaysMiniGame::PlayerPoint(float across, float up) const {
    // The player's left is the screen's top, hence 1 - across. On a 640 by 960 screen, across 0.25
    // and up 0.5 give the point (320, 720).
    return {up * visibleSize.width, (1 - across) * visibleSize.height};
}

void SidewaysMiniGame::PlaceUpright(VisualObject<engine::Sprite>* node, float across, float up, float width,
                                    float height) const {
    placeUpright(node, PlayerPoint(across, up), width * visibleSize.height, height * visibleSize.width);
}

void SidewaysMiniGame::PlaceUpright(VisualObject<engine::Label>* node, float across, float up, float width,
                                    float height) const {
    placeUpright(node, PlayerPoint(across, up), width * visibleSize.height, height * visibleSize.width);
}

void SidewaysMiniGame::LayOutSideways() {
    // The strip keeps its portrait places, seen from the player's side.
    PlaceUpright(scoreTitle.get(), 0.19f, 0.95f, 0.3f, 0.06f);
    PlaceUpright(scoreLabel_.get(), 0.21f, 0.95f, 0.3f, 0.06f);
    PlaceUpright(coinPicture.get(), 0.19f, 0.88f, 0.3f, 0.06f);
    PlaceUpright(coinsLabel_.get(), 0.21f, 0.88f, 0.3f, 0.06f);
    PlaceUpright(timerLabel_.get(), 0.5f, 0.93f, 0.3f, 0.1f);
    // The factors passed below cancel into a square box: with barRatio_ 0.1 on 640 by 960, side is
    // 0.105 and both edges are 67.2.
    const float side = 0.7f * barRatio_ * visibleSize.height / visibleSize.width;
    PlaceUpright(pauseBase.get(), 0.95f, 0.92f, side * visibleSize.width / visibleSize.height, side);
    if (pauseItem && pauseBase) {
        pauseItem->FitToObject(pauseBase.get(), 1, false);
        pauseItem->setRotation(UPRIGHT);
    }
    if (hintLabel_) hintLabel_->setRotation(UPRIGHT);
}

/*
 * Builds a menu button's small square board and paints it on request; without a mount the board
 * stays null and Paint does nothing.
 */
#include "game/minigames/BloppoPreviewEntry.h"

#include "engine/core/Platform.h"

BloppoPreviewEntry::BloppoPreviewEntry(const std::string& title, engine::Node* owner, int side, float fill)
    : MiniGameEntry(title, owner), side(side) {
    VisualObject<engine::Sprite>* mount = GetMount();
    if (!mount) return;
    const engine::Size size = mount->contentSize();
    board = std::make_unique<BloppoGrid>(previewCentre, engine::Size{size.width * fill, size.height * fill}, side,
                                         side, static_cast<int>(engine::platform().dotsPerInch()),
                                         GameObject::Palette(), BloppoGrid::PREVIEW_EMPTIED_COLOUR, previewRandom);
    // The creatures must exist before they can be placed, so this comes before CreateBloppoGrid.
    board->CreateBloppoObjects(mount, false);
    board->CreateBloppoGrid(side, side);
}

void BloppoPreviewEntry::Paint(const std::function<int(int row, int column)>& colourAt) {
    if (!board) return;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            Bloppo& bloppo = board->at(row, column);
            bloppo.colourIndex = colourAt(row, column);
            // Scale, position and eyes are set again on each call, so Paint also restores a board
            // whose creatures were moved or resized since.
            bloppo.SetScale(board->bloppoScale());
            bloppo.SetPosition(board->cellCentre(row, column));
            bloppo.SetEyesCoordinate();
            bloppo.Show(board->palette());
        }
    }
}

/*
 * Destroys, converts or lists groups of pieces for the board's special effects. The line queries
 * build a list of cells first and then turn it into pieces or filter it by obstacle, while the
 * colour, plain-piece and special-piece operations go through the world's piece objects instead of
 * the grid. Two paths lead into the cascade: the double sweep calls FallingDown when its longer
 * half ends, and a colour change to NONE queues pieces in destroyAnyway, which a running cascade
 * empties on its next pass.
 */
#include <vector>

#include "board/Item.h"
#include "board/ItemKinds.h"
#include "board/PieceObjects.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
constexpr float kSweepColumnDelay = 0.3f;
constexpr float kStripesEffectLifetime = 1.0f;
constexpr float kVerticalStripeTurn = 90.0f;

// The cells of a row (left to right) or a column (top to bottom), clamped to the board.
std::vector<Square*> LineCells(const LevelManager& level, bool alongRow, int index) {
    std::vector<Square*> cells;
    const int length = alongRow ? level.maxCols : level.maxRows;
    for (int i = 0; i < length; ++i) {
        cells.push_back(alongRow ? level.GetSquare(i, index, true) : level.GetSquare(index, i, true));
    }
    return cells;
}

// Keeps a null for a cell without a piece, so entry i still belongs to cell i; callers must test
// entries before use.
LevelManager::PieceList PiecesOn(const std::vector<Square*>& cells) {
    LevelManager::PieceList pieces;
    for (const Square* cell : cells) pieces.push_back(cell ? cell->item.get() : nullptr);
    return pieces;
}

std::vector<Square*> WithDestroyableObstacle(const std::vector<Square*>& cells) {
    std::vector<Square*> found;
    for (Square* cell : cells) {
        if (cell && cell->IsHaveDestroybleObstacle()) found.push_back(cell);
    }
    return found;
}
}  // namespace

// The sweep with more columns ahead of it is the one that hands over to the cascade.
void LevelManager::DestroyDoubleBomb(int col) {
    // The forward sweep also takes the starting column, so a tie goes to it: with 9 columns and
    // col 4 it covers 4 to 8, the other 3 to 0. With col 5 the backward sweep has five columns
    // against four and starts the cascade.
    const bool forwardIsLonger = maxCols - 1 - col >= col;
    StartCoroutine(DestroyDoubleBombSweep(col, 1, forwardIsLonger));
    StartCoroutine(DestroyDoubleBombSweep(col - 1, -1, !forwardIsLonger));
}

Routine LevelManager::DestroyDoubleBombSweep(int firstCol, int step, bool startsCascade) {
    for (int col = firstCol; col >= 0 && col < maxCols; col += step) {
        // The column is read again after the wait, so no piece pointer is held across a
        // suspension.
        for (Item* piece : GetColumn(col)) {
            if (piece) piece->DestroyItem(true, "", true);
        }
        co_await WaitForSeconds{kSweepColumnDelay};
    }
    if (startsCascade) FallingDown();
}

void LevelManager::SetTypeByColor(int p, ItemsTypes nextType) {
    for (Item* piece : PieceObjects(world())) {
        if (piece->color() != p || piece->currentType == ItemsTypes::BOMB) continue;
        // Starts from nextType for every piece, so striped directions are drawn separately and one
        // colour can end up with both.
        ItemsTypes type = nextType;
        if (IsStriped(type)) {
            type = Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
        }
        piece->NextType(type);
        piece->ChangeType();
        if (nextType == ItemsTypes::NONE) destroyAnyway.emplace_back(piece);
    }
}

void LevelManager::DestroyItems(bool withoutEffects) {
    for (Item* piece : PieceObjects(world())) {
        if (piece->currentType != ItemsTypes::NONE) continue;
        if (withoutEffects) {
            piece->SmoothDestroy();
        } else {
            piece->DestroyItem(false, "", false);
        }
    }
}

void LevelManager::StrippedShow(GameObject& obj, bool horrizontal) {
    const float rotation = horrizontal ? 0.0f : kVerticalStripeTurn;
    if (GameObject* sweep = world().Instantiate(stripesEffect, obj.transform().position(), rotation)) {
        world().Destroy(sweep, kStripesEffectLifetime);
    }
}

// The queries clamp to the board, so a cell on the border is listed again in place of the
// missing ones; the effects that use them skip pieces already being destroyed.
LevelManager::PieceList LevelManager::GetItemsAround(const Square& square) const {
    PieceList pieces;
    // The square's own piece is listed too. For the corner (0, 0) the nine entries hold that cell
    // four times, its two side neighbours twice and the diagonal one once.
    for (int row = square.row - 1; row <= square.row + 1; ++row) {
        for (int col = square.col - 1; col <= square.col + 1; ++col) {
            const Square* cell = GetSquare(col, row, true);
            pieces.push_back(cell ? cell->item.get() : nullptr);
        }
    }
    return pieces;
}

LevelManager::PieceList LevelManager::GetRow(int row) const { return PiecesOn(LineCells(*this, true, row)); }

LevelManager::PieceList LevelManager::GetColumn(int col) const {
    return PiecesOn(LineCells(*this, false, col));
}

std::vector<Square*> LevelManager::GetRowSquaresObstacles(int row) const {
    return WithDestroyableObstacle(LineCells(*this, true, row));
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(int col) const {
    return WithDestroyableObstacle(LineCells(*this, false, col));
}

LevelManager::PieceList LevelManager::GetAllExtaItems() const {
    PieceList pieces;
    for (Item* piece : PieceObjects(world())) {
        if (piece->currentType != ItemsTypes::NONE) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace tessera

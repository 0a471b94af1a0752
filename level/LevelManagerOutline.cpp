/*
 * Draws the border around the board and around the holes in it. GenerateOutline walks the four
 * sides and then the inner cells, and SetOutline sends each cell to the drawing for a hole, an
 * open edge cell or an open inner cell. The pieces come from CreateOutline as children of their
 * cell, so all offsets are relative to that cell, and the cells must exist before the walk starts.
 */
#include <string>

#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kEdgeShift = 0.425f;
constexpr float kCornerShift = 0.015f;
constexpr float kHoleEdgeShift = 0.395f;

// A missing cell counts as closed, just like a hole, so callers can pass a lookup's result
// straight in.
bool IsOpen(const Square* cell) { return cell != nullptr && !cell->IsNone(); }

void Place(GameObject& piece, float rotation, Vector2 offset) {
    piece.transform().localRotation = rotation;
    piece.transform().localPosition = {offset.x, offset.y, 0.0f};
}

void SetPicture(GameObject& piece, const std::string& picture) {
    if (auto* renderer = piece.GetComponent<SpriteRenderer>()) renderer->sprite = picture;
}

// The edge piece of a border cell is pushed outwards, away from the board.
Vector2 OutwardsFor(float zRot) {
    // Comparing floats exactly works because GenerateOutline passes these same literals. Any other
    // angle, 0 included, pushes the piece to the left.
    if (zRot == 90.0f) return {0.0f, -kEdgeShift};
    if (zRot == 180.0f) return {kEdgeShift, 0.0f};
    if (zRot == 270.0f) return {0.0f, kEdgeShift};
    return {-kEdgeShift, 0.0f};
}

// An open cell on the board's edge: one piece pushed outwards; on a board corner it
// becomes the corner picture, just outside the corner.
void SetEdgeOutline(LevelManager& level, Square& cell, float zRot) {
    GameObject& piece = *level.CreateOutline(cell);
    // Placed as a plain edge first; a cell on a board corner gets a new picture, angle and offset
    // below.
    Place(piece, zRot, OutwardsFor(zRot));
    const bool firstCol = cell.col == 0;
    const bool lastCol = cell.col == level.maxCols - 1;
    const bool firstRow = cell.row == 0;
    const bool lastRow = cell.row == level.maxRows - 1;
    // A corner needs both an outer column and an outer row. On a board 9 wide and 9 high, cell (0,
    // 4) stops here as an edge, while (0, 8) goes on.
    if (!(firstCol || lastCol) || !(firstRow || lastRow)) return;
    SetPicture(piece, level.outline3);
    if (firstCol && firstRow) {
        Place(piece, 180.0f, {-kCornerShift, kCornerShift});
    } else if (lastCol && firstRow) {
        Place(piece, 90.0f, {kCornerShift, kCornerShift});
    } else if (firstCol && lastRow) {
        Place(piece, -90.0f, {-kCornerShift, -kCornerShift});
    } else {
        Place(piece, 0.0f, {kCornerShift, -kCornerShift});
    }
}

// An open inner cell where the board turns around holes: a corner towards each diagonal
// whose cell and both sides next to it are holes.
void SetInnerCorners(LevelManager& level, Square& cell) {
    // A step to a diagonal neighbour and the angle of the corner picture facing it. Rows count
    // downwards while y grows upwards, which is why the offset below negates dy: the step (1, -1)
    // leads to the upper right and gives the offset (0.015, 0.015).
    struct Diagonal {
        int dx, dy;
        float rotation;
    };
    for (const Diagonal& diagonal :
         {Diagonal{-1, -1, 180.0f}, Diagonal{1, -1, 90.0f}, Diagonal{-1, 1, 270.0f}, Diagonal{1, 1, 0.0f}}) {
        const int col = cell.col + diagonal.dx;
        const int row = cell.row + diagonal.dy;
        // All three neighbours must be closed. This runs for inner cells, so each position asked
        // for lies on the board.
        if (IsOpen(level.GetSquare(col, row, true)) || IsOpen(level.GetSquare(col, cell.row, true)) ||
            IsOpen(level.GetSquare(cell.col, row, true))) {
            continue;
        }
        GameObject& piece = *level.CreateOutline(cell);
        SetPicture(piece, level.outline3);
        Place(piece, diagonal.rotation,
              {kCornerShift * static_cast<float>(diagonal.dx),
               -kCornerShift * static_cast<float>(diagonal.dy)});
    }
}

// A hole: a corner where two open sides meet, otherwise an edge towards each open side.
void SetHoleOutline(LevelManager& level, Square& hole) {
    // A hole at the board's edge sees no open side beyond it: whether the lookup gives null or
    // comes back to the hole itself, the result counts as closed.
    const bool left = IsOpen(level.GetSquare(hole.col - 1, hole.row, true));
    const bool right = IsOpen(level.GetSquare(hole.col + 1, hole.row, true));
    const bool top = IsOpen(level.GetSquare(hole.col, hole.row - 1, true));
    const bool bottom = IsOpen(level.GetSquare(hole.col, hole.row + 1, true));
    struct Corner {
        bool applies;
        float rotation;
    };
    bool anyCorner = false;
    // Each pair of adjoining open sides gets its own corner piece. With left, top and right open,
    // two corners are drawn; with all four open, four. Left and right alone form no pair and are
    // left to the edges below.
    for (const Corner& corner : {Corner{left && top, 0.0f}, Corner{right && bottom, 180.0f},
                                 Corner{right && top, 270.0f}, Corner{left && bottom, 90.0f}}) {
        if (!corner.applies) continue;
        anyCorner = true;
        GameObject& piece = *level.CreateOutline(hole);
        SetPicture(piece, level.outline2);
        Place(piece, corner.rotation, Vector2::zero());
    }
    // Corner pieces replace the edges altogether, even if a hole has three open sides.
    if (anyCorner) return;
    struct Side {
        bool open;
        float rotation;
        Vector2 offset;
    };
    // Opposite sides share an angle, and only the offset tells them apart.
    for (const Side& side :
         {Side{top, 90.0f, {0.0f, kHoleEdgeShift}}, Side{bottom, 90.0f, {0.0f, -kHoleEdgeShift}},
          Side{left, 0.0f, {-kHoleEdgeShift, 0.0f}}, Side{right, 0.0f, {kHoleEdgeShift, 0.0f}}}) {
        if (side.open) Place(*level.CreateOutline(hole), side.rotation, side.offset);
    }
}

}  // namespace

void LevelManager::GenerateOutline() {
    const int lastCol = maxCols - 1;
    const int lastRow = maxRows - 1;
    // The angle given for each side matters only to open edge cells away from the board's corners;
    // holes, corners and inner cells choose their own.
    for (int row = 0; row <= lastRow; ++row) SetOutline(0, row, 0.0f);
    for (int col = 0; col <= lastCol; ++col) SetOutline(col, lastRow, 90.0f);
    for (int row = lastRow; row >= 0; --row) SetOutline(lastCol, row, 180.0f);
    for (int col = lastCol; col >= 0; --col) SetOutline(col, 0, 270.0f);
    // The sides are done, so this covers what lies within them; a board with fewer than three
    // columns or rows has no such cells.
    for (int row = 1; row < lastRow; ++row) {
        for (int col = 1; col < lastCol; ++col) SetOutline(col, row, 0.0f);
    }
}

// Each new piece starts centred on its cell with the edge picture outline1, and callers that need
// a corner swap the picture afterwards.
GameObject* LevelManager::CreateOutline(Square& cell) {
    GameObject* piece = world().CreateGameObject("outline", &cell.gameObject());
    piece->transform().localPosition = Vector3::zero();
    auto& picture = piece->AddComponent<SpriteRenderer>(outline1);
    picture.sortingOrder = 1;
    return piece;
}

void LevelManager::SetOutline(int col, int row, float zRot) {
    Square* cell = GetSquare(col, row, true);
    if (cell == nullptr) return;
    // Tested before the edge case, so a hole on the board's edge is drawn as a hole and zRot is
    // ignored.
    if (!IsOpen(cell)) {
        SetHoleOutline(*this, *cell);
    } else if (col == 0 || row == 0 || col == maxCols - 1 || row == maxRows - 1) {
        SetEdgeOutline(*this, *cell, zRot);
    } else {
        SetInnerCorners(*this, *cell);
    }
}

}  // namespace tessera

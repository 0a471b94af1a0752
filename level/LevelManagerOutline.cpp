#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kEdgeShift = 0.425f;
constexpr float kCornerShift = 0.015f;
constexpr float kHoleEdgeShift = 0.395f;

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
    if (zRot == 90.0f) return {0.0f, -kEdgeShift};
    if (zRot == 180.0f) return {kEdgeShift, 0.0f};
    if (zRot == 270.0f) return {0.0f, kEdgeShift};
    return {-kEdgeShift, 0.0f};
}

}  // namespace

void LevelManager::GenerateOutline() {
    const int lastCol = maxCols - 1;
    const int lastRow = maxRows - 1;
    for (int row = 0; row <= lastRow; ++row) SetOutline(0, row, 0.0f);
    for (int col = 0; col <= lastCol; ++col) SetOutline(col, lastRow, 90.0f);
    for (int row = lastRow; row >= 0; --row) SetOutline(lastCol, row, 180.0f);
    for (int col = lastCol; col >= 0; --col) SetOutline(col, 0, 270.0f);
    for (int row = 1; row < lastRow; ++row) {
        for (int col = 1; col < lastCol; ++col) SetOutline(col, row, 0.0f);
    }
}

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
    const Square* left = GetSquare(col - 1, row, true);
    const Square* right = GetSquare(col + 1, row, true);
    const Square* top = GetSquare(col, row - 1, true);
    const Square* bottom = GetSquare(col, row + 1, true);
    const bool firstCol = col == 0;
    const bool lastCol = col == maxCols - 1;
    const bool firstRow = row == 0;
    const bool lastRow = row == maxRows - 1;

    if (IsOpen(cell) && (firstCol || firstRow || lastCol || lastRow)) {
        GameObject& piece = *CreateOutline(*cell);
        Place(piece, zRot, OutwardsFor(zRot));
        const bool corner = (firstCol || lastCol) && (firstRow || lastRow);
        if (!corner) return;
        SetPicture(piece, outline3);
        if (firstCol && firstRow) {
            Place(piece, 180.0f, {-kCornerShift, kCornerShift});
        } else if (lastCol && firstRow) {
            Place(piece, 90.0f, {kCornerShift, kCornerShift});
        } else if (firstCol && lastRow) {
            Place(piece, -90.0f, {-kCornerShift, -kCornerShift});
        } else {
            Place(piece, 0.0f, {kCornerShift, -kCornerShift});
        }
        return;
    }

    if (IsOpen(cell)) {
        // An inner corner where the board turns around a block of holes.
        struct Diagonal {
            int dx, dy;
            float rotation;
        };
        for (const Diagonal& diagonal : {Diagonal{-1, -1, 180.0f}, Diagonal{1, -1, 90.0f}, Diagonal{-1, 1, 270.0f},
                                         Diagonal{1, 1, 0.0f}}) {
            const bool allHoles = !IsOpen(GetSquare(col + diagonal.dx, row + diagonal.dy, true)) &&
                                  !IsOpen(GetSquare(col + diagonal.dx, row, true)) &&
                                  !IsOpen(GetSquare(col, row + diagonal.dy, true));
            if (!allHoles) continue;
            GameObject& piece = *CreateOutline(*cell);
            SetPicture(piece, outline3);
            Place(piece, diagonal.rotation,
                  {kCornerShift * static_cast<float>(diagonal.dx), -kCornerShift * static_cast<float>(diagonal.dy)});
        }
        return;
    }

    // A hole: corners where two open sides meet, otherwise an edge towards each open side.
    struct Pair {
        bool applies;
        float rotation;
    };
    bool anyPair = false;
    for (const Pair& pair : {Pair{IsOpen(left) && IsOpen(top), 0.0f}, Pair{IsOpen(right) && IsOpen(bottom), 180.0f},
                             Pair{IsOpen(right) && IsOpen(top), 270.0f}, Pair{IsOpen(left) && IsOpen(bottom), 90.0f}}) {
        if (!pair.applies) continue;
        anyPair = true;
        GameObject& piece = *CreateOutline(*cell);
        SetPicture(piece, outline2);
        Place(piece, pair.rotation, Vector2::zero());
    }
    if (anyPair) return;
    struct Side {
        bool open;
        float rotation;
        Vector2 offset;
    };
    for (const Side& side : {Side{IsOpen(top), 90.0f, {0.0f, kHoleEdgeShift}},
                             Side{IsOpen(bottom), 90.0f, {0.0f, -kHoleEdgeShift}},
                             Side{IsOpen(left), 0.0f, {-kHoleEdgeShift, 0.0f}},
                             Side{IsOpen(right), 0.0f, {kHoleEdgeShift, 0.0f}}}) {
        if (side.open) Place(*CreateOutline(*cell), side.rotation, side.offset);
    }
}

}  // namespace tessera

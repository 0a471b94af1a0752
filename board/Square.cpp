/*
 * Links a cell to its neighbours, gives it a piece and lets that piece drop, looking other cells
 * up through the LevelManager singleton by column and row. Row numbers grow downwards, so a fall
 * goes towards higher rows. GenItem puts a new piece on the cell; FallOut looks for the cell below
 * that can take it and hands the move to the piece itself. Start needs row to be set already,
 * since it decides whether the cell gets an exit arrow.
 */
#include "board/Square.h"

#include <string>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "model/Ingredients.h"
#include "model/Target.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kTowardsViewer = -0.2f;
constexpr float kRefillDropHeight = 3.0f;
constexpr float kPieceScale = 0.6f;
constexpr float kExitArrowOffset = -0.8f;

bool IsIngredientKind(Ingredients kind) {
    return kind == Ingredients::Ingredient1 || kind == Ingredients::Ingredient2;
}

}  // namespace

Square* Square::GetNeighborLeft(bool safe) const { return LevelManager::THIS->GetSquare(col - 1, row, safe); }
Square* Square::GetNeighborRight(bool safe) const {
    return LevelManager::THIS->GetSquare(col + 1, row, safe);
}
Square* Square::GetNeighborTop(bool safe) const { return LevelManager::THIS->GetSquare(col, row - 1, safe); }
Square* Square::GetNeighborBottom(bool safe) const {
    return LevelManager::THIS->GetSquare(col, row + 1, safe);
}

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> neighbours;
    for (Square* neighbour : Neighbours()) {
        if (neighbour != nullptr) neighbours.push_back(neighbour);
    }
    return neighbours;
}

std::array<Square*, 4> Square::Neighbours() const {
    return {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()};
}

bool Square::IsHaveDestroybleObstacle() const {
    return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
}

bool Square::IsHaveSolidAbove() const {
    // The walk starts at the cell's own row, so a blocking cell counts itself too; missing cells
    // are skipped.
    for (int above = row; above >= 0; --above) {
        const Square* cell = LevelManager::THIS->GetSquare(col, above);
        if (cell != nullptr && IsBlocking(cell->type)) return true;
    }
    return false;
}

Item* Square::GenItem(bool falling) {
    if (IsNone()) return nullptr;
    LevelManager& level = *LevelManager::THIS;
    GameObject* board = level.GameField.get();
    // Making the piece leaves the cell where it is: its place is read once.
    const Vector3 spot = transform().position();
    GameObject* made = world().Instantiate(level.itemPrefab, spot, 0.0f, board);
    if (made == nullptr) return nullptr;
    Item* piece = made->GetComponent<Item>();
    if (piece == nullptr) {
        world().Destroy(made);
        return nullptr;
    }
    made->transform().localScale.x = kPieceScale;
    made->transform().localScale.y = kPieceScale;
    piece->square = this;

    // A negative index turns into a huge unsigned value, so the size check below rejects it as
    // well.
    const std::size_t index = static_cast<std::size_t>(level.CellIndex(col, row));
    if (index < level.levelSquaresFile.size() &&
        level.levelSquaresFile[index].obstacle == SquareTypes::BOMB) {
        piece->currentType = ItemsTypes::BOMB;
    }

    Vector3 position = spot + Vector3{0.0f, 0.0f, kTowardsViewer};
    if (falling) {
        position.y += kRefillDropHeight;
        piece->justCreatedItem = true;
    }
    made->transform().SetPosition(position);
    // Linked last, so a creation that failed above returns null and leaves the cell's previous
    // item in place.
    item = piece;
    return piece;
}

bool Square::FallOut() {
    // A cage holds its piece: it stays until the cage breaks.
    if (!item || !CanGoOut()) return false;
    Square* target = GetNeighborBottom();
    if (target == nullptr) return false;
    if (target->IsNone()) {
        target = nullptr;
        // Starts at row + 2 because row + 1 is already known to be NONE. The first real cell
        // decides alone: from row 2, with rows 3 and 4 NONE, the target is row 5, and if that one
        // is blocked or occupied nothing further down is tried.
        for (int below = row + 2; below < LevelManager::THIS->maxRows; ++below) {
            Square* cell = LevelManager::THIS->GetSquare(col, below);
            if (cell != nullptr && !cell->IsNone()) {
                target = cell;
                break;
            }
        }
        if (target == nullptr) return false;
    }
    if (!target->CanGoInto() || target->item) return false;
    item->CheckNeedToFall(target);
    return true;
}

void Square::Start() {
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (LevelManager::THIS == nullptr) return;
    const LevelManager& level = *LevelManager::THIS;
    const bool onBottomRow = row == level.maxRows - 1;
    const bool ingredientLevel =
        level.target == Target::INGREDIENT &&
        (IsIngredientKind(level.ingrTarget[0]) || IsIngredientKind(level.ingrTarget[1]));
    // An obstacle's own Square has a cell's object as its parent; this test tells it apart, so
    // only the cell gets an arrow.
    const bool isCell =
        gameObject().parent() == nullptr || gameObject().parent()->GetComponent<Square>() == nullptr;
    if (isCell && onBottomRow && ingredientLevel) {
        GameObject* arrow =
            world().Instantiate("Prefabs/arrow_ingredients", transform().position(), 0.0f, &gameObject());
        if (arrow != nullptr) arrow->transform().localPosition = {0.0f, kExitArrowOffset, 0.0f};
    }
}

}  // namespace tessera

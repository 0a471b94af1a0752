/*
 * Builds the board from the level's records and slides it into view. GenerateLevel walks the
 * records row by row; CreateSquare places each cell and its block layers, then CreateObstacles
 * adds what lies on top and gives the cell its final type. AnimateField comes last, and the end of
 * its clip sets the state to Playing. The level's size, its records and firstSquarePosition must
 * be set beforehand, which PrepareGame sees to.
 */
#include <algorithm>
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kLayerDepth = -0.01f;
constexpr float kObstacleDepth = -0.5f;
constexpr int kObstacleSortingOrder = 3;
constexpr float kBoardCentring = 2.75f;
constexpr float kSlideInDistance = 15.0f;
constexpr float kSlideInOvershoot = 0.2f;
constexpr float kIngredientBoardLift = 0.3f;
constexpr const char* kSlideInEndHandler = "OnBoardAppeared";

// Builds the template as a child of the cell at the given depth; nullptr when the
// template is missing (the engine has logged it).
GameObject* AddCellObject(Square& cell, const std::string& path, float depth) {
    GameObject* made = cell.world().Instantiate(path, cell.transform().position(), 0.0f, &cell.gameObject());
    // Instantiate takes a world position, so the depth is set afterwards, relative to the cell.
    if (made != nullptr) made->transform().localPosition = {0.0f, 0.0f, depth};
    return made;
}

GameObject* AddLayer(Square& cell, const std::string& path) {
    GameObject* layer = AddCellObject(cell, path, kLayerDepth);
    // The cell's block list runs from the bottom up: first the block layers, then the obstacle
    // that CreateObstacles adds.
    if (layer != nullptr) cell.block.push_back(layer->handle());
    return layer;
}

void SetSortingOrder(GameObject& object, int order) {
    if (auto* picture = object.GetComponent<SpriteRenderer>()) picture->sortingOrder = order;
}

}  // namespace

void LevelManager::GenerateLevel() {
    // Cells grow right and down from the first one, so a larger board starts further left and
    // higher: 11 columns and 11 rows give (-4, 4).
    const Vector3 boardPosition{-static_cast<float>(maxCols) / kBoardCentring,
                                static_cast<float>(maxRows) / kBoardCentring, 0.0f};
    squaresArray.assign(static_cast<std::size_t>(maxRows * maxCols), Ref<Square>{});
    bool chessColor = false;
    for (int row = 0; row < maxRows; ++row) {
        // The colour flips after each cell, which alone makes a chessboard when the column count
        // is odd. With an even count a row ends on the colour it began with, so one more flip is
        // needed: 4 columns give 1010, then 0101.
        if (maxCols % 2 == 0) chessColor = !chessColor;
        for (int col = 0; col < maxCols; ++col) {
            const SquareBlocks& record = levelSquaresFile[static_cast<std::size_t>(CellIndex(col, row))];
            CreateSquare(col, row, record.blockStack, record.obstacleStack, chessColor);
            chessColor = !chessColor;
        }
    }
    // The cells hold positions local to the board, so moving the board carries them along.
    AnimateField(boardPosition);
}

Square* LevelManager::CreateSquare(int col, int row, int blockStack, int obstacleStack, bool chessColor) {
    GameObject* board = GameField.get();
    // Row 0 is the top row: y falls as the row number grows.
    const Vector3 local{firstSquarePosition.x + static_cast<float>(col) * squareWidth,
                        firstSquarePosition.y - static_cast<float>(row) * squareHeight, 0.0f};
    const Vector3 position = board != nullptr ? board->transform().TransformPoint(local) : local;
    GameObject* made = world().Instantiate(squarePrefab, position, 0.0f, board);
    Square* cell = made != nullptr ? made->GetComponent<Square>() : nullptr;
    // The slot in squaresArray stays empty in this case, so readers of the grid must expect null
    // cells, as GetBottomRow does.
    if (cell == nullptr) return nullptr;
    // Set again as a local position, since the template was placed by its world position. Without
    // a board the cell has no parent and the two are the same.
    made->transform().localPosition = local;
    SpriteRenderer* picture = made->GetComponent<SpriteRenderer>();
    if (chessColor && picture != nullptr) picture->sprite = squareSprite1;

    const std::size_t index = static_cast<std::size_t>(CellIndex(col, row));
    squaresArray[index] = cell;
    cell->row = row;
    cell->col = col;
    cell->stack = obstacleStack;
    cell->type = SquareTypes::EMPTY;

    const SquareBlocks& record = levelSquaresFile[index];
    // A hole in the board keeps its Square in the grid, with the picture off, so indexes stay
    // regular. It gets neither layers nor an obstacle, whatever its record says.
    if (record.block == SquareTypes::NONE) {
        if (picture != nullptr) picture->enabled(false);
        cell->type = SquareTypes::NONE;
        return cell;
    }
    if (record.obstacle == SquareTypes::BLOCK) {
        AddLayer(*cell, blockPrefab);
        cell->type = SquareTypes::BLOCK;
    } else if (record.obstacle == SquareTypes::DOUBLEBLOCK) {
        AddLayer(*cell, blockPrefab);
        // The second layer comes from the same template with another sprite, sorted above the
        // first. The type is BLOCK for single and double alike; the number of entries in the block
        // list tells them apart.
        if (GameObject* second = AddLayer(*cell, blockPrefab)) {
            if (auto* secondPicture = second->GetComponent<SpriteRenderer>()) {
                secondPicture->sprite = doubleBlock;
                secondPicture->sortingOrder = 1;
            }
        }
        cell->type = SquareTypes::BLOCK;
    }
    // Last, because an obstacle replaces the type set above: a block under a wire cage ends as
    // WIREBLOCK, with its block layer still in the list.
    CreateObstacles(col, row, blockStack, obstacleStack, *cell, SquareTypes::NONE);
    return cell;
}

// The cell's own stack was set when the cell was made; obstacles only need the cage's count.
void LevelManager::CreateObstacles(int col, int row, int blockStack, int /*obstacleStack*/, Square& cell,
                                   SquareTypes type) {
    // NONE means that the level's record decides; a caller passing another kind overrides the
    // record.
    const SquareTypes kind = type != SquareTypes::NONE
                                 ? type
                                 : levelSquaresFile[static_cast<std::size_t>(CellIndex(col, row))].block;
    std::string path;
    bool drawnOverPieces = true;
    switch (kind) {
        case SquareTypes::WIREBLOCK:
            path = wireBlockPrefab;
            break;
        case SquareTypes::SOLIDBLOCK:
            path = solidBlockPrefab;
            break;
        case SquareTypes::UNDESTROYABLE:
            path = undesroyableBlockPrefab;
            drawnOverPieces = false;
            break;
        case SquareTypes::THRIVING:
            path = thrivingBlockPrefab;
            break;
        default:
            // Kinds without an obstacle leave the cell's type as CreateSquare set it.
            return;
    }
    GameObject* obstacle = AddCellObject(cell, path, kObstacleDepth);
    // Left before the type is changed, so a cell whose obstacle could not be made does not claim
    // to have one.
    if (obstacle == nullptr) return;
    if (drawnOverPieces) SetSortingOrder(*obstacle, kObstacleSortingOrder);
    if (kind == SquareTypes::WIREBLOCK) {
        // The count goes to the cage's own Square component, not to the cell beneath, whose stack
        // CreateSquare has set.
        if (Square* cage = obstacle->GetComponent<Square>()) cage->stack = blockStack;
    }
    // A thriving block takes the place of the piece on its cell. The reference is cleared along
    // with the destroy request, so the cell does not go on naming that piece.
    if (kind == SquareTypes::THRIVING && cell.item) {
        world().Destroy(&cell.item->gameObject());
        cell.item.reset();
    }
    cell.type = kind;
    cell.block.push_back(obstacle->handle());
}

void LevelManager::AnimateField(Vector3 pos) {
    GameObject* board = GameField.get();
    if (board == nullptr) return;
    const float y = pos.y + (target == Target::INGREDIENT ? kIngredientBoardLift : 0.0f);
    AnimationClip appear;
    appear.name = "appear";
    appear.duration = 1.0f;
    // Slides in from the right, runs slightly past its place and settles: for x = -4 the keys are
    // 11 at the start, -4.2 at 0.7 and -4 at 0.8. The event at 1.0 leaves a short rest before play
    // begins.
    appear.positionCurve = {{0.0f, {pos.x + kSlideInDistance, y, pos.z}},
                            {0.7f, {pos.x - kSlideInOvershoot, y, pos.z}},
                            {0.8f, {pos.x, y, pos.z}}};
    appear.events = {{1.0f, kSlideInEndHandler}};

    Animator* animator = board->GetComponent<Animator>();
    if (animator == nullptr) animator = &board->AddComponent<Animator>();
    // Looks up THIS when the event fires instead of capturing this controller, so a controller
    // gone by then is not called.
    animator->RegisterOperation(kSlideInEndHandler, [] {
        if (LevelManager::THIS != nullptr) LevelManager::THIS->gameStatus(GameState::Playing);
    });
    animator->AddClip(std::move(appear));
    // Puts the board at the clip's first key right away, so it does not show at its old place
    // before the animation first moves it.
    board->transform().localPosition = {pos.x + kSlideInDistance, y, pos.z};
    animator->Play("appear");
}

Vector2 LevelManager::GetPosition(const Square& cell) const {
    // Grid coordinates, column then row, not a place in the scene.
    return {static_cast<float>(cell.col), static_cast<float>(cell.row)};
}

Vector2 LevelManager::GetPosition(const Item& piece) const {
    const Square* cell = piece.square.get();
    // A piece that sits on no cell gives a default Vector2, so callers who need a real position
    // must check its square first.
    return cell != nullptr ? GetPosition(*cell) : Vector2{};
}

std::vector<Square*> LevelManager::GetBottomRow() const {
    std::vector<Square*> bottom;
    // A negative column count is raised to 0 before the cast, which would otherwise turn it into a
    // huge size.
    bottom.reserve(static_cast<std::size_t>(std::max(maxCols, 0)));
    for (int col = 0; col < maxCols; ++col) {
        // Climbs from the last row to the first cell that is not a hole: with 9 rows and holes in
        // rows 8 and 7, the column gives its cell in row 6. A column of holes adds nothing, so an
        // index into the result need not be the column number.
        for (int row = maxRows - 1; row >= 0; --row) {
            Square* cell = GetSquare(col, row);
            if (cell != nullptr && !cell->IsNone()) {
                bottom.push_back(cell);
                break;
            }
        }
    }
    return bottom;
}

}  // namespace tessera

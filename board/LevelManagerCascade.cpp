#include <algorithm>
#include <utility>
#include <vector>

#include "board/CombineManager.h"
#include "board/Item.h"
#include "board/PieceObjects.h"
#include "board/PieceSpot.h"
#include "board/Square.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kSpecialMemberPause = 0.1f;  // lets a special piece's effect show before the next member goes
constexpr float kSpecialBirthPause = 0.5f;   // the dragged piece becoming special appears first
constexpr float kDropPause = 0.2f;
constexpr int kDropPasses = 20;  // each pass moves a piece one receptive cell down
constexpr int kPraiseCombo = 3;

// The cell at a place on the board, read straight from the grid (what GetSquare answers
// there).
Square* CellOnBoard(const LevelManager& level, int col, int row) {
    const auto index = static_cast<std::size_t>(row * level.maxCols + col);
    return index < level.squaresArray.size() ? level.squaresArray[index].get() : nullptr;
}

// Calls the action on every cell (holes included), column by column from the left, each
// column from the bottom up: the order in which pieces are moved down. No action changes
// the grid itself.
template <class Action>
void ForEachCellBottomUp(const LevelManager& level, Action action) {
    const int cols = level.maxCols;
    const int rows = level.maxRows;
    const Ref<Square>* const grid = level.squaresArray.data();
    const std::size_t size = level.squaresArray.size();
    for (int col = 0; col < cols; ++col) {
        for (int row = rows - 1; row >= 0; --row) {
            const auto index = static_cast<std::size_t>(row * cols + col);
            if (index >= size) continue;
            if (Square* cell = grid[index].get()) action(*cell);
        }
    }
}

// Calls the action on every cell (no holes), row by row from the top, each row from the
// left: the order of GetItems. The grid is laid out in that order, so it is read straight
// through.
template <class Action>
void ForEachCellRowByRow(const LevelManager& level, Action action) {
    const std::size_t cells =
        std::min(static_cast<std::size_t>(std::max(level.maxCols, 0) * std::max(level.maxRows, 0)),
                 level.squaresArray.size());
    for (std::size_t i = 0; i < cells; ++i) {
        if (const Square* cell = level.squaresArray[i].get()) action(*cell);
    }
}

// Calls the action on every piece on its cell in the same order, without building a list.
template <class Action>
void ForEachPieceRowByRow(const LevelManager& level, Action action) {
    ForEachCellRowByRow(level, [&action](const Square& cell) {
        if (Item* piece = cell.item.get()) action(*piece);
    });
}

// Moves pieces down, pass after pass, each pass cell by cell in the order of
// ForEachCellBottomUp, until a pass moves nothing. A piece moves within its column: it
// leaves its cell for the next receptive one below. Whether a cell's piece moves depends
// on that column alone, so a column in which nothing changed since it last moved nothing
// would move nothing again and is passed over. A piece whose own cell is not the one it
// leaves frees that other cell, wherever it is: then every column counts as changed.
void DropPieces(const LevelManager& level) {
    const int cols = level.maxCols;
    static thread_local std::vector<char> changed;
    static thread_local std::vector<char> changedNext;
    changed.assign(static_cast<std::size_t>(std::max(cols, 0)), 1);
    changedNext.assign(changed.size(), 0);
    bool moved = true;
    for (int pass = 0; pass < kDropPasses && moved; ++pass) {
        moved = false;
        for (int col = 0; col < cols; ++col) {
            if (!changed[static_cast<std::size_t>(col)]) continue;
            // A piece falls only into a free receptive cell below it: none falls from a cell
            // below the column's lowest free cell (nor from that cell, which is empty).
            int row = level.maxRows - 1;
            for (; row >= 0; --row) {
                const Square* cell = CellOnBoard(level, col, row);
                if (cell && cell->CanGoInto() && !cell->item) break;
            }
            for (--row; row >= 0; --row) {
                Square* cell = CellOnBoard(level, col, row);
                if (!cell || !cell->FallOut()) continue;
                moved = true;
                changedNext[static_cast<std::size_t>(col)] = 1;
                // The piece that left its own cell emptied it (Item::CheckNeedToFall).
                if (cell->item || cell->col != col) {
                    std::fill(changed.begin() + col + 1, changed.end(), 1);
                    std::fill(changedNext.begin(), changedNext.end(), 1);
                }
            }
        }
        changed.swap(changedNext);
        std::fill(changedNext.begin(), changedNext.end(), 0);
    }
}

// A piece slides (Item::GetNearEmptySquares) only into a free receptive cell one row below
// its cell and one column across; without one it stays, and the slide changes nothing.
bool HasFreeCellDiagonallyBelow(const LevelManager& level, const Item& piece) {
    const Square* cell = piece.square.get();
    if (!cell || cell->row >= level.maxRows - 1) return false;
    const auto free = [&level, row = cell->row + 1](int col) {
        if (col < 0 || col >= level.maxCols) return false;
        const Square* below = CellOnBoard(level, col, row);
        return below && below->CanGoInto() && !below->item;
    };
    return free(cell->col + 1) || free(cell->col - 1);
}

// Some cell on the board would take a piece and has none.
bool HasFreeReceptiveCell(const LevelManager& level) {
    const std::size_t cells =
        std::min(static_cast<std::size_t>(std::max(level.maxCols, 0) * std::max(level.maxRows, 0)),
                 level.squaresArray.size());
    for (std::size_t i = 0; i < cells; ++i) {
        const Square* cell = level.squaresArray[i].get();
        if (cell && cell->CanGoInto() && !cell->item) return true;
    }
    return false;
}

// The groups as weak references: members of a group may be removed (by a neighbour's
// special effect) while the cascade waits between them.
std::vector<std::vector<Ref<Item>>> WeakGroups(const std::vector<LevelManager::PieceList>& groups) {
    std::vector<std::vector<Ref<Item>>> weak;
    weak.reserve(groups.size());
    for (const LevelManager::PieceList& group : groups) weak.emplace_back(group.begin(), group.end());
    return weak;
}

// A type change waits for the end of the piece's appear clip; every other clip may stop.
void StopPieceAnimations(const LevelManager& level) {
    ForEachPieceRowByRow(level, [](Item& piece) {
        if (piece.anim && piece.NextType() == ItemsTypes::NONE) piece.anim->Stop();
    });
}

bool IsStray(const Item& piece) { return !piece.square || piece.square->item.get() != &piece; }

// Normally no piece is stray; only then are the pieces listed up front, as removing one
// may change the board.
void RemoveStrayPieces(const LevelManager& level) {
    bool any = false;
    ForEachPieceRowByRow(level, [&any](const Item& piece) { any = any || IsStray(piece); });
    if (!any) return;
    for (Item* piece : level.GetItems()) {
        if (piece && (!piece->square || piece->square->item.get() != piece)) {
            piece->gameObject().world().Destroy(&piece->gameObject());
        }
    }
}

// Only a cell with a plain piece in it qualifies; empty cells, obstacles and special pieces are
// passed over.
bool CanThriveInto(const Square& cell) {
    return cell.CanGoInto() && cell.type == SquareTypes::EMPTY && cell.item &&
           cell.item->currentType == ItemsTypes::NONE;
}

// One thriving block grows onto a neighbouring plain piece; at most one per cascade.
void SpreadThriving(LevelManager& level) {
    for (int col = 0; col < level.maxCols; ++col) {
        for (int row = level.maxRows - 1; row >= 0; --row) {
            const Square* cell = level.GetSquare(col, row);
            if (!cell || cell->type != SquareTypes::THRIVING) continue;
            for (Square* neighbour : cell->GetAllNeghbors()) {
                if (!CanThriveInto(*neighbour)) continue;
                level.CreateObstacles(neighbour->col, neighbour->row, 1, 0, *neighbour,
                                      SquareTypes::THRIVING);
                return;
            }
        }
    }
}

void ShowPraise(const LevelManager& level) {
    if (level.gratzWords.empty()) return;
    const int chosen = Random::Range(0, static_cast<int>(level.gratzWords.size()));
    if (GameObject* caption = level.gratzWords[static_cast<std::size_t>(chosen)].get())
        caption->SetActive(true);
}

void RestartHintSearch() {
    if (AI::THIS) AI::THIS->StartCoroutine(AI::THIS->CheckPossibleCombines());
}

}  // namespace

void LevelManager::FallingDown() { StartCoroutine(FallingDownCor()); }

void LevelManager::FindMatchDelay() { StartCoroutine(FindMatchDelayCor()); }

void LevelManager::FindMatches() { FallingDown(); }

Routine LevelManager::FindMatchDelayCor() {
    co_await WaitForSeconds{kDropPause};
    FallingDown();
}

Routine LevelManager::FallingDownCor() {
    nearEmptySquareDetected = false;
    combo = 0;
    if (AI::THIS) AI::THIS->allowShowTip = false;
    StopPieceAnimations(*this);
    while (true) {
        co_await WaitForSeconds{kPollSeconds};

        combinedItems = combineManager->GetCombine();
        if (!combinedItems.empty()) ++combo;
        const std::vector<std::vector<Ref<Item>>> groups = WeakGroups(combinedItems);
        for (const std::vector<Ref<Item>>& group : groups) {
            for (const Ref<Item>& member : group) {
                if (member && member->currentType != ItemsTypes::NONE)
                    co_await WaitForSeconds{kSpecialMemberPause};
                if (member) member->DestroyItem(true, "", false);
            }
        }
        for (const Ref<Item>& piece : std::exchange(destroyAnyway, {})) {
            if (piece) piece->DestroyItem(true, "", true);
        }
        if (lastDraggedItem) {
            if (lastDraggedItem->NextType() != ItemsTypes::NONE) co_await WaitForSeconds{kSpecialBirthPause};
            lastDraggedItem.reset();
        }
        while (!IsAllDestoyFinished()) co_await WaitForSeconds{kPollSeconds};

        DropPieces(*this);
        if (!nearEmptySquareDetected) co_await WaitForSeconds{kDropPause};

        CheckIngredient();
        ForEachCellBottomUp(*this, [](Square& cell) {
            if (cell.IsNone()) return;
            if (Item* piece = cell.item.get()) piece->StartFalling();
        });
        co_await WaitForSeconds{kDropPause};
        GenerateNewItems(true);
        RegenMatches(true);
        co_await WaitForSeconds{kPollSeconds};
        while (!IsAllItemsFallDown()) co_await WaitForSeconds{kPollSeconds};

        nearEmptySquareDetected = false;
        // A slide fills a free cell; on a board without one no piece slides, and none frees one.
        if (HasFreeReceptiveCell(*this)) {
            ForEachCellBottomUp(*this, [this](Square& cell) {
                if (cell.IsNone()) return;
                Item* piece = cell.item.get();
                if (piece && HasFreeCellDiagonallyBelow(*this, *piece) && piece->GetNearEmptySquares()) {
                    nearEmptySquareDetected = true;
                }
            });
        }
        while (!IsAllItemsFallDown()) co_await WaitForSeconds{kPollSeconds};

        if (!destroyAnyway.empty()) nearEmptySquareDetected = true;
        // The scan only reads the board: after a slide the cascade goes on whatever it finds.
        if (!nearEmptySquareDetected && GetMatches(FindSeparating::NONE, 3).empty()) break;
    }

    RemoveStrayPieces(*this);
    if (!thrivingBlockDestroyed) SpreadThriving(*this);
    thrivingBlockDestroyed = false;
    if (gameStatus() == GameState::Playing && !ingredientFly) CheckWinLose();
    if (combo >= kPraiseCombo && gameStatus() == GameState::Playing) {
        ShowPraise(*this);
        combo = 0;
    }
    CheckItemsPositions();
    dragBlocked = false;
    if (gameStatus() == GameState::Playing) RestartHintSearch();
}

void LevelManager::GenerateNewItems(bool falling) {
    ForEachCellBottomUp(*this, [falling](Square& cell) {
        if (cell.IsNone() || !cell.CanGoInto() || cell.item) return;
        // During a cascade, a cell with something solid above it is left empty; the fill with
        // falling false makes a piece there too.
        if (falling && cell.IsHaveSolidAbove()) return;
        cell.GenItem(falling);
    });
    // Timed bombs come only with the first fill.
    for (SquareBlocks& record : levelSquaresFile) {
        if (record.obstacle == SquareTypes::BOMB) record.obstacle = SquareTypes::NONE;
    }
}

void LevelManager::CheckItemsPositions() {
    ForEachPieceRowByRow(*this, [](Item& piece) {
        if (const Square* cell = piece.square.get()) piece.transform().SetPosition(PieceSpot(*cell));
    });
}

bool LevelManager::IsAllDestoyFinished() const {
    return !AnyPieceObject(world(),
                           [](const Item& piece) { return piece.destroying && !piece.animationFinished; });
}

bool LevelManager::IsAllItemsFallDown() const {
    // Reports true at once in this state, so the cascade does not wait for falling pieces.
    if (gameStatus() == GameState::PreWinAnimations) return true;
    return !AnyPieceObject(world(), [](const Item& piece) { return piece.falling; });
}

LevelManager::PieceList LevelManager::GetItems() const {
    PieceList pieces;
    pieces.reserve(static_cast<std::size_t>(std::max(maxCols, 0) * std::max(maxRows, 0)));
    ForEachCellRowByRow(*this, [&pieces](const Square& cell) { pieces.push_back(cell.item.get()); });
    return pieces;
}

LevelManager::PieceList LevelManager::GetRandomItems(int count) {
    PieceList candidates;
    for (GameObject* object : world().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (piece && piece->currentType == ItemsTypes::NONE && piece->NextType() == ItemsTypes::NONE &&
            !piece->destroying) {
            candidates.push_back(piece);
        }
    }
    const std::size_t wanted = std::min(static_cast<std::size_t>(std::max(count, 0)), candidates.size());
    PieceList chosen;
    while (chosen.size() < wanted) {
        Item* drawn =
            candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        if (std::find(chosen.begin(), chosen.end(), drawn) == chosen.end()) chosen.push_back(drawn);
    }
    return chosen;
}

}  // namespace tessera

/*
 * Compares each frame of a game with the one before. Leaving the Playing state triggers a snapshot
 * of limit, goal and score, and a piece missing from its cell is judged by what became of it.
 * Update carries the state from frame to frame, and Finish makes the same comparison once more
 * after the last one. The per-cell vectors share the index that CellIndex gives and are filled
 * only when cell watching is on.
 */
#include "app/sim/commands/BotWatch.h"

#include "app/sim/commands/BotGoal.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

BotWatch& BotWatch::Attach(World& world, bool watchCells) {
    GameObject* holder = world.CreateGameObject("BotWatch");
    world.DontDestroyOnLoad(holder);
    BotWatch& watch = holder->AddComponent<BotWatch>();
    watch.watchCells_ = watchCells;
    return watch;
}

void BotWatch::Update() {
    const LevelManager* level = LevelManager::THIS;
    if (level == nullptr) return;
    const bool playing = level->gameStatus() == GameState::Playing;
    // A frame counts by the state seen now, so the frame that finds play stopped adds no time.
    if (playing) playSeconds_ += world().time().deltaTime();
    // Only the change away from Playing takes a snapshot, so frames spent in a menu afterwards do
    // not overwrite it.
    if (playing_ && !playing) NoteStop(*level);
    playing_ = playing;
    // While play is stopped the remembered pieces stay as they are, so the first frame of resumed
    // play compares with the board last seen in play.
    if (watchCells_ && playing) WatchCells(*level);
}

void BotWatch::Finish() {
    const LevelManager* level = LevelManager::THIS;
    if (level == nullptr) return;
    // playing_ still says what the last Update saw, so a stop it has already noted is not noted
    // twice.
    if (playing_ && level->gameStatus() != GameState::Playing) NoteStop(*level);
    playing_ = level->gameStatus() == GameState::Playing;
}

void BotWatch::NoteStop(const LevelManager& level) {
    stop_.happened = true;
    stop_.limitLeft = level.Limit;
    stop_.goalLeft = BotGoal::Left(level);
    stop_.score = LevelManager::Score;
    // stop_ is reused for each stop and the scan below only ever sets the flag, so it has to be
    // cleared first.
    stop_.bombWentOff = false;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            const Item* piece = cell ? cell->item.get() : nullptr;
            if (piece && piece->currentType == ItemsTypes::BOMB && piece->stack <= 0)
                stop_.bombWentOff = true;
        }
    }
    if (!watchCells_) return;
    goalLeftCells_.assign(static_cast<std::size_t>(level.maxCols * level.maxRows), 0);
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            goalLeftCells_[static_cast<std::size_t>(level.CellIndex(col, row))] = GoalLeftOn(level, col, row);
        }
    }
}

// What counts depends on the level's target. A position without a square gives 0, and so does a
// target that has no place on the board, such as score.
int BotWatch::GoalLeftOn(const LevelGrid& level, int col, int row) {
    const Square* cell = level.GetSquare(col, row);
    if (cell == nullptr) return 0;
    const Item* piece = cell->item.get();
    switch (level.target) {
        case Target::BLOCKS:
            return BotGoal::LayersOn(*cell);
        case Target::INGREDIENT:
            return piece && piece->currentType == ItemsTypes::INGREDIENT ? 1 : 0;
        case Target::BOMB:
            return piece && piece->currentType == ItemsTypes::BOMB ? 1 : 0;
        case Target::COLLECT:
            if (!piece || piece->currentType != ItemsTypes::NONE) return 0;
            for (std::size_t slot = 0; slot < level.collectItems.size(); ++slot) {
                // Entries of collectItems lie one above the piece's colour: a piece of colour 2
                // matches an entry of value 3. A slot with nothing left to collect is passed over,
                // and the first match ends the search, so a piece counts once.
                if (level.ingrCountTarget[slot] > 0 &&
                    static_cast<int>(level.collectItems[slot]) == piece->color() + 1) {
                    return 1;
                }
            }
            return 0;
        default:
            return 0;
    }
}

void BotWatch::WatchCells(const LevelGrid& level) {
    const auto cells = static_cast<std::size_t>(level.maxCols * level.maxRows);
    // The first call and a board with another number of cells start all three vectors afresh,
    // which also drops the counts so far.
    if (cleared_.size() != cells) {
        cleared_.assign(cells, 0);
        lastPieces_.assign(cells, Ref<Item>{});
        lastPiecesLive_.assign(cells, false);
    }
    // A piece being destroyed leaves its cell at once; one that left its cell and is gone or
    // going was cleared there, one that is still about fell or was swapped. A bomb that goes
    // off marks every piece without taking it from its cell, so none of those counts.
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            const auto at = static_cast<std::size_t>(level.CellIndex(col, row));
            Item* now = cell ? cell->item.get() : nullptr;
            const Item* before = lastPieces_[at].get();
            const bool left = lastPieces_[at] != now;
            // A null here has two meanings that lastPiecesLive_ tells apart: false means the cell
            // was empty, so a piece dropping in counts nothing; true means the piece has been
            // destroyed since, which counts as a clear.
            if (left && (before == nullptr ? static_cast<bool>(lastPiecesLive_[at]) : before->destroying)) {
                ++cleared_[at];
            }
            // The memory is renewed only after the comparison, as it must still hold the previous
            // frame's piece until then.
            lastPieces_[at] = now;
            lastPiecesLive_[at] = now != nullptr;
        }
    }
}

}  // namespace tessera

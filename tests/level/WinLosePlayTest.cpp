/*
 * Plays whole levels through pointer input until they are won or lost. FindMove looks for a swap
 * in a copy of the board's colours, Play carries it out on the live board and waits for it to come
 * to rest, and PlayUntilTheLevelEnds repeats the two while the level is in play. The tests then
 * follow the game from the last move to the win menu or to the offer to continue.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

struct Cell {
    int col;
    int row;
};

struct Move {
    Cell from;
    Cell to;
};

// Colours of the plain pieces by cell; -1 where there is none.
using Colours = std::vector<std::vector<int>>;

// Indexed by column first, like GetSquare. Being a copy, it lets FindMove try swaps without
// touching the live pieces.
Colours ReadColours(const LevelManager& level) {
    Colours colours(static_cast<std::size_t>(level.maxCols),
                    std::vector<int>(static_cast<std::size_t>(level.maxRows), -1));
    for (int col = 0; col < level.maxCols; ++col) {
        for (int row = 0; row < level.maxRows; ++row) {
            const Square* cell = level.GetSquare(col, row);
            const Item* piece = cell ? cell->item.get() : nullptr;
            if (piece && piece->currentType == ItemsTypes::NONE) colours[col][row] = piece->color();
        }
    }
    return colours;
}

// The colour of a line of three through the cell, or -1.
int LineThrough(const Colours& colours, Cell cell) {
    const int colour = colours[cell.col][cell.row];
    if (colour < 0) return -1;
    // The bounds are tested before the lookup, so the counting loops below can run off an edge and
    // simply stop there.
    const auto same = [&](int col, int row) {
        return col >= 0 && row >= 0 && col < static_cast<int>(colours.size()) &&
               row < static_cast<int>(colours[0].size()) && colours[col][row] == colour;
    };
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // The cell itself counts as 1 and the matches on both sides are added. In a row 2 1 1 1,
        // seen from the middle 1 of the three, one step each way gives 1 + 1 + 1 = 3.
        int run = 1;
        for (int k = 1; same(cell.col + k * dc, cell.row + k * dr); ++k) ++run;
        for (int k = 1; same(cell.col - k * dc, cell.row - k * dr); ++k) ++run;
        if (run >= 3) return colour;
    }
    return -1;
}

// A swap of two plain neighbours that lines up three, preferring one of the wanted colour
// (none with -1).
std::optional<Move> FindMove(const LevelManager& level, int wantedColour) {
    Colours colours = ReadColours(level);
    std::optional<Move> any;
    for (int col = 0; col < level.maxCols; ++col) {
        for (int row = 0; row < level.maxRows; ++row) {
            // Looking only at the next column and the next row visits each pair once: (0,0) with
            // (1,0) is tried from (0,0) and not again from (1,0).
            for (const Cell to : {Cell{col + 1, row}, Cell{col, row + 1}}) {
                if (to.col >= level.maxCols || to.row >= level.maxRows) continue;
                if (colours[col][row] < 0 || colours[to.col][to.row] < 0) continue;
                // The swap is tried in the copy and undone before any return, so every pair is
                // judged against the same board. Both ends are examined because either piece may
                // complete a line.
                std::swap(colours[col][row], colours[to.col][to.row]);
                const int here = LineThrough(colours, {col, row});
                const int there = LineThrough(colours, to);
                std::swap(colours[col][row], colours[to.col][to.row]);
                const Move move{{col, row}, to};
                // LineThrough gives -1 for no line, the same value that stands for no wanted
                // colour. Without the first test a wanted colour of -1 would accept a swap that
                // lines up nothing.
                if (wantedColour >= 0 && (here == wantedColour || there == wantedColour)) return move;
                if ((here >= 0 || there >= 0) && !any) any = move;
            }
        }
    }
    return any;
}

// Presses the first piece, moves the pointer onto its neighbour and lets go, as a finger
// would; then waits until the board is still and play resumes or the level has ended.
void Play(GameFixture& game, const Move& move) {
    LevelManager& level = game.controller();
    // Both positions are read before the press, since the pieces may move once the pointer does.
    const Vector3 from = level.GetSquare(move.from.col, move.from.row)->item->transform().position();
    const Vector3 to = level.GetSquare(move.to.col, move.to.row)->item->transform().position();
    game.PointerDown(from);
    game.PointerMove(to);
    game.PointerUp(to);
    // The wait may also stop at its 20 second limit. Its result is not checked, so a caller has to
    // read the level's status itself, as PlayUntilTheLevelEnds does.
    game.world.RunUntil([&level] { return !level.DragBlocked() || level.gameStatus() != GameState::Playing; },
                        20.0f, GameFixture::kFrameSeconds);
    game.RunFor(0.5f);
}

// Moves until the level leaves play (or no move is found); the moves made.
int PlayUntilTheLevelEnds(GameFixture& game, int wantedColour, int mostMoves) {
    int moves = 0;
    while (moves < mostMoves) {
        // A board left without a move is reshuffled before play goes on.
        if (game.controller().gameStatus() == GameState::RegenLevel) game.RunUntil(GameState::Playing, 10.0f);
        // Also ends the loop when a reshuffle has not returned to play within its ten seconds.
        if (game.controller().gameStatus() != GameState::Playing) break;
        const std::optional<Move> move = FindMove(game.controller(), wantedColour);
        if (!move) break;
        Play(game, *move);
        ++moves;
    }
    return moves;
}

// A missing canvas or child counts as not shown, and only the object's own active flag is read.
bool Shown(const GameFixture& game, const char* canvas, const char* name) {
    const GameObject* root = game.world.Find(canvas);
    const GameObject* found = root ? root->Find(name) : nullptr;
    return found && found->activeSelf();
}

TEST(WinLosePlay, CollectingTheGoalWithMovesLeftWinsThroughThePreWinSequence) {
    GameFixture game(7);
    ASSERT_TRUE(game.StartLevel(1,
                                "MODE 1\nSIZE 6/6\nLIMIT 0/12\nCOLOR LIMIT 4\nSTARS 30/600/1200\nCOLLECT "
                                "COUNT 3/0\nCOLLECT ITEMS 1/0\n"));
    game.RunFor(1.0f);
    int wins = 0;
    LevelManager::OnWin.Subscribe(&wins, [&wins] { ++wins; });
    LevelManager& level = game.controller();

    // Prefers lines of colour 0. Twelve is the level's own move limit, so the cap here does not
    // cut play short.
    PlayUntilTheLevelEnds(game, 0, 12);

    ASSERT_EQ(level.gameStatus(), GameState::PreWinAnimations);
    EXPECT_EQ(level.ingrCountTarget[0], 0);
    // Taken before the sequence spends the moves. Some must be left, or the zero limit and the
    // higher score checked below would say nothing about them.
    const int movesLeft = level.Limit;
    ASSERT_GT(movesLeft, 0);
    const int scoreAtGoal = LevelManager::Score;
    EXPECT_TRUE(Shown(game, "Canvas", "CompleteLabel"));

    ASSERT_TRUE(game.world.RunUntil([&] { return Shown(game, "Canvas", "PreCompleteBanner"); }, 120.0f,
                                    GameFixture::kFrameSeconds));
    EXPECT_EQ(level.Limit, 0);  // every move left became a striped piece, and all were fired
    EXPECT_TRUE(level.GetAllExtaItems().empty());
    EXPECT_GT(LevelManager::Score, scoreAtGoal);

    ASSERT_TRUE(game.RunUntil(GameState::Win, 4.0f));
    EXPECT_TRUE(Shown(game, "CanvasGlobal", "MenuComplete"));
    EXPECT_GE(level.stars, 1);
    // The extra seconds give a second win report time to arrive.
    game.RunFor(5.0f);
    EXPECT_EQ(wins, 1);
}

TEST(WinLosePlay, RunningOutOfMovesBelowTheFirstStarOffersTheContinue) {
    GameFixture game(7);
    ASSERT_TRUE(game.StartLevel(1, "MODE 0\nSIZE 6/6\nLIMIT 0/2\nCOLOR LIMIT 4\nSTARS 5000/6000/7000\n"));
    game.RunFor(1.0f);
    LevelManager& level = game.controller();

    // Five moves are allowed but the level's limit is 2, so a count of 2 is reached well before
    // the cap. With -1 the first swap that lines up three is taken.
    EXPECT_EQ(PlayUntilTheLevelEnds(game, -1, 5), 2);

    EXPECT_EQ(level.gameStatus(), GameState::PreFailed);
    EXPECT_TRUE(Shown(game, "CanvasGlobal", "PreFailed"));
    EXPECT_EQ(level.Limit, 0);
    EXPECT_GT(LevelManager::Score, 0);
}

}  // namespace
}  // namespace tessera

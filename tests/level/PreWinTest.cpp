/*
 * Checks the sequence between reaching the goal and the Win state. On entering PreWinAnimations
 * the controller turns plain pieces into striped ones, one per leftover move or a fixed number on
 * time levels, then waits until dragging is no longer blocked, fires the special pieces, shows a
 * banner and finally sets Win. The steps are spread over time, so the tests run the board until a
 * condition holds and give each wait an upper bound.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "model/ItemsTypes.h"
#include "platform/engine/GameObject.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

bool IsStriped(ItemsTypes type) {
    return type == ItemsTypes::VERTICAL_STRIPPED || type == ItemsTypes::HORIZONTAL_STRIPPED;
}

// Pieces striped or on their way to it.
long StripedPieces(const LevelManager& level) {
    const LevelManager::PieceList pieces = level.GetItems();
    // Entries can be null, so the pointer is tested before the type. NextType covers a piece that
    // has been chosen but has not changed yet.
    return std::count_if(pieces.begin(), pieces.end(), [](const Item* piece) {
        return piece && (IsStriped(piece->currentType) || IsStriped(piece->NextType()));
    });
}

long PiecesOnBoard(const LevelManager& level) {
    const LevelManager::PieceList pieces = level.GetItems();
    return std::count_if(pieces.begin(), pieces.end(), [](const Item* piece) { return piece != nullptr; });
}

struct Conversion {
    const char* name;
    int cols;
    int rows;
    LIMIT limitType;
    int limit;
    long striped;
    int limitAfter;
};

// Moves are capped at 15: 20 leaves 5, while 4 are all used. A time level converts 8 and leaves
// Limit at 40, but a 3 by 2 board has just 6 pieces to give.
TEST(PreWin, LeftoverMovesOrAFixedNumberOnTimeLevelsBecomeStripedPieces) {
    const Conversion conversions[] = {
        {"twenty moves left, at most fifteen", 9, 9, LIMIT::MOVES, 20, 15, 5},
        {"four moves left", 9, 9, LIMIT::MOVES, 4, 4, 0},
        {"time level", 9, 9, LIMIT::TIME, 40, 8, 40},
        {"time level with six plain pieces", 3, 2, LIMIT::TIME, 40, 6, 40},
    };
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.name);
        BoardFixture board(testing::OpenLevelText(c.cols, c.rows, 5),
                           testing::PatternDump(c.cols, c.rows, [](int col, int row) {
                               return testing::LineFreeColor(col, row);
                           }));
        LevelManager& level = board.level();
        level.limitType = c.limitType;
        level.Limit = c.limit;

        level.gameStatus(GameState::PreWinAnimations);

        // This wait ends as soon as the count is reached, so it cannot notice one conversion too
        // many. The extra run below does that.
        ASSERT_TRUE(board.RunUntil([&] { return StripedPieces(level) == c.striped; }, 20.0f));
        EXPECT_EQ(level.Limit, c.limitAfter);
        // Past the time of one more conversion, and before the first piece is fired.
        board.RunFor(0.6f);
        EXPECT_EQ(StripedPieces(level), c.striped);
        // A full board shows that nothing has been fired yet, so the striped count is not lowered
        // by pieces already gone.
        EXPECT_EQ(PiecesOnBoard(level), c.cols * c.rows);
        EXPECT_EQ(level.Limit, c.limitAfter);
    }
}

TEST(PreWin, WaitsForTheCascadeStillRunningBeforeFiring) {
    BoardFixture board(testing::OpenLevelText(3, 3, 4), "0 1 2\n1 2h 3\n2 3 0\n");
    LevelManager& level = board.level();
    // With no moves left nothing is converted, and the one special piece is the "2h" in the
    // middle.
    level.Limit = 0;
    level.DragBlocked(true);  // the last move's cascade

    level.gameStatus(GameState::PreWinAnimations);
    board.RunFor(5.0f);
    // Five seconds is far more than the two allowed after the release, so the piece is still there
    // because of the block and not because of a short wait.
    EXPECT_EQ(level.GetAllExtaItems().size(), 1u);

    level.DragBlocked(false);
    EXPECT_TRUE(board.RunUntil([&] { return level.GetAllExtaItems().empty(); }, 2.0f));
}

GameObject* Caption(const GameFixture& game, const char* name) {
    return game.world.Find("Canvas")->Find(name);
}

TEST(PreWin, FiresEverySpecialPieceThenShowsTheBannerAndWins) {
    GameFixture game;
    // The goal is blocks, but the text has no grid rows, so the cells are ordinary and there is
    // nothing to clear.
    ASSERT_TRUE(game.StartLevel(1, "MODE 3\nSIZE 7/7\nLIMIT 0/3\nCOLOR LIMIT 5\nSTARS 100/200/300\n"));
    game.RunFor(1.0f);
    int wins = 0;
    LevelManager::OnWin.Subscribe(&wins, [&wins] { ++wins; });
    LevelManager& level = game.controller();
    // Equals the first star value, so the rise checked later must come from pieces fired during
    // the sequence.
    LevelManager::Score = 100;

    level.CheckWinLose();
    ASSERT_EQ(level.gameStatus(), GameState::PreWinAnimations);
    EXPECT_TRUE(Caption(game, "CompleteLabel")->activeSelf());

    // The limit is generous because firing and falling take a varying time; the wait ends at the
    // first frame that shows the banner.
    ASSERT_TRUE(game.world.RunUntil([&] { return Caption(game, "PreCompleteBanner")->activeSelf(); }, 60.0f,
                                    GameFixture::kFrameSeconds));
    EXPECT_EQ(level.gameStatus(), GameState::PreWinAnimations);
    EXPECT_FALSE(Caption(game, "CompleteLabel")->activeSelf());
    EXPECT_EQ(game.audio.clips.back(), "complete");
    EXPECT_EQ(level.Limit, 0);
    EXPECT_TRUE(level.GetAllExtaItems().empty());
    EXPECT_FALSE(level.DragBlocked());
    // No matches and no drag block mean the board has come to rest before the banner appears.
    EXPECT_TRUE(level.GetMatches().empty());
    // Three striped pieces fired: their points count.
    EXPECT_GT(LevelManager::Score, 100);

    ASSERT_TRUE(game.RunUntil(GameState::Win, 3.1f));
    EXPECT_FALSE(Caption(game, "PreCompleteBanner")->activeSelf());
    // Counted over the whole run, so a second raise of OnWin would fail here too.
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace tessera

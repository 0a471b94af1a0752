/*
 * Covers the closing sequence between a won board and the Win state: leftover moves turn into
 * striped pieces, special pieces are fired, a banner is shown, and then the level is won. Tests
 * start it by setting PreWinAnimations or through CheckWinLose, then run frames until a condition
 * holds or a time limit passes. The helpers count pieces from GetItems, where a cell without a
 * piece is null. Score is static and so shared between fixtures, which is why it is set before the
 * runs that check it.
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
    return std::count_if(pieces.begin(), pieces.end(), [](const Item* piece) {
        // NextType counts too, because a piece that has been chosen but has not changed yet would
        // otherwise be missed.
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

// On a moves level each conversion uses up one move, with a ceiling of fifteen: 20 moves give 15
// stripes and leave 5, and 4 moves give 4 and leave 0. On a time level the number is 8 and the
// remaining 40 seconds are untouched; the 3 x 2 board has just six pieces, so it stops at 6.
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

        ASSERT_TRUE(board.RunUntil([&] { return StripedPieces(level) == c.striped; }, 20.0f));
        EXPECT_EQ(level.Limit, c.limitAfter);
        // Past the time of one more conversion, and before the first piece is fired.
        board.RunFor(0.3f);
        EXPECT_EQ(StripedPieces(level), c.striped);
        // Pieces are converted where they stand, so the board must still be full.
        EXPECT_EQ(PiecesOnBoard(level), c.cols * c.rows);
        EXPECT_EQ(level.Limit, c.limitAfter);
    }
}

// The board has one special piece, written 2h, and no moves left, so nothing is converted. While
// DragBlocked is true that piece must survive five seconds; once it is cleared, it must be fired
// within two.
TEST(PreWin, WaitsForTheCascadeStillRunningBeforeFiring) {
    BoardFixture board(testing::OpenLevelText(3, 3, 4), "0 1 2\n1 2h 3\n2 3 0\n");
    LevelManager& level = board.level();
    level.Limit = 0;
    level.DragBlocked(true);  // the last move's cascade

    level.gameStatus(GameState::PreWinAnimations);
    board.RunFor(5.0f);
    EXPECT_EQ(level.GetAllExtaItems().size(), 1u);

    level.DragBlocked(false);
    EXPECT_TRUE(board.RunUntil([&] { return level.GetAllExtaItems().empty(); }, 2.0f));
}

GameObject* Caption(const GameFixture& game, const char* name) {
    return game.world.Find("Canvas")->Find(name);
}

TEST(PreWin, FiresEverySpecialPieceThenShowsTheBannerAndWins) {
    GameFixture game;
    ASSERT_TRUE(game.StartLevel(1, "MODE 3\nSIZE 7/7\nLIMIT 0/3\nCOLOR LIMIT 5\nSTARS 100/200/300\n"));
    game.RunFor(1.0f);
    int wins = 0;
    LevelManager::OnWin.Subscribe(&wins, [&wins] { ++wins; });
    LevelManager& level = game.controller();
    // Equals the first star's 100 points and is the base for the later check that firing added to
    // the score.
    LevelManager::Score = 100;

    level.CheckWinLose();
    ASSERT_EQ(level.gameStatus(), GameState::PreWinAnimations);
    EXPECT_TRUE(Caption(game, "CompleteLabel")->activeSelf());

    // Stops on the frame where the banner appears, so the checks below see the board after the
    // last cascade but before the win. The 60 seconds are an upper bound, not the expected length.
    ASSERT_TRUE(game.world.RunUntil([&] { return Caption(game, "PreCompleteBanner")->activeSelf(); }, 60.0f,
                                    GameFixture::kFrameSeconds));
    EXPECT_EQ(level.gameStatus(), GameState::PreWinAnimations);
    EXPECT_FALSE(Caption(game, "CompleteLabel")->activeSelf());
    EXPECT_EQ(game.audio.clips.back(), "complete");
    EXPECT_EQ(level.Limit, 0);
    EXPECT_TRUE(level.GetAllExtaItems().empty());
    EXPECT_FALSE(level.DragBlocked());
    EXPECT_TRUE(level.GetMatches().empty());
    // Three striped pieces fired: their points count.
    EXPECT_GT(LevelManager::Score, 100);

    // The banner has to give way to the Win state within 3.1 seconds, and OnWin is raised once.
    ASSERT_TRUE(game.RunUntil(GameState::Win, 3.1f));
    EXPECT_FALSE(Caption(game, "PreCompleteBanner")->activeSelf());
    EXPECT_EQ(wins, 1);
}

// A won level of that size and number of colours with `limit` moves left, its closing
// sequence started.
bool StartClosing(GameFixture& game, int cols, int rows, int colors, int limit) {
    if (!game.StartLevel(1, testing::OpenLevelText(cols, rows, colors))) return false;
    LevelManager& level = game.controller();
    LevelManager::Score = 100;
    // Set before the state changes, because the number of conversions is taken from the moves
    // left.
    level.Limit = limit;
    level.gameStatus(GameState::PreWinAnimations);
    return true;
}

struct ClosingBoard {
    const char* name;
    int cols;
    int rows;
    int colors;
};

// Fifteen stripes on a board of few colours keep making special pieces; one at a time,
// each with its cascade, they took minutes, and on a 30 x 30 board they never ended.
TEST(PreWin, EndsWithinTwentySecondsOnBoardsThatKeepMakingSpecialPieces) {
    for (const ClosingBoard& c :
         {ClosingBoard{"9 x 9, three colours", 9, 9, 3}, ClosingBoard{"30 x 30, five colours", 30, 30, 5}}) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        ASSERT_TRUE(StartClosing(game, c.cols, c.rows, c.colors, 20));
        EXPECT_TRUE(game.RunUntil(GameState::Win, 20.0f));
        EXPECT_GT(LevelManager::Score, 100);
    }
}

// The fast-forward runs every frame the sequence would have run, only more of them to each
// picture: the same seed ends with the same points.
TEST(PreWin, ATapFastForwardsTheRestAndTheRulesGiveTheSamePoints) {
    // Plays one closing sequence and returns its score, with the number of steps in frames. It
    // gives -1 if the level does not start, which the check for more than 100 points then catches.
    // The cap of 6000 steps keeps a sequence that never reaches Win from hanging the test.
    const auto closingFrames = [](bool tap, int& frames) {
        GameFixture game;
        if (!StartClosing(game, 7, 7, 4, 10)) return -1;
        // Both runs play the same first 1.5 seconds, so the tap lands inside a sequence that is
        // already under way.
        game.RunFor(1.5f);
        if (tap) {
            game.PointerDown(Vector3::zero());
            game.PointerUp(Vector3::zero());
        }
        for (frames = 0; game.controller().gameStatus() != GameState::Win && frames < 6000; ++frames) {
            game.world.Step(GameFixture::kFrameSeconds);
        }
        EXPECT_EQ(game.world.framesPerStep(), 1) << "the completion menu runs at its own pace";
        return LevelManager::Score.get();
    };
    int playedFrames = 0;
    int tappedFrames = 0;
    const int played = closingFrames(false, playedFrames);
    const int tapped = closingFrames(true, tappedFrames);
    ASSERT_GT(played, 100);
    EXPECT_EQ(tapped, played);
    // One call of Step counts as one here, however many frames it runs. The tapped run must need
    // less than a quarter of the steps: against 1000 played, at most 249.
    EXPECT_LT(tappedFrames * 4, playedFrames);
}

}  // namespace
}  // namespace tessera

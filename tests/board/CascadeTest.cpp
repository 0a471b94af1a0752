#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "board/PieceSpot.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LevelText;
using testing::LineFreeColor;
using testing::OpenLevelText;
using testing::PatternDump;
using testing::SwapLineBoard;

// Runs one cascade the way a standing swap starts it, to its end.
bool RunCascade(BoardFixture& board) {
    // The block comes first because its release marks the end of the cascade. The result is false
    // if that has not happened within 60 seconds.
    board.level().DragBlocked(true);
    board.level().FallingDown();
    return board.RunUntil([&board] { return !board.level().DragBlocked(); }, 60.0f);
}

// No line left, and every cell a piece can enter holds one, resting on it.
void ExpectSettledAndFull(BoardFixture& board) {
    LevelManager& level = board.level();
    EXPECT_TRUE(level.GetMatches().empty()) << board.Dump();
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            Square& cell = board.cell(col, row);
            // Cells that no piece can enter, such as a solid block, may stay empty and are passed
            // over.
            if (!cell.CanGoInto()) continue;
            SCOPED_TRACE("cell " + std::to_string(col) + "," + std::to_string(row));
            Item* piece = cell.item.get();
            // Stops this helper before the null piece is used; the test that called it still goes
            // on.
            ASSERT_NE(piece, nullptr) << board.Dump();
            // Cell and piece refer to each other, and both links must be right: a piece that moved
            // without updating its square would fail here.
            EXPECT_EQ(piece->square.get(), &cell);
            EXPECT_FALSE(piece->falling);
            EXPECT_EQ(piece->transform().position(), PieceSpot(cell));
        }
    }
}

int CountCells(BoardFixture& board, SquareTypes type) {
    int count = 0;
    for (int row = 0; row < board.level().maxRows; ++row) {
        for (int col = 0; col < board.level().maxCols; ++col)
            count += board.cell(col, row).type == type ? 1 : 0;
    }
    return count;
}

class SeededCascade : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeededCascade, SettlesWithNoLineAndEveryCellFilled) {
    BoardFixture board(OpenLevelText(9, 9, 5), SwapLineBoard(), GetParam());
    ASSERT_TRUE(RunCascade(board));
    ExpectSettledAndFull(board);
    // The starting board holds one line, so at least one step must clear something. What follows
    // depends on the seed, so just lower limits are checked.
    EXPECT_GE(board.level().combo, 1);
    EXPECT_GT(LevelManager::Score, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededCascade, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST(Cascade, FillsTheColumnUnderASolidBlockBySlidesFromItsNeighbours) {
    // A solid block on top of column 2; the cells below it start empty.
    const std::string cells = "10 10 40 10 10";
    const std::string open = "10 10 10 10 10";
    BoardFixture board(LevelText(5, 5, 5, {cells, open, open, open, open}),
                       PatternDump(5, 5, [](int col, int row) {
                           // The column starts empty and its top cell is solid, so nothing can
                           // drop into it from above; what fills it has to come sideways from
                           // columns 1 and 3.
                           return col == 2 ? std::string(".") : LineFreeColor(col, row);
                       }));
    ASSERT_TRUE(RunCascade(board));
    EXPECT_EQ(board.cell(2, 0).type, SquareTypes::SOLIDBLOCK);
    // Checked here because ExpectSettledAndFull passes over cells that no piece can enter.
    EXPECT_EQ(board.cell(2, 0).item.get(), nullptr);
    ExpectSettledAndFull(board);
}

TEST(Cascade, SpreadsOneThrivingBlockPerCascadeOntoTheFirstQualifyingNeighbour) {
    const std::string open = "10 10 10 10 10";
    BoardFixture board(LevelText(5, 5, 5, {open, open, "10 10 70 10 10", open, open}),
                       PatternDump(5, 5, [](int col, int row) {
                           // The one cell without a piece is the thriving block itself, and the
                           // board has no line. The cascade therefore has nothing to clear or
                           // fill, and the spread must happen all the same.
                           return col == 2 && row == 2 ? std::string(".") : LineFreeColor(col, row);
                       }));
    ASSERT_TRUE(RunCascade(board));
    // Neighbours are tried bottom, top, left, right.
    EXPECT_EQ(CountCells(board, SquareTypes::THRIVING), 2);
    // The cell below the block at (2, 2) is the first one tried. Its piece is removed, since a
    // thriving cell holds none.
    EXPECT_EQ(board.cell(2, 3).type, SquareTypes::THRIVING);
    EXPECT_EQ(board.cell(2, 3).item.get(), nullptr);

    ASSERT_TRUE(RunCascade(board));
    // The count goes from 1 to 2 to 3 over two cascades. Which cell the second spread takes is
    // left open.
    EXPECT_EQ(CountCells(board, SquareTypes::THRIVING), 3);
}

// The spread takes the cell of a plain piece only: the bottom neighbour comes first, but a
// special piece or a timed bomb there keeps its cell, and the block grows upwards instead.
TEST(Cascade, ThrivingBlocksDoNotSpreadOntoSpecialPieces) {
    for (const char* kept : {"0h", "0p", "*", "0b3"}) {
        SCOPED_TRACE(kept);
        BoardFixture board(LevelText(1, 3, 3, {"10", "70", "10"}), std::string("1\n.\n") + kept);
        const Ref<Item> special = board.piece(0, 2);
        ASSERT_TRUE(RunCascade(board));
        EXPECT_EQ(board.cell(0, 0).type, SquareTypes::THRIVING);
        EXPECT_EQ(board.cell(0, 2).type, SquareTypes::EMPTY);
        EXPECT_TRUE(special);
        EXPECT_EQ(board.piece(0, 2), special.get());
    }
}

TEST(Cascade, SpreadsNoThrivingBlockAfterOneWasDestroyed) {
    // Thriving blocks at the top right and the bottom left; the line at (2..4, 1) hits
    // the top right one.
    const std::string open = "10 10 10 10 10";
    BoardFixture board(LevelText(5, 5, 5, {"10 10 10 10 70", open, open, open, "70 10 10 10 10"}),
                       PatternDump(5, 5, [](int col, int row) {
                           // The line ends at (4, 1), right below the thriving block at (4, 0).
                           // The other block at (0, 4) is out of its reach and is there to show
                           // whether a spread takes place.
                           if ((col == 4 && row == 0) || (col == 0 && row == 4)) return std::string(".");
                           if (row == 1 && col >= 2) return std::string("0");
                           return LineFreeColor(col, row);
                       }));
    ASSERT_TRUE(RunCascade(board));
    EXPECT_EQ(board.cell(4, 0).type, SquareTypes::EMPTY);
    // One block is left: the upper one was destroyed and the lower one did not spread.
    EXPECT_EQ(CountCells(board, SquareTypes::THRIVING), 1);
    // The mark must not outlast its cascade, or it could hold back the spread in the next one.
    EXPECT_FALSE(board.level().thrivingBlockDestroyed);
}

TEST(Cascade, PollsWaitForFallsAndDestroyAnimationsButNotForFallsBeforeTheWin) {
    BoardFixture board(OpenLevelText(3, 3, 4), "0 1 2\n1 2 0\n2 0 1");
    LevelManager& level = board.level();
    EXPECT_TRUE(level.IsAllItemsFallDown());
    EXPECT_TRUE(level.IsAllDestoyFinished());

    Item* piece = board.piece(1, 1);
    // No frame runs in this test, so the flags stay as set and the polls alone are checked.
    piece->falling = true;
    EXPECT_FALSE(level.IsAllItemsFallDown());
    // The piece is still marked as falling, but in this state the poll no longer waits for it.
    level.GameStatus = GameState::PreWinAnimations;
    EXPECT_TRUE(level.IsAllItemsFallDown());

    piece->destroying = true;
    EXPECT_FALSE(level.IsAllDestoyFinished());
    // The piece stays marked as destroying; it is the finished animation that releases the poll.
    piece->animationFinished = true;
    EXPECT_TRUE(level.IsAllDestoyFinished());
}

// The polls see every active piece object of their own board, on a cell or not, and
// nothing of another board alive beside it.
TEST(Cascade, PollsSeeTheActivePiecesOfTheirOwnBoardOnly) {
    BoardFixture board(OpenLevelText(3, 3, 4), "0 1 2\n1 2 0\n2 0 1");
    // An equal board alive at the same time: a poll that looked at pieces of both would report the
    // falling one here as well.
    BoardFixture other(OpenLevelText(3, 3, 4), "0 1 2\n1 2 0\n2 0 1");
    LevelManager& level = board.level();
    Item* piece = board.piece(1, 1);
    piece->falling = true;
    // Takes the piece off its cell but leaves the object alive. The poll must still find it, so
    // going over the cells would not be enough.
    board.cell(1, 1).item.reset();
    EXPECT_FALSE(level.IsAllItemsFallDown());
    EXPECT_TRUE(other.level().IsAllItemsFallDown());

    // An inactive piece does not count, and it counts again once switched on, as its falling flag
    // is still set.
    piece->gameObject().SetActive(false);
    EXPECT_TRUE(level.IsAllItemsFallDown());
    piece->gameObject().SetActive(true);
    EXPECT_FALSE(level.IsAllItemsFallDown());

    // No frame is run afterwards, so a destroyed piece must drop out of the poll at once.
    board.world().Destroy(&piece->gameObject());
    EXPECT_TRUE(level.IsAllItemsFallDown());
}

int ShownCaptions(const LevelManager& level) {
    int shown = 0;
    for (const GameObjectHandle& caption : level.gratzWords) shown += caption->activeSelf() ? 1 : 0;
    return shown;
}

// Colours 0, 1 and 2 at the bottom left fall into three lines one after the other:
// 0 0 0 at the bottom, then 1 1 1 (the two above it and the one beside it), then 2 2 2.
// Everything else uses colours 3 .. 5, which never join them.
std::string ThreeStepChainBoard() {
    // Row 8 starts as 0 0 0 1, row 7 as 2 1 1, and row 6 has 2 2 at columns 1 and 2. Once the 0s
    // are gone, row 8 reads 2 1 1 1; once the 1s are gone, it reads 2 2 2.
    return PatternDump(9, 9, [](int col, int row) {
        if (row == 8 && col <= 2) return std::string("0");
        if ((row == 8 && col == 3) || (row == 7 && (col == 1 || col == 2))) return std::string("1");
        if ((row == 7 && col == 0) || (row == 6 && (col == 1 || col == 2))) return std::string("2");
        // The remainder runs from 0 to 2, so the colours are 3 to 5, and direct neighbours differ:
        // row 0 begins 3 5 4.
        return std::to_string(3 + (row + 2 * col) % 3);
    });
}

struct PraiseCase {
    const char* name;
    std::string dump;
    std::uint64_t seed;
    int shownCaptions;
};
// Found by the test library through the parameter's namespace, so a failing case is reported by
// its name and not as raw bytes.
void PrintTo(const PraiseCase& param, std::ostream* out) { *out << param.name; }

class Praise : public ::testing::TestWithParam<PraiseCase> {};

TEST_P(Praise, ShowsOneCaptionAfterThreeStepsWithLinesAndNoneForASingleLine) {
    BoardFixture board(OpenLevelText(9, 9, 6), GetParam().dump, GetParam().seed);
    LevelManager& level = board.level();
    // The captions start hidden, so the number of active ones afterwards is the number that the
    // cascade showed.
    for (const char* name : {"Sweet", "Great", "Awesome"}) {
        GameObject* caption = board.world().CreateGameObject(name);
        caption->SetActive(false);
        level.gratzWords.push_back(caption->handle());
    }
    ASSERT_TRUE(RunCascade(board));
    EXPECT_EQ(ShownCaptions(level), GetParam().shownCaptions);
    // A combo of 1 shows that the refill made no further line. Without this check the case could
    // pass without having tested a single line.
    if (GetParam().shownCaptions == 0) {
        EXPECT_EQ(level.combo, 1);
    }
}

// The single line lies in row 0, with no pieces above it to fall. Three new pieces are all that
// changes, which keeps the chance of a second line small, and the fixed seed makes the outcome
// repeatable.
INSTANTIATE_TEST_SUITE_P(Cascades, Praise,
                         ::testing::Values(PraiseCase{"ThreeSteps", ThreeStepChainBoard(), 1, 1},
                                           PraiseCase{"SingleLine", SwapLineBoard(0), 1, 0}),
                         [](const ::testing::TestParamInfo<PraiseCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tessera

/*
 * Runs timed bombs on 5 x 5 boards and checks their countdown label, the failure that a bomb at
 * zero brings, and how a level with a bomb goal places and replaces its bombs. Bombs reach a board
 * in two ways: written into the dump, or made by the level out of plain pieces. Some tests write a
 * bomb's count directly to isolate what follows from it, while the drag test lets a real move
 * lower it. Effects take frames to appear, so a test acts, then steps or runs the board, then
 * reads the pieces and the level's counters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/board/SwapSupport.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LineFreeColor;
using testing::PatternDump;
using testing::PieceAt;

// A 5 x 5 level of open cells whose goal is to clear six bombs, two at a time, each
// counting down from 3 to 5 moves.
std::string BombLevel() {
    std::string text = "MODE 4\nSIZE 5/5\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\nBOMB MODE 6/2/3/5\n";
    for (int row = 0; row < 5; ++row) text += "10 10 10 10 10\n";
    return text;
}

// Plain line-free pieces with timed bombs (countdown `countdown`) on the listed cells.
std::string BombDump(const std::vector<std::pair<int, int>>& bombs, int countdown) {
    return PatternDump(5, 5, [&](int col, int row) {
        for (const auto& [bombCol, bombRow] : bombs) {
            // The bomb keeps the cell's line-free colour, so adding it creates no line: colour 2
            // with countdown 4 becomes 2b4.
            if (bombCol == col && bombRow == row)
                return LineFreeColor(col, row) + "b" + std::to_string(countdown);
        }
        return LineFreeColor(col, row);
    });
}

std::vector<Item*> Bombs(BoardFixture& board) {
    std::vector<Item*> bombs;
    for (Item* piece : board.level().GetItems()) {
        // Either field is enough to count a piece as a bomb, so callers that need the change to be
        // complete check currentType as well. Null entries are skipped.
        if (piece && (piece->currentType == ItemsTypes::BOMB || piece->debugType == ItemsTypes::BOMB)) {
            bombs.push_back(piece);
        }
    }
    return bombs;
}

bool CountdownShown(const Item& bomb) {
    // A bomb may have no label yet, hence the null test first. A label that is itself active still
    // counts as hidden when a parent of it is inactive.
    return bomb.stackUI != nullptr && bomb.stackUI->gameObject().activeInHierarchy();
}

// The label follows the count; one made anew after its panel went (a prefab look clears
// the piece's children) shows the count at once, though the count did not change.
TEST(BombCountdown, LabelFollowsTheCountAndANewLabelShowsItAtOnce) {
    BoardFixture board(testing::OpenLevelText(5, 5, 5), BombDump({{2, 2}}, 2));
    Item& bomb = PieceAt(board, 2, 2);
    board.Step();
    ASSERT_TRUE(CountdownShown(bomb));
    EXPECT_EQ(bomb.stackUI->text, "2");
    // Written by hand, without a move, so the label has to pick the new count up from the piece
    // itself.
    bomb.stack = 1;
    board.Step();
    EXPECT_EQ(bomb.stackUI->text, "1");

    GameObject* panel = bomb.gameObject().Find("BombCountdown");
    ASSERT_NE(panel, nullptr);
    board.world().Destroy(panel);
    board.Step();
    ASSERT_TRUE(CountdownShown(bomb));
    EXPECT_EQ(bomb.stackUI->text, "1");
}

TEST(BombFailure, TwoBombsAtZeroRunOneSequenceIntoPreFailedAndRestartAtThreeAfterIt) {
    BoardFixture board(testing::OpenLevelText(5, 5, 5), BombDump({{2, 2}, {4, 4}}, 1));
    LevelManager& level = board.level();
    Item& first = PieceAt(board, 2, 2);
    Item& second = PieceAt(board, 4, 4);
    board.Step();
    ASSERT_TRUE(CountdownShown(first));
    EXPECT_EQ(first.stackUI->text, "1");
    // Taken before anything moves, as the reference for the check that the bomb is back in its
    // place after the sequence.
    const Vector3 firstPlace = first.transform().position();

    // The move's countdown takes both to zero.
    first.stack = 0;
    // Both counts reach zero before the next step, so a single update meets two bombs that could
    // each start a failure.
    second.stack = 0;
    board.Step();
    const Vector3 firstScale = first.transform().localScale;
    EXPECT_EQ(level.Limit, 0);
    EXPECT_FALSE(CountdownShown(first));
    for (Item* piece : level.GetItems()) EXPECT_TRUE(piece->destroying) << "the board freezes";
    // Either bomb may be the one chosen, so the sum is tested: 1 + 0 and 0 + 1 pass, 0 means no
    // sequence and 2 means two at once.
    EXPECT_EQ((first.bombSelection ? 1 : 0) + (second.bombSelection ? 1 : 0), 1) << "one failure sequence";

    board.RunFor(0.6f);
    const Item& goingOff = first.bombSelection ? first : second;
    EXPECT_NEAR(goingOff.transform().position().xy().magnitude(), 0.0f, 0.1f)
        << "it flew to the board's centre";
    // The bound is 2.5 rather than 3 so that the check does not depend on the exact frame: from a
    // scale of 1, anything above 2.5 passes.
    EXPECT_GT(goingOff.transform().localScale.x, 2.5f * firstScale.x)
        << "and swelled to three times its size";

    ASSERT_TRUE(board.RunUntil([&] { return level.gameStatus() == GameState::PreFailed; }, 5.0f));
    EXPECT_FALSE(first.bombSelection);
    EXPECT_FALSE(second.bombSelection);
    // Holds for the first bomb whether it flew or stayed, so the test need not know which one was
    // picked.
    EXPECT_EQ(first.transform().position(), firstPlace);
    EXPECT_NEAR(first.transform().localScale.x, firstScale.x, 0.01f) << "the bomb swelled and shrank back";
    EXPECT_TRUE(first.sprRenderer->enabled());

    // Two seconds of waiting show that the count stays at zero and the board stays frozen until
    // the state goes back to Playing.
    board.RunFor(2.0f);  // the continue offer is open
    EXPECT_EQ(first.stack, 0);
    EXPECT_TRUE(first.destroying);

    level.gameStatus(GameState::Playing);  // a continue was bought
    board.Step();
    board.Step();
    // Both bombs must restart, including the one that never flew; otherwise it would still stand
    // at zero when play resumes.
    for (Item* bomb : {&first, &second}) {
        EXPECT_EQ(bomb->stack, 3);
        EXPECT_TRUE(CountdownShown(*bomb));
        EXPECT_EQ(bomb->stackUI->text, "3");
    }
    for (Item* piece : level.GetItems()) EXPECT_FALSE(piece->destroying);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);
}

// A level already won fires its bombs with its other special pieces; none goes off.
TEST(BombFailure, NoBombGoesOffOnceTheLevelIsWon) {
    BoardFixture board(testing::OpenLevelText(5, 5, 5), BombDump({{2, 2}}, 1));
    LevelManager& level = board.level();
    board.Step();
    // Goes through the setter, so the state's entry actions run too, before the bomb is put at
    // zero.
    level.gameStatus(GameState::PreWinAnimations);
    PieceAt(board, 2, 2).stack = 0;
    board.RunFor(3.0f);
    EXPECT_NE(level.gameStatus(), GameState::PreFailed);
    EXPECT_FALSE(level.bombGoingOff);
    EXPECT_GT(level.Limit, 0) << "a bomb going off would have spent the limit";
}

// Six bombs to clear, two at a time: each of the first four cleared is replaced, the
// fifth and sixth are not, so six bombs appear in all.
TEST(BombGoal, ClearedBombsAreReplacedWhileEnoughAreStillToClear) {
    BoardFixture board(BombLevel(), BombDump({{0, 0}, {4, 4}}, 4));
    LevelManager& level = board.level();
    board.Step();
    // Holds the bombs met so far, starting with the two from the dump; whatever is added later is
    // a replacement.
    std::set<Item*> seen;
    for (Item* bomb : Bombs(board)) seen.insert(bomb);
    // Active bombs are the smaller of 2 and the number still to clear: after four cleared 6 - 4 =
    // 2 remain, after five 1, after six 0.
    const int activeAfter[] = {2, 2, 2, 2, 1, 0};
    for (int cleared = 1; cleared <= 6; ++cleared) {
        const std::vector<Item*> bombs = Bombs(board);
        ASSERT_FALSE(bombs.empty());
        bombs.front()->DestroyItem(true);
        board.RunFor(0.5f);  // gone, and a replacement has turned into a bomb

        EXPECT_EQ(level.currentBombsToWinGame, cleared);
        EXPECT_EQ(level.currentBombsActive, activeAfter[cleared - 1]);
        for (Item* bomb : Bombs(board)) {
            // insert reports false for a bomb already known, so the checks below run once per
            // replacement, when it first appears.
            if (!seen.insert(bomb).second) continue;
            EXPECT_EQ(bomb->currentType, ItemsTypes::BOMB);
            EXPECT_GE(bomb->stack, 3);
            EXPECT_LE(bomb->stack, 5);
            EXPECT_TRUE(bomb->canStack);
        }
        EXPECT_EQ(static_cast<int>(Bombs(board).size()), level.currentBombsActive);
    }
    // Two bombs from the dump plus four replacements make six; a replacement too many or too few
    // changes this total.
    EXPECT_EQ(seen.size(), 6u);
}

// One run of the drag test: the cell of the bomb with a single move left, and the state the level
// must end in.
struct MoveOnBombs {
    const char* name;
    std::pair<int, int> bombAtOne;
    GameState after;
};

class LastMoveOfABomb : public ::testing::TestWithParam<MoveOnBombs> {};

// Moving (2, 0) down lines up 0h 0 0 on row 1; the striped piece then clears row 1. A
// bomb with one move left goes off unless that clear takes it first.
TEST_P(LastMoveOfABomb, GoesOffUnlessTheMovesLineClearCatchesIt) {
    const auto [bombCol, bombRow] = GetParam().bombAtOne;
    // The bomb at (4, 4) lies off row 1 and starts at 2, so it outlives the clear and shows how
    // many moves were counted.
    testing::Cells cells = {{{0, 1}, "0h"}, {{1, 1}, "0"}, {{2, 1}, "1"}, {{2, 0}, "0"}, {{4, 4}, "2b2"}};
    cells[{bombCol, bombRow}] = LineFreeColor(bombCol, bombRow) + "b1";
    BoardFixture board(testing::OpenLevelText(5, 5, 5), testing::LineFreeBoard(5, 5, cells));
    LevelManager& level = board.level();
    // A handle instead of a reference, because the clear may destroy this bomb; the handle then
    // tests false.
    const GameObjectHandle bomb = PieceAt(board, bombCol, bombRow).gameObject().handle();
    Item& counting = PieceAt(board, 4, 4);

    testing::Drag(board, 2, 0, testing::kDragDown);
    // Stops at whichever end comes first: the level failed, or the board takes drags again.
    // Waiting for one of them alone would time out in the other case.
    ASSERT_TRUE(board.RunUntil(
        [&] { return level.gameStatus() == GameState::PreFailed || !level.DragBlocked(); }, 10.0f));
    EXPECT_EQ(level.gameStatus(), GetParam().after) << board.Dump();
    // Expected in both cases: the move counts once, taking 2 to 1, whether or not the other bomb
    // goes off.
    EXPECT_EQ(counting.stack, 1);
    // A bomb that goes off is still on the board afterwards, while a bomb caught by the clear is
    // gone.
    EXPECT_EQ(static_cast<bool>(bomb), GetParam().after == GameState::PreFailed);
}

// (4, 1) lies on the row that the striped piece clears; (4, 3) does not, so nothing removes that
// bomb in time.
INSTANTIATE_TEST_SUITE_P(Bombs, LastMoveOfABomb,
                         ::testing::Values(MoveOnBombs{"CaughtByTheClear", {4, 1}, GameState::Playing},
                                           MoveOnBombs{"Elsewhere", {4, 3}, GameState::PreFailed}),
                         [](const ::testing::TestParamInfo<MoveOnBombs>& param) { return param.param.name; });

struct Placement {
    const char* name;
    std::string dump;
    int bombsAfter;
};

class BombPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(BombPlacement, TurnsRandomPlainPiecesIntoBombsOnlyOnABoardWithoutAny) {
    BoardFixture board(BombLevel(), GetParam().dump);
    LevelManager& level = board.level();
    // Read before RandomBombs runs, so that the level's own bombs can be told from those it makes.
    const std::vector<Item*> before = Bombs(board);
    level.RandomBombs();
    board.RunFor(0.5f);

    const std::vector<Item*> bombs = Bombs(board);
    EXPECT_EQ(static_cast<int>(bombs.size()), GetParam().bombsAfter);
    EXPECT_EQ(level.currentBombsActive, GetParam().bombsAfter);
    for (Item* bomb : bombs) {
        EXPECT_EQ(bomb->currentType, ItemsTypes::BOMB);
        // The range 3 to 5 applies to random bombs. The level's own bomb starts at 7 and would
        // fail it.
        if (!before.empty()) continue;
        EXPECT_GE(bomb->stack, 3);
        EXPECT_LE(bomb->stack, 5);
    }
    if (!before.empty()) {
        EXPECT_EQ(bombs, before) << "the level's own bombs are kept, none added";
    }
}

// The level asks for two bombs at a time. A full board gets both, a board that already has one is
// not topped up to two, and a board whose single piece is at (2, 4) can yield just one.
INSTANTIATE_TEST_SUITE_P(Boards, BombPlacement,
                         ::testing::Values(Placement{"FullBoardGetsTwo", BombDump({}, 1), 2},
                                           Placement{"LevelBombIsKeptAlone", BombDump({{3, 1}}, 7), 1},
                                           Placement{"OnePlainPieceBecomesTheOnlyBomb",
                                                     PatternDump(5, 5,
                                                                 [](int col, int row) {
                                                                     return col == 2 && row == 4
                                                                                ? std::string("1")
                                                                                : std::string(".");
                                                                 }),
                                                     1}),
                         [](const ::testing::TestParamInfo<Placement>& param) { return param.param.name; });

}  // namespace
}  // namespace tessera

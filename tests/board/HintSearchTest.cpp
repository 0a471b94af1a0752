/*
 * Checks which move the hint finder proposes and when its tip plays. Boards are written as text,
 * the level by Level and the pieces by Dump, then loaded by BoardFixture, and the finder is added
 * to the level's own game object. The parameterised test calls FindMove directly and compares
 * mover, direction, shape and piece list with a table row. The later tests start the
 * CheckPossibleCombines coroutine instead and advance the board with RunFor, so their results
 * depend on the seconds passed, on the lock and on state changed during a wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardDump.h"
#include "hints/AI.h"
#include "hints/MovePattern.h"
#include "platform/engine/Animator.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::PatternDump;
using testing::PieceAt;

struct Cell {
    int col;
    int row;
};

struct PlacedPiece {
    Cell at;
    std::string token;
};

// A 5 x 5 board holding only the listed pieces; the listed cells are wire cages.
std::string Level(const std::vector<Cell>& cages = {}) {
    std::vector<std::string> rows;
    for (int row = 0; row < 5; ++row) {
        std::string line;
        for (int col = 0; col < 5; ++col) {
            const bool caged = std::any_of(cages.begin(), cages.end(),
                                           [&](Cell cage) { return cage.col == col && cage.row == row; });
            // The cell text is wrapped in std::string because two plain character pointers cannot
            // be added. With a cage at (1, 2), row 2 becomes "10 30(1) 10 10 10".
            line += (col > 0 ? " " : "") + std::string(caged ? "30(1)" : "10");
        }
        rows.push_back(line);
    }
    return testing::LevelText(5, 5, 4, rows);
}

std::string Dump(const std::vector<PlacedPiece>& pieces) {
    return PatternDump(5, 5, [&](int col, int row) {
        // If two pieces name the same cell, the one listed first wins. A piece listed outside the
        // 5 x 5 grid is never asked for and so vanishes silently.
        for (const PlacedPiece& piece : pieces) {
            if (piece.at.col == col && piece.at.row == row) return piece.token;
        }
        // Must be a std::string, as piece.token is: both returns of the lambda have to deduce the
        // same type.
        return std::string(".");
    });
}

// The target cell (2, 2) holds a piece of colour 3; the colour-0 pieces around it make
// exactly one of the moves the finder knows.
std::vector<PlacedPiece> AroundTarget(std::vector<Cell> zeros) {
    // The order of the list has no effect on the board, since Dump looks pieces up by cell. The
    // expected order of a move is therefore written out separately in HintCase::move.
    std::vector<PlacedPiece> pieces = {{{2, 2}, "3"}};
    for (Cell cell : zeros) pieces.push_back({cell, "0"});
    return pieces;
}

struct HintCase {
    const char* name;
    std::vector<PlacedPiece> pieces;
    // Cells written as "30(1)" instead of "10". The piece on such a cell still comes from pieces.
    std::vector<Cell> cages;
    // The move expected, the mover first; none when the board has no move.
    std::vector<Cell> move;
    // Left as {} in the rows without a move, where the test returns before comparing it.
    Vector3 direction;
    // The twelve numbered patterns keep this default, including the straight rows and columns of
    // patterns 9 to 12. The four Gap rows with a move set VShape.
    CombineType shape = CombineType::LShape;
};

// Coordinates are (col, row); row 0 is the top.
const std::vector<HintCase> kCases = {
    {"Pattern1BelowMovesUpBesideTwoOnTheLeft",
     AroundTarget({{2, 3}, {1, 2}, {0, 2}}),
     {},
     {{2, 3}, {1, 2}, {0, 2}},
     kMoveUp},
    {"Pattern2AboveMovesDownBesideTwoOnTheLeft",
     AroundTarget({{2, 1}, {1, 2}, {0, 2}}),
     {},
     {{2, 1}, {1, 2}, {0, 2}},
     kMoveDown},
    {"Pattern3BelowMovesUpBesideTwoOnTheRight",
     AroundTarget({{2, 3}, {3, 2}, {4, 2}}),
     {},
     {{2, 3}, {3, 2}, {4, 2}},
     kMoveUp},
    {"Pattern4AboveMovesDownBesideTwoOnTheRight",
     AroundTarget({{2, 1}, {3, 2}, {4, 2}}),
     {},
     {{2, 1}, {3, 2}, {4, 2}},
     kMoveDown},
    {"Pattern5RightMovesLeftUnderTwoAbove",
     AroundTarget({{3, 2}, {2, 1}, {2, 0}}),
     {},
     {{3, 2}, {2, 1}, {2, 0}},
     kMoveLeft},
    {"Pattern6RightMovesLeftOverTwoBelow",
     AroundTarget({{3, 2}, {2, 3}, {2, 4}}),
     {},
     {{3, 2}, {2, 3}, {2, 4}},
     kMoveLeft},
    {"Pattern7LeftMovesRightUnderTwoAbove",
     AroundTarget({{1, 2}, {2, 1}, {2, 0}}),
     {},
     {{1, 2}, {2, 1}, {2, 0}},
     kMoveRight},
    {"Pattern8LeftMovesRightOverTwoBelow",
     AroundTarget({{1, 2}, {2, 3}, {2, 4}}),
     {},
     {{1, 2}, {2, 3}, {2, 4}},
     kMoveRight},
    {"Pattern9LeftMovesRightIntoARow",
     AroundTarget({{1, 2}, {3, 2}, {4, 2}}),
     {},
     {{1, 2}, {3, 2}, {4, 2}},
     kMoveRight},
    {"Pattern10RightMovesLeftIntoARow",
     AroundTarget({{3, 2}, {1, 2}, {0, 2}}),
     {},
     {{3, 2}, {1, 2}, {0, 2}},
     kMoveLeft},
    {"Pattern11AboveMovesDownIntoAColumn",
     AroundTarget({{2, 1}, {2, 3}, {2, 4}}),
     {},
     {{2, 1}, {2, 3}, {2, 4}},
     kMoveDown},
    {"Pattern12BelowMovesUpIntoAColumn",
     AroundTarget({{2, 3}, {2, 1}, {2, 0}}),
     {},
     {{2, 3}, {2, 1}, {2, 0}},
     kMoveUp},
    {"GapLeftPieceMovesRightBetweenAboveAndBelow",
     AroundTarget({{2, 1}, {2, 3}, {1, 2}}),
     {},
     {{1, 2}, {2, 3}, {2, 1}},
     kMoveRight,
     CombineType::VShape},
    {"GapRightPieceMovesLeftBetweenAboveAndBelow",
     AroundTarget({{2, 1}, {2, 3}, {3, 2}}),
     {},
     {{3, 2}, {2, 3}, {2, 1}},
     kMoveLeft,
     CombineType::VShape},
    {"GapBelowPieceMovesUpBetweenLeftAndRight",
     AroundTarget({{2, 3}, {1, 2}, {3, 2}}),
     {},
     {{2, 3}, {1, 2}, {3, 2}},
     kMoveUp,
     CombineType::VShape},
    {"GapAbovePieceMovesDownBetweenLeftAndRight",
     AroundTarget({{2, 1}, {1, 2}, {3, 2}}),
     {},
     {{2, 1}, {1, 2}, {3, 2}},
     kMoveDown,
     CombineType::VShape},
    {"FourMatchingSidesAreNoMove", AroundTarget({{2, 1}, {2, 3}, {1, 2}, {3, 2}}), {}, {}, {}},
    {"CagedPartnerStillCounts",
     AroundTarget({{2, 3}, {1, 2}, {0, 2}}),
     {{1, 2}},
     {{2, 3}, {1, 2}, {0, 2}},
     kMoveUp},
    {"CagedMoverCannotMove", AroundTarget({{2, 3}, {1, 2}, {0, 2}}), {{2, 3}}, {}, {}},
    {"CagedGapMoverCannotMove", AroundTarget({{2, 1}, {2, 3}, {1, 2}}), {{1, 2}}, {}, {}},
    {"CagedTargetIsNeverProposed", AroundTarget({{2, 3}, {1, 2}, {0, 2}}), {{2, 2}}, {}, {}},
    {"EarlierPatternWinsAtOneTarget",
     AroundTarget({{2, 3}, {1, 2}, {0, 2}, {3, 2}, {4, 2}}),
     {},
     {{2, 3}, {1, 2}, {0, 2}},
     kMoveUp},
    {"ColourZeroBeforeColourOneInTheCorner",
     {{{1, 0}, "3"},
      {{0, 0}, "1"},
      {{2, 0}, "1"},
      {{3, 0}, "1"},
      {{4, 3}, "3"},
      {{4, 4}, "0"},
      {{3, 3}, "0"},
      {{2, 3}, "0"}},
     {},
     {{4, 4}, {3, 3}, {2, 3}},
     kMoveUp},
    {"LeftColumnBeforeTopRow",
     {{{1, 4}, "3"},
      {{0, 4}, "0"},
      {{2, 4}, "0"},
      {{3, 4}, "0"},
      {{4, 1}, "3"},
      {{4, 0}, "0"},
      {{4, 2}, "0"},
      {{4, 3}, "0"}},
     {},
     {{0, 4}, {2, 4}, {3, 4}},
     kMoveRight},
};

class HintPatterns : public ::testing::TestWithParam<HintCase> {};

// Rows with several possible moves pin the search order. Colour 0 at target (4, 3) beats colour 1
// at target (1, 0), so colour counts before position; with one colour, target (1, 4) beats (4, 1),
// so the column counts before the row. At a single target, pattern 1 beats pattern 3 although both
// have the same mover.
TEST_P(HintPatterns, ProposeTheFirstMoveInScanOrder) {
    const HintCase& hint = GetParam();
    BoardFixture board(Level(hint.cages), Dump(hint.pieces));
    AI& finder = board.level().gameObject().AddComponent<AI>();

    const bool found = finder.FindMove();
    // Has to be an ASSERT: if a move were found where none is expected, the lines below would
    // index an empty hint.move.
    ASSERT_EQ(found, !hint.move.empty()) << board.Dump();
    if (!found) return;
    // Compares addresses, so another piece of the same colour does not pass for the mover.
    EXPECT_EQ(finder.tipItem.get(), &PieceAt(board, hint.move[0].col, hint.move[0].row));
    EXPECT_EQ(finder.vDirection, hint.direction);
    EXPECT_EQ(finder.combineType, hint.shape);
    std::vector<Item*> expected;
    for (Cell cell : hint.move) expected.push_back(&PieceAt(board, cell.col, cell.row));
    std::vector<Item*> listed;
    for (const Ref<Item>& piece : finder.GetCombine()) listed.push_back(piece.get());
    // Order matters here, not just membership. For a piece entering from the left between two
    // others, the list is the mover (1, 2), then the piece below (2, 3), then the one above (2,
    // 1).
    EXPECT_EQ(listed, expected);
}

// The row's name becomes part of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Board, HintPatterns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HintCase>& param) { return param.param.name; });

// A board whose one move is pattern 1: (2, 3) moves up between (1, 2) and (0, 2).
const std::vector<PlacedPiece> kOneMove = AroundTarget({{2, 3}, {1, 2}, {0, 2}});

// Bundles a board with one known move, or none when its mover is caged, and a finder attached to
// it. Nothing runs until Start is called and the board is then advanced.
class Search {
public:
    explicit Search(const std::vector<Cell>& cages = {})
        : board(Level(cages), Dump(kOneMove)), finder(board.level().gameObject().AddComponent<AI>()) {}

    void Start() { finder.StartCoroutine(finder.CheckPossibleCombines()); }
    // Looks at the last trigger alone, so a trigger set on the piece after "tip" would hide it.
    bool Tipped(Cell cell) { return PieceAt(board, cell.col, cell.row).anim->lastTrigger() == "tip"; }
    // Detects a reshuffle by its sound. The clip list keeps what was played earlier, so once true
    // this stays true for the board.
    bool Reshuffled() {
        const std::vector<std::string>& clips = board.audio().clips;
        return std::find(clips.begin(), clips.end(), "noMatch") != clips.end();
    }

    // Must stay declared before finder: members are initialised in declaration order, and finder's
    // initialiser reads board.
    BoardFixture board;
    AI& finder;
};

TEST(HintDisplay, PlaysTipOnTheMovesPiecesOnceASecondAfterTheSearchFindsIt) {
    Search search;
    search.Start();
    // A second search over the same board, to show that two searches do not lead to two displays.
    search.Start();
    // By 1.05 s the move is found and its display is waiting; by 2.05 s, after the next run, the
    // tip has played and corCount is back to 0.
    search.board.RunFor(1.05f);
    EXPECT_EQ(search.finder.corCount, 1) << "two searches found the move, one display runs";
    EXPECT_FALSE(search.Tipped({2, 3}));

    search.board.RunFor(1.0f);
    for (Cell cell : {Cell{2, 3}, Cell{1, 2}, Cell{0, 2}}) EXPECT_TRUE(search.Tipped(cell));
    EXPECT_FALSE(search.Tipped({2, 2})) << "the target's own piece is not part of the move";
    EXPECT_EQ(search.finder.corCount, 0);
    EXPECT_FALSE(search.Reshuffled());
}

TEST(HintDisplay, EndsWithoutTipWhenAMoveIsMadeDuringItsWait) {
    Search search;
    search.Start();
    // Stops in the display's wait: the move is already found, the tip not yet played.
    search.board.RunFor(1.05f);
    // A swap stands and its cascade starts.
    search.board.level().moveID += 1;
    search.board.level().dragBlocked = true;
    // The move counter, the lock and this flag change together, as a real move would change them,
    // so the test does not tell which of them ends the display.
    search.finder.allowShowTip = false;

    search.board.RunFor(1.0f);
    EXPECT_FALSE(search.Tipped({2, 3}));
    EXPECT_EQ(search.finder.corCount, 0);
}

TEST(HintSearch, ADeadBoardIsReshuffledButNotWhileTheBoardIsLocked) {
    // The only move's mover is caged, so the board has none.
    Search search({{2, 3}});
    LevelManager& level = search.board.level();
    // The lock must be set before the search starts, so that the search meets it.
    level.dragBlocked = true;
    search.Start();
    search.board.RunFor(3.0f);
    level.dragBlocked = false;
    // Time runs on after the unlock to catch a search that merely waited for the lock and then
    // reshuffled late.
    search.board.RunFor(3.0f);
    EXPECT_FALSE(search.Reshuffled())
        << "a search that met a locked board leaves the next one to the lock's holder";
    EXPECT_EQ(level.gameStatus(), GameState::Playing);

    // The same board with the lock gone is reshuffled within 1.05 s, which shows that the lock,
    // not the layout, held it back before.
    search.Start();
    search.board.RunFor(1.05f);
    EXPECT_TRUE(search.Reshuffled());
    EXPECT_EQ(level.gameStatus(), GameState::RegenLevel);
}

// Having no pieces must be told apart from having no move: both give the finder nothing to
// propose, but only a board with pieces may be reshuffled. Search cannot be used here because it
// loads kOneMove.
TEST(HintSearch, ABoardWithoutPiecesIsNotReshuffled) {
    BoardFixture board(Level());
    AI& finder = board.level().gameObject().AddComponent<AI>();
    finder.StartCoroutine(finder.CheckPossibleCombines());
    board.RunFor(3.0f);
    EXPECT_EQ(board.level().gameStatus(), GameState::Playing);
    EXPECT_TRUE(board.audio().clips.empty());
}

}  // namespace
}  // namespace tessera

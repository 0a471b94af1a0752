/*
 * Drives the keyboard cursor of a board through simulated key presses. The first key only shows
 * the cursor on the middle cell; after that arrows move it, Enter picks the piece under it, and an
 * arrow with a piece picked swaps that piece. The tests cover walking round holes, dropping and
 * refusing a pick, and lastly play the same swap by pointer and by keys in two separate games and
 * compare the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardDump.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/BoardCursor.h"
#include "level/LevelManager.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/GameObject.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

// Holes at (0, 2), (3, 2) and (2, 3) round the middle cell (2, 2).
const std::string kHoledLevel = testing::LevelText(
    5, 5, 4, {"10 10 10 10 10", "10 10 10 10 10", "00 10 10 00 10", "10 10 00 10 10", "10 10 10 10 10"});

// Line-free; moving the middle piece (colour 0) right lines up column 3.
constexpr const char* kOneMoveBoard =
    "1 2 3 0 1\n"
    "2 3 1 0 2\n"
    "3 1 0 2 3\n"
    "1 2 3 1 2\n"
    "2 3 1 2 3\n";

// Press and release fall in separate frames, so one tap costs two steps.
void Tap(World& world, Key key, float frame) {
    world.input().KeyDown(key);
    world.Step(frame);
    world.input().KeyUp(key);
    world.Step(frame);
}

class CursorOnBoard {
public:
    // `cursor` is bound to a component on the board's own game object, so `board` must stay
    // declared first: members are built in that order, not in the order of this list.
    explicit CursorOnBoard(const std::string& level, const std::string& dump = {})
        : board(level, dump), cursor(board.level().gameObject().AddComponent<BoardCursor>()) {
        // Gives the new component a frame before any key arrives.
        board.Step();
    }
    // The qualified name is needed because this member hides the free function of the same name.
    void Tap(Key key) { tessera::Tap(board.world(), key, BoardFixture::kFrame); }
    void Keys(const std::vector<Key>& keys) {
        for (Key key : keys) Tap(key);
    }
    // False both before a marker exists and while it is switched off.
    bool Shown() const { return cursor.Marker() && cursor.Marker()->activeSelf(); }

    BoardFixture board;
    BoardCursor& cursor;
};

TEST(BoardCursor, FirstKeyShowsItOnTheMiddleCellWithoutMoving) {
    CursorOnBoard game(kHoledLevel);
    EXPECT_FALSE(game.Shown());
    game.Tap(Key::Right);
    ASSERT_TRUE(game.Shown());
    // The arrow was Right, yet the column is still 2: the key that shows the cursor is used up by
    // that.
    EXPECT_EQ(game.cursor.col(), 2);
    EXPECT_EQ(game.cursor.row(), 2);
    const Vector3 cell = game.board.cell(2, 2).transform().position();
    EXPECT_EQ(game.cursor.Marker()->transform().position().xy(), cell.xy());
}

struct Walk {
    const char* name;
    std::vector<Key> keys;
    // The cell where the walk from (2, 2) must end, column first, rows counted from the top.
    int col;
    int row;
};

class CursorWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(CursorWalk, StepsOverHolesAndStopsAtTheEdge) {
    CursorOnBoard game(kHoledLevel);
    game.Tap(Key::Enter);  // shows it
    game.Keys(GetParam().keys);
    EXPECT_EQ(game.cursor.col(), GetParam().col);
    EXPECT_EQ(game.cursor.row(), GetParam().row);
    EXPECT_EQ(game.cursor.Marker()->transform().position().xy(),
              game.board.cell(GetParam().col, GetParam().row).transform().position().xy());
}

// Right from (2, 2) skips the hole at column 3 and lands on 4. Left reaches column 1 and stays, as
// beyond it lie only the hole at column 0 and the edge. The last walk goes to (1, 2), then (1, 3),
// then over the hole at (2, 3) to (3, 3).
INSTANTIATE_TEST_SUITE_P(Keys, CursorWalk,
                         ::testing::Values(Walk{"RightOverAHole", {Key::Right}, 4, 2},
                                           Walk{"RightPastTheEdgeStays", {Key::Right, Key::Right}, 4, 2},
                                           Walk{"LeftWithOnlyAHoleBeyondStays", {Key::Left, Key::Left}, 1, 2},
                                           Walk{"DownOverAHole", {Key::Down}, 2, 4},
                                           Walk{"UpToTheTopEdge", {Key::Up, Key::Up, Key::Up}, 2, 0},
                                           Walk{"RoundTheHoles", {Key::Left, Key::Down, Key::Right}, 3, 3}),
                         [](const ::testing::TestParamInfo<Walk>& param) { return param.param.name; });

TEST(BoardCursor, HidesWhenThePointerIsPressedAndDropsThePick) {
    CursorOnBoard game(testing::OpenLevelText(5, 5, 4), kOneMoveBoard);
    game.Keys({Key::Enter, Key::Enter});
    // Makes sure there is a pick to lose, as the final check would otherwise pass on a cursor that
    // never picked anything.
    ASSERT_NE(game.cursor.Picked(), nullptr);
    game.board.world().input().PointerDown({1.0f, 1.0f});
    game.board.Step();
    EXPECT_FALSE(game.Shown());
    EXPECT_EQ(game.cursor.Picked(), nullptr);
}

struct Refusal {
    const char* name;
    std::string level;
    // Runs after the board is built and before the first key, to put the game into the state that
    // must refuse the pick.
    void (*prepare)(BoardFixture&);
};

class CursorPick : public ::testing::TestWithParam<Refusal> {};

// The piece is not picked, so the arrow after Enter moves the cursor and swaps nothing.
TEST_P(CursorPick, IsRefusedWhereATouchWouldBe) {
    CursorOnBoard game(GetParam().level, kOneMoveBoard);
    GetParam().prepare(game.board);
    const std::string before = game.board.Dump();
    // The first Enter shows the cursor on the middle cell, the second asks for the pick.
    game.Keys({Key::Enter, Key::Enter});
    EXPECT_EQ(game.cursor.Picked(), nullptr);
    game.Tap(Key::Right);
    // Leaves time for a wrongly started swap to show. Moving the middle piece right would put a
    // third 0 in column 3, so both the dump and the move count would give it away.
    game.board.RunFor(1.0f);
    EXPECT_EQ(game.cursor.col(), 3);
    EXPECT_EQ(game.board.Dump(), before);
    EXPECT_EQ(game.board.level().moveID, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, CursorPick,
    ::testing::Values(Refusal{"Caged",
                              testing::LevelText(5, 5, 4,
                                                 {"10 10 10 10 10", "10 10 10 10 10", "10 10 30(1) 10 10"}),
                              [](BoardFixture&) {}},
                      Refusal{"InputBlocked", testing::OpenLevelText(5, 5, 4),
                              [](BoardFixture& board) { board.level().DragBlocked(true); }},
                      Refusal{"TapBoostArmed", testing::OpenLevelText(5, 5, 4),
                              [](BoardFixture& board) {
                                  // The component belongs to the world, so the pointer handed to
                                  // the level stays good after this function returns.
                                  auto& icon =
                                      board.world().CreateGameObject("boost")->AddComponent<BoostIcon>();
                                  icon.type = BoostType::Bomb;
                                  board.level().ActivatedBoost(&icon);
                              }}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return param.param.name; });

TEST(BoardCursor, EnterAgainDropsThePick) {
    CursorOnBoard game(testing::OpenLevelText(5, 5, 4), kOneMoveBoard);
    game.Keys({Key::Enter, Key::Enter});
    ASSERT_EQ(game.cursor.Picked(), game.board.piece(2, 2));
    // Space drops the pick just as a second Enter would, so the arrow after it moves the cursor
    // instead of swapping.
    game.Keys({Key::Space, Key::Right});
    EXPECT_EQ(game.cursor.Picked(), nullptr);
    EXPECT_EQ(game.cursor.col(), 3);
    EXPECT_EQ(game.board.level().moveID, 0);
}

// Two games from the same seed and board: one drags the middle piece with the pointer,
// the other picks it with Enter and swaps it with an arrow, the swap starting in the same
// frame. The boards and move counts they come to are the same.
struct Direction {
    const char* name;
    Key arrow;
    // Step from the middle cell to the neighbour the drag ends on; rows grow downwards, so Up is
    // -1. It must agree with `arrow`, or the two games make different moves.
    int dCol;
    int dRow;
};

class CursorSwap : public ::testing::TestWithParam<Direction> {
protected:
    // A failed ASSERT here returns from this helper only, so callers check HasFatalFailure before
    // they go on.
    static void Prepare(GameFixture& game) {
        ASSERT_TRUE(game.StartLevel(1, testing::OpenLevelText(5, 5, 4)));
        ASSERT_FALSE(BoardDump::Load(game.controller(), kOneMoveBoard));
        game.RunFor(1.0f);
    }
    static Vector3 CellAt(GameFixture& game, int col, int row) {
        return game.controller().GetSquare(col, row)->transform().position();
    }
    static void Settle(GameFixture& game) {
        // Gives the move time to begin and block input; asked at once, DragBlocked could still be
        // false and end the wait too early.
        game.RunFor(0.5f);
        ASSERT_TRUE(game.world.RunUntil([&] { return !game.controller().DragBlocked(); }, 10.0f,
                                        GameFixture::kFrameSeconds));
    }
};

TEST_P(CursorSwap, MakesTheSameMoveAsADrag) {
    const Direction& way = GetParam();
    GameFixture dragged;
    Prepare(dragged);
    ASSERT_FALSE(HasFatalFailure());
    // Part of the frame count that makes both swaps start together; a frame added or removed in
    // one game has to be matched in the other.
    dragged.RunFor(GameFixture::kFrameSeconds);
    dragged.PointerDown(CellAt(dragged, 2, 2));
    dragged.PointerMove(CellAt(dragged, 2 + way.dCol, 2 + way.dRow));
    dragged.PointerUp(CellAt(dragged, 2 + way.dCol, 2 + way.dRow));
    Settle(dragged);

    GameFixture keyed;
    Prepare(keyed);
    ASSERT_FALSE(HasFatalFailure());
    // Unlike Tap, presses and releases within a single frame, so each key costs one step.
    const auto tapInOneFrame = [&keyed](Key key) {
        keyed.world.input().KeyDown(key);
        keyed.world.input().KeyUp(key);
        keyed.RunFor(GameFixture::kFrameSeconds);
    };
    tapInOneFrame(Key::Enter);  // shows the cursor on (2, 2)
    tapInOneFrame(Key::Enter);
    tapInOneFrame(way.arrow);
    keyed.RunFor(GameFixture::kFrameSeconds);
    Settle(keyed);

    EXPECT_EQ(BoardDump::Write(keyed.controller()), BoardDump::Write(dragged.controller()));
    EXPECT_EQ(keyed.controller().moveID, dragged.controller().moveID);
    EXPECT_EQ(keyed.controller().Limit, dragged.controller().Limit);
    // Only Right completes a line, the three 0s in column 3. The other arrows line up nothing on
    // this board, so for them the two games are only required to agree.
    if (way.arrow == Key::Right) {
        EXPECT_EQ(keyed.controller().moveID, 1) << "the move stood";
    }
}

INSTANTIATE_TEST_SUITE_P(Arrows, CursorSwap,
                         ::testing::Values(Direction{"Right", Key::Right, 1, 0},
                                           Direction{"Left", Key::Left, -1, 0},
                                           Direction{"Up", Key::Up, 0, -1},
                                           Direction{"Down", Key::Down, 0, 1}),
                         [](const ::testing::TestParamInfo<Direction>& param) { return param.param.name; });

}  // namespace
}  // namespace tessera

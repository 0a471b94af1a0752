/*
 * Destroys pieces on small boards and checks which cells empty, which pieces survive, what is
 * scored and when it happens. Most tests build a board from level text and a dump, call
 * DestroyItem on a piece or start a level-wide effect, run some frames and then inspect the cells.
 * LevelManager::Score is static and so shared between boards, which is why scores are compared as
 * differences from a value read beforehand. A Ref or handle taken before the destruction tells
 * afterwards whether that very object still exists, which the cell alone cannot show.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/CombineManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::PieceAt;

struct Spot {
    int col;
    int row;
};

std::string OpenBoard(int cols, int rows) {
    // OpenBoard(3, 2) gives SIZE 3/2, the colour limit and two rows of 10 10 10. The size goes
    // columns first, like the coordinates in Spot.
    std::string text = "SIZE " + std::to_string(cols) + "/" + std::to_string(rows) + "\nCOLOR LIMIT 4\n";
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) text += col == 0 ? "10" : " 10";
        text += "\n";
    }
    return text;
}

// Relies on nothing refilling the cells: its callers destroy pieces directly and start no cascade.
void ExpectCleared(BoardFixture& board, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots)
        EXPECT_FALSE(board.cell(spot.col, spot.row).item) << spot.col << "," << spot.row;
}

// Shows that a cell is occupied, not that its piece is the original one. A test that cares about
// identity holds a Ref as well.
void ExpectKept(BoardFixture& board, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots)
        EXPECT_TRUE(board.cell(spot.col, spot.row).item) << spot.col << "," << spot.row;
}

TEST(Destruction, PackageInACornerDestroysEachPieceOfItsAreaOnce) {
    BoardFixture board(OpenBoard(4, 4), "0p 1 2 3\n1 2 3 0\n2 3 0 1\n3 0 1 2");
    const int scoreBefore = LevelManager::Score;
    PieceAt(board, 0, 0).DestroyItem(true, "", false);
    board.RunFor(1.0f);
    // In the corner the 3 x 3 area shrinks to four cells, the package's own included. A piece
    // destroyed twice would push the score above four items.
    EXPECT_EQ(LevelManager::Score - scoreBefore, 4 * board.level().scoreForItem);
    ExpectCleared(board, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    ExpectKept(board, {{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}});
}

TEST(Destruction, StripedPieceInALineFiresAtOnce) {
    BoardFixture board(OpenBoard(3, 3), "1 2 3\n0 0v 0\n2 3 1");
    // The Refs are taken first, so the two pieces can be examined whatever the clear does to their
    // cells.
    const Ref<Item> above = &PieceAt(board, 1, 0);
    const Ref<Item> below = &PieceAt(board, 1, 2);
    for (int col = 0; col < 3; ++col) PieceAt(board, col, 1).DestroyItem(true, "", false);
    // No frame has passed: the column clear did not wait for any animation.
    EXPECT_TRUE(above->destroying);
    EXPECT_TRUE(below->destroying);
    ExpectKept(board, {{0, 0}, {2, 0}, {0, 2}, {2, 2}});
}

// One clear, started by destroying the piece at trigger. kept must list at least two spots,
// because the test reads its first two entries.
struct SurvivorCase {
    std::string name;
    std::string level;
    std::string dump;
    Spot trigger;
    std::vector<Spot> cleared;
    std::vector<Spot> kept;
};

TEST(Destruction, LineClearsAndBlastsLeaveColourBombsAndIngredientsInPlace) {
    // In the row case the clear starts at (0, 1) and must still reach (4, 1), beyond the two
    // survivors at (2, 1) and (3, 1): they are passed over and do not stop it. In the blast case
    // the area around (1, 1) covers the whole board.
    const std::vector<SurvivorCase> cases = {
        {"row clear",
         OpenBoard(5, 3),
         "1 2 3 1 2\n0h 1 * i1 2\n2 3 1 2 3",
         {0, 1},
         {{1, 1}, {4, 1}},
         {{2, 1}, {3, 1}}},
        {"package blast",
         OpenBoard(3, 3),
         "1 * 2\ni1 0p 3\n2 3 1",
         {1, 1},
         {{0, 0}, {2, 0}, {2, 1}, {1, 2}},
         {{1, 0}, {0, 1}}},
    };
    for (const SurvivorCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(c.level, c.dump);
        const std::vector<Ref<Item>> survivors = {board.piece(c.kept[0].col, c.kept[0].row),
                                                  board.piece(c.kept[1].col, c.kept[1].row)};
        PieceAt(board, c.trigger.col, c.trigger.row).DestroyItem(true, "", false);
        board.RunFor(1.0f);
        ExpectCleared(board, c.cleared);
        for (std::size_t i = 0; i < survivors.size(); ++i) {
            // Must come before the uses below, since a Ref to a destroyed piece tests false and
            // cannot be followed.
            ASSERT_TRUE(survivors[i]);
            EXPECT_FALSE(survivors[i]->destroying);
            EXPECT_EQ(board.piece(c.kept[i].col, c.kept[i].row), survivors[i].get());
        }
    }
}

TEST(Destruction, PackageCaughtByALineClearExplodesItsArea) {
    BoardFixture board(OpenBoard(5, 3), "3 1 2 0 1\n0h 2 1p 3 2\n2 3 1 0 3");
    const int scoreBefore = LevelManager::Score;
    PieceAt(board, 0, 1).DestroyItem(true, "", false);
    board.RunFor(1.0f);
    ExpectCleared(board, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}});
    ExpectKept(board, {{0, 0}, {4, 0}, {0, 2}, {4, 2}});
    // The row gives five pieces and the package's area adds three above and three below: 5 + 6 =
    // 11. Pieces lying in both the row and the area, such as (1, 1), count once.
    EXPECT_EQ(LevelManager::Score - scoreBefore, 11 * board.level().scoreForItem);
}

// One group of pieces and the special it must leave on the dragged cell. ItemsTypes::NONE stands
// for a stripe in either direction.
struct Replacement {
    const char* name;
    const char* dump;
    Spot dragged;
    ItemsTypes type;
    int color;
};

// Colour 0 is also what a piece reads before it has a colour: a special piece that lost
// its colour would pass as colour 0, so colour 2 is tried too.
TEST(Destruction, MarkedPieceIsReplacedByItsSpecialOfTheSameColour) {
    // The first two dumps join a column and a row of three at (0, 2), which makes a package; four
    // in a row makes a stripe.
    const Replacement replacements[] = {
        {"package of colour 0", "0 . .\n0 . .\n0 0 0", {0, 2}, ItemsTypes::PACKAGE, 0},
        {"package of colour 2", "2 . .\n2 . .\n2 2 2", {0, 2}, ItemsTypes::PACKAGE, 2},
        {"stripe of colour 2", ". . . .\n2 2 2 2\n. . . .", {1, 1}, ItemsTypes::NONE, 2},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        const int cols = r.type == ItemsTypes::PACKAGE ? 3 : 4;
        BoardFixture board(OpenBoard(cols, 3), r.dump);
        LevelManager& level = board.level();
        // Set before GetCombine runs, as when a player has just moved this piece. The special is
        // then looked for on its cell.
        level.lastDraggedItem = &PieceAt(board, r.dragged.col, r.dragged.row);
        for (const auto& group : level.combineManager->GetCombine()) {
            // The marked piece is destroyed along with the rest of its group, so its cell ends up
            // filled only if the replacement works.
            for (Item* member : group) member->DestroyItem(true, "", false);
        }
        board.RunFor(1.0f);
        const Item& made = PieceAt(board, r.dragged.col, r.dragged.row);
        EXPECT_EQ(made.color(), r.color);
        if (r.type == ItemsTypes::PACKAGE) {
            EXPECT_EQ(made.currentType, ItemsTypes::PACKAGE);
            EXPECT_EQ(made.sprRenderer->sprite, made.packageItems[r.color]);
            // The other four of the five pieces; the fifth cell, (0, 2), now holds the package.
            ExpectCleared(board, {{0, 0}, {0, 1}, {1, 2}, {2, 2}});
        } else {
            const bool vertical = made.currentType == ItemsTypes::VERTICAL_STRIPPED;
            ASSERT_TRUE(vertical || made.currentType == ItemsTypes::HORIZONTAL_STRIPPED);
            const StripedItem& pictures = made.stripedItems[static_cast<std::size_t>(r.color)];
            // The direction is free, but the picture has to match the one chosen, in the right
            // colour.
            EXPECT_EQ(made.sprRenderer->sprite, vertical ? pictures.vertical : pictures.horizontal);
        }
    }
}

struct PassedBlocks {
    const char* name;
    std::string level;
    const char* dump;
    std::vector<Spot> blocks;
};

// The clear's own pieces lie nowhere near the blocks, so only the clear can hit them.
TEST(Destruction, LineClearsHitTheSolidAndThrivingBlocksTheyPass) {
    // The dumps put a single striped piece at (0, 0) and leave the other cells without pieces, so
    // no neighbour's destruction can open a block.
    const PassedBlocks cases[] = {
        {"row", "SIZE 5/1\nCOLOR LIMIT 3\n10 10 40 10 70\n", "0h . . . .", {{2, 0}, {4, 0}}},
        {"column", "SIZE 1/5\nCOLOR LIMIT 3\n10\n10\n40\n10\n70\n", "0v\n.\n.\n.\n.", {{0, 2}, {0, 4}}},
    };
    for (const PassedBlocks& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(c.level, c.dump);
        const int scoreBefore = LevelManager::Score;
        PieceAt(board, 0, 0).DestroyItem(true, "", false);
        board.RunFor(1.0f);
        for (const Spot& block : c.blocks)
            EXPECT_EQ(board.cell(block.col, block.row).type, SquareTypes::EMPTY)
                << block.col << "," << block.row;
        const LevelManager& level = board.level();
        // One striped piece, one solid block and one thriving block, each scored once; a block hit
        // twice or missed changes the sum.
        EXPECT_EQ(LevelManager::Score - scoreBefore,
                  level.scoreForItem + level.scoreForSolidBlock + level.scoreForThrivingBlock);
    }
}

// A four that fell into place: its special piece is made while the pieces above wait to
// drop, so none of them lands on the cell the special piece takes.
TEST(Destruction, SpecialPieceTakesItsCellBeforeTheDrop) {
    BoardFixture board(OpenBoard(5, 3), "1 2 3 1 2\n2 3 1 2 3\n0 0 0 0 3");
    LevelManager& level = board.level();
    // Blocked by hand before the cascade, because the wait below takes the return to unblocked as
    // its end.
    level.DragBlocked(true);
    level.FallingDown();
    ASSERT_TRUE(board.RunUntil([&] { return !level.DragBlocked(); }, 20.0f));
    int striped = 0;
    // Pieces are found by tag and not through the cells, so one that lost its cell to another is
    // still seen and fails the check.
    for (GameObject* object : board.world().FindGameObjectsWithTag("Item")) {
        const Item* piece = object->GetComponent<Item>();
        ASSERT_TRUE(piece && piece->square);
        EXPECT_EQ(piece->square->item.get(), piece) << object->name() << " is not on its cell";
        if (piece->currentType == ItemsTypes::HORIZONTAL_STRIPPED ||
            piece->currentType == ItemsTypes::VERTICAL_STRIPPED) {
            ++striped;
        }
    }
    EXPECT_EQ(striped, 1);
}

// Nine columns, a colour-bomb pair in column 2: columns 2 .. 8 go one by one, and so do
// columns 1 and 0; the cascade follows the longer sweep, after column 8.
TEST(Destruction, DoubleSweepClearsAColumnEveryThreeTenthsOfASecond) {
    BoardFixture board(OpenBoard(9, 2), "0 1 2 3 0 1 2 3 0\n1 2 3 0 1 2 3 0 1");
    LevelManager& level = board.level();
    // Times are counted from zero, so a negative value cannot be mistaken for a measured one.
    constexpr int kNotYet = -1;
    std::array<float, 9> clearedAt{};
    clearedAt.fill(kNotYet);
    float cascadeAt = kNotYet;
    // combo serves as a marker: the first time it differs from this value, the cascade has begun.
    level.combo = kNotYet;
    const float start = board.world().time().time();
    level.DestroyDoubleBomb(2);
    while (board.world().time().time() - start < 3.0f) {
        const float now = board.world().time().time() - start;
        for (int col = 0; col < 9; ++col) {
            // Keeps the first moment both cells are empty. Later frames leave it alone, even if
            // the cascade fills the column and it empties again.
            if (clearedAt[col] == kNotYet && !board.cell(col, 0).item && !board.cell(col, 1).item)
                clearedAt[col] = now;
        }
        if (cascadeAt == kNotYet && level.combo != kNotYet) cascadeAt = now;
        board.Step();
    }
    // Changes are noticed once per frame, so a time may be off by one frame; the small extra
    // absorbs float rounding.
    constexpr float kOneFrame = BoardFixture::kFrame + 1e-4f;
    // Column 2 goes at 0 s, column 5 at 0.9 s and column 8 at 1.8 s, which puts the cascade at 2.1
    // s, inside the three seconds watched.
    for (int col = 2; col <= 8; ++col)
        EXPECT_NEAR(clearedAt[col], 0.3f * (col - 2), kOneFrame) << "column " << col;
    EXPECT_NEAR(clearedAt[1], 0.0f, kOneFrame);
    EXPECT_NEAR(clearedAt[0], 0.3f, kOneFrame);
    EXPECT_NEAR(cascadeAt, clearedAt[8] + 0.3f, kOneFrame);
}

struct BonusCase {
    GameState state;
    int added;
};

TEST(Destruction, FiveSecondsMarkerAddsTimeOnlyWhilePlaying) {
    for (const BonusCase& c : {BonusCase{GameState::Playing, 5}, BonusCase{GameState::PreWinAnimations, 0}}) {
        SCOPED_TRACE(std::string(ToString(c.state)));
        BoardFixture board("SIZE 3/1\nLIMIT 1/60\nCOLOR LIMIT 4\n10 10 10", "0 1 2");
        LevelManager& level = board.level();
        Item& piece = PieceAt(board, 1, 0);
        // Made a child of the piece, which is how the piece carries the bonus when it is
        // destroyed.
        GameObject* marker = board.world().Instantiate("Prefabs/5sec", piece.transform().position(), 0.0f,
                                                       &piece.gameObject());
        ASSERT_NE(marker, nullptr);
        const GameObjectHandle markerHandle = marker->handle();
        const int limitBefore = level.Limit;
        // The state is set directly: its entry actions are not what this test is about.
        level.GameStatus = c.state;
        piece.DestroyItem(true, "", false);
        // Read before any frame passes: the time is added within DestroyItem itself.
        EXPECT_EQ(level.Limit - limitBefore, c.added);
        ASSERT_TRUE(markerHandle);
        // Detached from the piece, so it can outlast it; it then disappears within 1.1 seconds, in
        // both states.
        EXPECT_EQ(markerHandle->parent(), nullptr);
        board.RunFor(1.1f);
        EXPECT_FALSE(markerHandle);
    }
}

// A colour bomb swapped with a striped piece: every piece of that colour but a timed bomb
// becomes striped, each in a direction of its own, and stays on the board.
TEST(Destruction, ConversionOfAColourSparesTimedBombs) {
    BoardFixture board(OpenBoard(3, 2), "0 0 1\n0b3 1 0");
    LevelManager& level = board.level();
    level.SetTypeByColor(0, ItemsTypes::VERTICAL_STRIPPED);
    board.Step();
    // The three plain pieces of colour 0. Either stripe is accepted although the call names the
    // vertical one, as the direction is picked per piece.
    for (const Spot spot : {Spot{0, 0}, Spot{1, 0}, Spot{2, 1}}) {
        const Item& piece = PieceAt(board, spot.col, spot.row);
        EXPECT_TRUE(piece.currentType == ItemsTypes::VERTICAL_STRIPPED ||
                    piece.currentType == ItemsTypes::HORIZONTAL_STRIPPED);
        EXPECT_FALSE(piece.destroying);
    }
    EXPECT_EQ(PieceAt(board, 0, 1).currentType, ItemsTypes::BOMB);
    EXPECT_EQ(PieceAt(board, 2, 0).currentType, ItemsTypes::NONE);
    EXPECT_TRUE(level.destroyAnyway.empty());
}

// Pieces of each colour left on the board.
std::array<int, 2> ColoursLeft(BoardFixture& board) {
    std::array<int, 2> left{};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Empty cells are skipped. at() throws for a colour other than 0 or 1, so a stray
            // colour cannot be counted silently.
            if (const Item* piece = board.piece(col, row))
                ++left.at(static_cast<std::size_t>(piece->color()));
        }
    }
    return left;
}

TEST(Destruction, ColourBombClearsAColourOnlyInTheEndOfLevelSequence) {
    for (const GameState state : {GameState::Playing, GameState::PreWinAnimations}) {
        SCOPED_TRACE(std::string(ToString(state)));
        BoardFixture board(OpenBoard(3, 2), "* 0 1\n0 1 0");
        board.level().GameStatus = state;
        PieceAt(board, 0, 0).DestroyItem(true, "", false);
        board.RunFor(1.0f);
        EXPECT_FALSE(board.cell(0, 0).item);
        const std::array<int, 2> left = ColoursLeft(board);
        if (state == GameState::Playing) {
            // The dump holds three pieces of colour 0 and two of colour 1, and during play the
            // bomb takes none of them with it.
            EXPECT_EQ(left, (std::array<int, 2>{3, 2}));
        } else {
            // Before the win one whole colour goes and the other stays complete. Which one is left
            // open: {0, 2} or {3, 0}.
            EXPECT_TRUE(left == (std::array<int, 2>{0, 2}) || left == (std::array<int, 2>{3, 0}));
        }
    }
}

// The pool's explosions are all taken; the pieces' own destroy clips still let every
// destruction finish well before the pool frees up.
TEST(Destruction, PlainPiecesFinishWithoutAnyFreeExplosion) {
    BoardFixture board(OpenBoard(3, 1), "0 1 2");
    LevelManager& level = board.level();
    // Empties the pool one explosion at a time; the extra call that returns null proves that none
    // is left.
    for (int i = 0; i < LevelManager::kExplosionPoolSize; ++i) ASSERT_NE(level.GetExplFromPool(), nullptr);
    ASSERT_EQ(level.GetExplFromPool(), nullptr);
    std::vector<Ref<Item>> pieces;
    for (int col = 0; col < 3; ++col) pieces.emplace_back(&PieceAt(board, col, 0));
    for (const Ref<Item>& piece : pieces) piece->DestroyItem(true, "", false);
    board.RunFor(0.5f);
    // A false Ref means the piece object is really gone, not merely marked as destroying.
    for (const Ref<Item>& piece : pieces) EXPECT_FALSE(piece);
    EXPECT_TRUE(level.IsAllDestoyFinished());
}

}  // namespace
}  // namespace tessera

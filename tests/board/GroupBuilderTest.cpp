/*
 * Loads small boards from text dumps, runs the group search once on each and checks the sizes of
 * the groups returned and the special kinds left in the pieces' NextType. The table drives one
 * test, which puts the optional last move on the level first, since that move decides where a mark
 * lands. Marks at a known cell are compared exactly; marks on a piece chosen at random are counted
 * and checked for kind. A second test covers the piece where two arms meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/CombineManager.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

// Both count from zero at the top left of the dump: the corner of the L, first token of the third
// line, is Spot{0, 2}.
struct Spot {
    int col;
    int row;
};

struct Mark {
    Spot spot;
    ItemsTypes type;
};

struct GroupCase {
    std::string name;
    std::string dump;
    std::optional<Spot> dragged;
    std::optional<Spot> switched;
    // Copied to the dragged piece's moveDirection, so it has no effect in a case without dragged.
    Vector2 swipe;
    // Sizes count listings, not distinct pieces, and their order matters. The L has five pieces
    // but gives 3 + 3 = 6; the T gives 5 + 3 = 8 from seven pieces.
    std::vector<std::size_t> groupSizes;
    // Pieces that must carry exactly this mark.
    std::vector<Mark> marks;
    // Marks on members chosen at random: how many pieces carry a mark of these kinds.
    std::vector<ItemsTypes> randomKinds;
    // Leaves out the cells named in marks: where a row crosses two columns, the package is counted
    // here but the colour bomb at (2, 2) is not.
    int randomMarks = 0;
};

const std::vector<GroupCase>& GroupCases() {
    static const std::vector<GroupCase> cases = {
        {"three in a row earns nothing",
         "0 0 0 . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .",
         {},
         {},
         {},
         {3},
         {},
         {},
         0},
        {"an L of three and three earns a package on the dragged corner",
         "0 . . . .\n0 . . . .\n0 0 0 . .\n. . . . .\n. . . . .",
         Spot{0, 2},
         {},
         {},
         {6},
         {{{0, 2}, ItemsTypes::PACKAGE}},
         {},
         0},
        {"a T of five across and three down earns a colour bomb",
         "0 0 0 0 0\n. . 0 . .\n. . 0 . .\n. . . . .\n. . . . .",
         Spot{2, 0},
         {},
         {},
         {8},
         {{{2, 0}, ItemsTypes::MEGABOMB}},
         {},
         0},
        {"a row crossing two columns gives a package group and a colour bomb group",
         "0 0 0 . .\n0 . 0 . .\n0 . 0 . .\n. . . . .\n. . . . .",
         Spot{2, 2},
         {},
         {},
         {6, 9},
         {{{2, 2}, ItemsTypes::MEGABOMB}},
         {ItemsTypes::PACKAGE},
         1},
        {"five in a row turns the dragged piece into a colour bomb",
         "0 0 0 0 0\n. . . . .\n. . . . .\n. . . . .\n1 . . . .",
         Spot{3, 0},
         {},
         {},
         {5},
         {{{3, 0}, ItemsTypes::MEGABOMB}},
         {},
         0},
        {"five in a row of another colour than the dragged piece takes the switched one",
         "0 0 0 0 0\n. . . . .\n. . . . .\n. . . . .\n1 . . . .",
         Spot{0, 4},
         Spot{1, 0},
         {},
         {5},
         {{{1, 0}, ItemsTypes::MEGABOMB}},
         {},
         0},
        {"four in a column made by a horizontal swipe earns a horizontal stripe",
         "0 . . . .\n0 . . . .\n0 . . . .\n0 . . . .\n. . . . .",
         Spot{0, 1},
         {},
         Vector2{1.2f, 0.0f},
         {4},
         {{{0, 1}, ItemsTypes::HORIZONTAL_STRIPPED}},
         {},
         0},
        {"four in a row that fell into place is striped at random",
         ". . . . .\n. . . . .\n. 2 2 2 2\n. . . . .\n. . . . .",
         {},
         {},
         {},
         {4},
         {},
         {ItemsTypes::HORIZONTAL_STRIPPED, ItemsTypes::VERTICAL_STRIPPED},
         1},
        {"a colour bomb or an ingredient breaks a line",
         "0 0 * 0 0\n1 1 i1 1 1\n. . . . .\n. . . . .\n. . . . .",
         {},
         {},
         {},
         {},
         {},
         {},
         0},
        {"a striped piece of the colour continues a line",
         "0 0h 0 . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .",
         {},
         {},
         {},
         {3},
         {},
         {},
         0},
    };
    return cases;
}

constexpr const char* kOpenFiveByFive =
    "SIZE 5/5\nCOLOR LIMIT 4\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10";

TEST(GroupBuilder, GroupsAndSpecialPiecesOfEachShape) {
    for (const GroupCase& c : GroupCases()) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, so no mark or last move carries over.
        BoardFixture board(kOpenFiveByFive, c.dump);
        LevelManager& level = board.level();
        // Has to be in place before GetCombine: five in a row marks (3, 0) because that piece was
        // dragged, but the switched (1, 0) when the dragged piece has colour 1.
        if (c.dragged) {
            Item& dragged = testing::PieceAt(board, c.dragged->col, c.dragged->row);
            dragged.moveDirection = c.swipe;
            level.lastDraggedItem = &dragged;
        }
        if (c.switched) level.lastSwitchedItem = board.piece(c.switched->col, c.switched->row);

        const std::vector<LevelManager::PieceList> groups = level.combineManager->GetCombine();

        std::vector<std::size_t> sizes;
        for (const auto& group : groups) sizes.push_back(group.size());
        EXPECT_EQ(sizes, c.groupSizes);
        int unexplained = 0;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                const Item* piece = board.piece(col, row);
                if (!piece || piece->NextType() == ItemsTypes::NONE) continue;
                const auto fixed = std::find_if(c.marks.begin(), c.marks.end(), [&](const Mark& mark) {
                    return mark.spot.col == col && mark.spot.row == row;
                });
                // A cell with a fixed mark is skipped whatever its kind; the loop over marks below
                // checks that.
                if (fixed != c.marks.end()) continue;
                // With randomKinds empty, a stray mark on any other piece fails here.
                EXPECT_NE(std::find(c.randomKinds.begin(), c.randomKinds.end(), piece->NextType()),
                          c.randomKinds.end())
                    << "unexpected " << ToString(piece->NextType()) << " at " << col << "," << row;
                ++unexplained;
            }
        }
        // Catches the opposite failure: a random mark that was never made gives the loop above
        // nothing to object to.
        EXPECT_EQ(unexplained, c.randomMarks);
        for (const Mark& mark : c.marks) {
            // Both sides become text so that a failure prints kind names; PieceAt throws if the
            // cell is empty.
            EXPECT_EQ(ToString(testing::PieceAt(board, mark.spot.col, mark.spot.row).NextType()),
                      ToString(mark.type))
                << "at " << mark.spot.col << "," << mark.spot.row;
        }
    }
}

// The corner (0, 2) belongs to the column and to the row, so it takes two places in the one group.
TEST(GroupBuilder, ACrossingPieceIsListedOnceFromEachArm) {
    BoardFixture board(kOpenFiveByFive, "0 . . . .\n0 . . . .\n0 0 0 . .\n. . . . .\n. . . . .");
    const auto groups = board.level().combineManager->GetCombine();
    ASSERT_EQ(groups.size(), 1u);
    const Item* corner = board.piece(0, 2);
    EXPECT_EQ(std::count(groups[0].begin(), groups[0].end(), corner), 2);
}

}  // namespace
}  // namespace tessera

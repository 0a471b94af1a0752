#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LevelText;
using testing::PieceAt;

// A hole at (3, 0) and a wire cage at (3, 1); the pieces form no line.
const std::string kLevel = LevelText(4, 3, 4, {"10 10 10 00", "10 10 10 30(1)", "10 10 10 10"});
constexpr const char* kBoard =
    "0 1 2 .\n"
    "1 2 3 0\n"
    "2 3 0 1\n";

struct Spot {
    int col;
    int row;
};

struct DragCase {
    std::string name;
    Spot held;
    // Press point minus pointer: it points back the way the pointer came from.
    Vector3 delta;
    Vector3 direction;
    // The cell the piece swaps into; none when the drag lets the piece go (or waits).
    std::optional<Spot> partner;
    bool stillHeld;
};

TEST(SwapDrag, TheDragPicksADirectionAndAPartnerOrLetsThePieceGo) {
    const Vector3 none = Vector3::zero();
    const std::vector<DragCase> cases = {
        {"below the threshold", {1, 1}, {0.07f, 0.07f, 0.0f}, none, std::nullopt, true},
        {"a tie", {1, 1}, {0.5f, -0.5f, 0.0f}, none, std::nullopt, false},
        {"pointer went left", {1, 1}, {0.5f, 0.2f, 0.0f}, {1.0f, 0.0f, 0.0f}, Spot{0, 1}, true},
        {"pointer went right", {1, 1}, {-0.5f, 0.2f, 0.0f}, {-1.0f, 0.0f, 0.0f}, Spot{2, 1}, true},
        {"pointer went down", {1, 1}, {0.2f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, Spot{1, 2}, true},
        {"pointer went up", {1, 1}, {0.2f, -0.5f, 0.0f}, {0.0f, -1.0f, 0.0f}, Spot{1, 0}, true},
        {"off the board edge", {0, 1}, {0.5f, 0.0f, 0.0f}, none, std::nullopt, false},
        {"into a hole", {2, 0}, {-0.5f, 0.0f, 0.0f}, none, std::nullopt, false},
        {"onto a caged piece", {2, 1}, {-0.5f, 0.0f, 0.0f}, none, std::nullopt, false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(kLevel, kBoard);
        Item& piece = PieceAt(board, c.held.col, c.held.row);
        piece.dragThis = true;
        piece.SwitchDirection(c.delta);

        EXPECT_EQ(piece.deltaPos, c.delta);
        EXPECT_EQ(piece.switchDirection, c.direction);
        EXPECT_EQ(piece.dragThis, c.stillHeld);
        EXPECT_EQ(board.level().DragBlocked(), c.partner.has_value());
        if (c.partner) {
            // The exchange has begun: the cells already point at their new pieces.
            EXPECT_EQ(board.piece(c.partner->col, c.partner->row), &piece);
        } else {
            EXPECT_EQ(board.piece(c.held.col, c.held.row), &piece);
        }
    }
}

}  // namespace
}  // namespace tessera

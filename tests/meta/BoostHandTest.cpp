/*
 * A Hand boost is played here from button tap to finished swap on a 4 by 4 board. The tap arms the
 * boost at the level, the drag then swaps two pieces, and once dragging is allowed again the test
 * compares the board, limit, countdown and stock with what they were.
 */
#include <gtest/gtest.h>

#include "meta/shops/BoostButtons.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/Button.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 4/4\n"
    "LIMIT 0/30\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 10 10\n";

// Swapping (0, 0) with (1, 0) lines nothing up; a timed bomb waits in the corner.
constexpr const char* kBoard =
    "0 1 2 3\n"
    "2 3 4 0\n"
    "4 0 1 2\n"
    "1 2 3 4b3\n";

constexpr const char* kSwapped =
    "1 0 2 3\n"
    "2 3 4 0\n"
    "4 0 1 2\n"
    "1 2 3 4b3\n";

TEST(FreeSwap, TheHandLetsASwapWithoutALineStandWithoutAMoveOrACountdown) {
    BoardFixture board(kLevel, kBoard);
    LevelManager& level = board.level();
    board.settings().SetInt("Hand", 2);
    BoostIcon& hand = BoostButtons::MakeButton(
        board.world(), "Hand", *board.world().CreateGameObject("Boosts"), BoostType::Hand, {0.0f, 0.0f});
    level.InGameBoostIcons.push_back(&hand);
    board.Step();  // the badge shows the stock
    hand.gameObject().GetComponent<Button>()->Click();
    ASSERT_EQ(level.ActivatedBoost(), &hand);

    Item& piece = *board.piece(0, 0);
    piece.dragThis = true;
    piece.SwitchDirection({-0.6f, 0.0f, 0.0f});  // the pointer moved right
    ASSERT_TRUE(board.RunUntil([&] { return !level.DragBlocked(); }, 5.0f));
    board.RunFor(0.5f);

    // A swap that was undone for lack of a line would dump as kBoard again, so matching kSwapped
    // shows that the pieces stayed where they were dragged.
    EXPECT_EQ(board.Dump(), kSwapped);
    EXPECT_EQ(level.Limit, 30);
    EXPECT_EQ(level.moveID, 0);
    EXPECT_EQ(board.piece(3, 3)->stack, 3);
    EXPECT_EQ(level.ActivatedBoost(), nullptr);
    // One use costs one boost: 2 in stock before, 1 after.
    EXPECT_EQ(board.settings().GetInt("Hand"), 1);
    EXPECT_FALSE(hand.IsLocked());
}

}  // namespace
}  // namespace tessera

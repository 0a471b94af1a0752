#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/SpriteRenderer.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::PieceAt;

// The piece at (2, 0) has colour 2 to its left, 3 to its right and 0 below it.
constexpr const char* kFourColours = "SIZE 4/2\nCOLOR LIMIT 4\n10 10 10 10\n10 10 10 10";
constexpr const char* kProbedPiece = "1 2 0 3\n. . 0 .";

std::set<int> ColoursDrawn(BoardFixture& board, int exceptColor) {
    Item& piece = PieceAt(board, 2, 0);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        piece.GenColor(exceptColor, false);
        drawn.insert(piece.color());
    }
    return drawn;
}

TEST(PieceLook, NewColourAvoidsNeighboursAndTheExceptedColour) {
    BoardFixture board(kFourColours, kProbedPiece);
    EXPECT_EQ(ColoursDrawn(board, -1), (std::set<int>{1}));
}

TEST(PieceLook, WithEveryColourExcludedAnyColourMayBeDrawn) {
    BoardFixture board(kFourColours, kProbedPiece);
    EXPECT_EQ(ColoursDrawn(board, 1), (std::set<int>{0, 1, 2, 3}));
}

TEST(PieceLook, PieceAboutToBecomeAPackageShowsThePackageOfItsOwnColour) {
    BoardFixture board(kFourColours, kProbedPiece);
    Item& piece = PieceAt(board, 0, 0);
    piece.NextType(ItemsTypes::PACKAGE);
    piece.GenColor(-1, false);
    EXPECT_EQ(piece.color(), 1);
    EXPECT_EQ(piece.sprRenderer->sprite, piece.packageItems[1]);
}

TEST(PieceLook, ColourBombCodeKeepsThePicture) {
    BoardFixture board(kFourColours, kProbedPiece);
    Item& piece = PieceAt(board, 0, 0);
    const std::string before = piece.sprRenderer->sprite;
    piece.SetColor(Item::kColorBomb);
    EXPECT_EQ(piece.color(), Item::kColorBomb);
    EXPECT_EQ(piece.sprRenderer->sprite, before);
}

// A requested kind is taken up once the piece has appeared, also when the request comes
// while the piece is still appearing.
TEST(PieceLook, RequestedTimedBombKindIsTakenUp) {
    BoardFixture board(kFourColours, kProbedPiece);
    Item& settled = PieceAt(board, 0, 0);
    settled.debugType = ItemsTypes::BOMB;
    board.Step();
    EXPECT_EQ(settled.currentType, ItemsTypes::BOMB);
    EXPECT_EQ(settled.sprRenderer->sprite, settled.bombItems[1]);

    Item* fresh = board.cell(0, 1).GenItem(false);
    ASSERT_NE(fresh, nullptr);
    fresh->debugType = ItemsTypes::BOMB;
    board.RunFor(0.5f);
    EXPECT_TRUE(fresh->appeared);
    EXPECT_EQ(fresh->currentType, ItemsTypes::BOMB);
}

// The squeeze keeps the piece's area (width and height trade the same amount), starts the
// moment the piece has appeared and swings between its rest width and 0.05 narrower.
TEST(PieceLook, AppearedPieceSqueezesBetweenItsRestAndSqueezedWidth) {
    BoardFixture board(kFourColours, kProbedPiece);
    Item* fresh = board.cell(0, 1).GenItem(false);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(board.RunUntil([&] { return fresh->appeared; }, 1.0f));
    const Vector3& scale = fresh->transform().localScale;
    constexpr float kRest = 0.6f;
    constexpr float kSqueezed = kRest - 0.05f;
    constexpr float kLargestStep = 0.02f * 0.07f;
    EXPECT_LT(scale.x, kRest) << "the first step comes with the appearance";
    bool squeezed = false;
    bool backAtRest = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        board.Step();
        EXPECT_NEAR(scale.x + scale.y, 2.0f * kRest, 1e-4f);
        ASSERT_GE(scale.x, kSqueezed - kLargestStep);
        ASSERT_LE(scale.x, kRest + kLargestStep);
        squeezed = squeezed || scale.x <= kSqueezed + kLargestStep;
        backAtRest = backAtRest || (squeezed && scale.x >= kRest - kLargestStep);
    }
    EXPECT_TRUE(backAtRest) << "it narrowed and widened again";
}

TEST(PieceLook, TimedBombMadeByItsCellLooksLikeOne) {
    BoardFixture board("SIZE 2/1\nCOLOR LIMIT 4\n18 10", ". .");
    Item* bomb = board.cell(0, 0).GenItem(false);
    ASSERT_NE(bomb, nullptr);
    board.Step();
    EXPECT_EQ(bomb->currentType, ItemsTypes::BOMB);
    EXPECT_EQ(bomb->debugType, ItemsTypes::BOMB);
    EXPECT_EQ(bomb->sprRenderer->sprite, bomb->bombItems[static_cast<std::size_t>(bomb->color())]);
}

// With one move left every new piece off the bottom row may become an ingredient, but the
// board holds no more of them than the goal still asks for.
TEST(PieceLook, NewPiecesBecomeIngredientsUpToTheGoalAndNeverOnTheBottomRow) {
    BoardFixture board(
        "MODE 2\nSIZE 3/3\nLIMIT 0/1\nCOLOR LIMIT 4\nCOLLECT COUNT 2/0\nCOLLECT ITEMS 1/0\n"
        "10 10 10\n10 10 10\n10 10 10",
        ". . .\n. . .\n. . .");
    for (int row = 2; row >= 0; --row) {
        for (int col = 0; col < 3; ++col) board.cell(col, row).GenItem(false);
    }
    board.Step();
    int ingredients = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Item& piece = PieceAt(board, col, row);
            if (piece.currentType != ItemsTypes::INGREDIENT) continue;
            ++ingredients;
            EXPECT_EQ(piece.color(), Item::kIngredientBase + 1);
            EXPECT_LT(row, 2);
        }
    }
    EXPECT_EQ(ingredients, 2);
}

// A piece at rest skips its frames, yet wakes for each later request, however often.
TEST(PieceLook, APieceAtRestTakesUpEveryLaterRequest) {
    BoardFixture board(kFourColours, kProbedPiece);
    Item& piece = PieceAt(board, 0, 0);
    board.RunFor(1.0f);
    piece.color(3);
    board.Step();
    EXPECT_EQ(piece.COLORView, 3);
    for (const ItemsTypes kind : {ItemsTypes::PACKAGE, ItemsTypes::HORIZONTAL_STRIPPED}) {
        piece.debugType = kind;
        board.RunFor(1.0f);
        EXPECT_EQ(piece.currentType, kind);
        EXPECT_EQ(piece.NextType(), ItemsTypes::NONE);
    }
}

}  // namespace
}  // namespace tessera

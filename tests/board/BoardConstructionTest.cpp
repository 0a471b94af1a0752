/*
 * Builds small boards from level texts and checks the objects that result: border pieces,
 * chessboard pictures, cell types with their obstacle layers, and the slide of the field into
 * place. Cells are addressed by column, then row, with row 0 at the top. The border tests collect
 * a cell's outline children with BorderOf and compare them one at a time with ExpectPiece. Most
 * tests look at the board as the fixture leaves it; the slide-in test also lets time run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SpriteRenderer.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

// An object without a renderer gives a shared default one, so the mistake shows as a failed
// comparison and not as a null access. It is static because the function returns a reference to
// it.
const SpriteRenderer& PictureOf(const GameObject& object) {
    static const SpriteRenderer none;
    const SpriteRenderer* picture = object.GetComponent<SpriteRenderer>();
    return picture != nullptr ? *picture : none;
}

struct BorderPiece {
    std::string picture;
    float rotation;
    float x;
    float y;
};

// Pieces come back in child order, with places relative to the cell, so the expected offsets do
// not depend on where the board stands.
std::vector<BorderPiece> BorderOf(Square& cell) {
    std::vector<BorderPiece> pieces;
    for (GameObject* child : cell.gameObject().children()) {
        // Obstacle layers can be children of the cell as well, so the border is picked out by
        // name.
        if (child->name() != "outline") continue;
        const Transform& placement = child->transform();
        pieces.push_back({PictureOf(*child).sprite, placement.localRotation, placement.localPosition.x,
                          placement.localPosition.y});
    }
    return pieces;
}

void ExpectPiece(const BorderPiece& piece, const std::string& picture, float rotation, float x, float y) {
    EXPECT_EQ(piece.picture, picture);
    EXPECT_FLOAT_EQ(piece.rotation, rotation);
    EXPECT_FLOAT_EQ(piece.x, x);
    EXPECT_FLOAT_EQ(piece.y, y);
}

TEST(BoardConstruction, EveryCellOfATwoByTwoBoardIsACornerWithTwoCornerPieces) {
    BoardFixture board("SIZE 2/2\n10 10\n10 10");
    // y grows upwards while rows count downwards: the top left cell has the offset (-0.015, 0.015)
    // and the bottom right one (0.015, -0.015).
    struct Corner {
        int col, row;
        float rotation, x, y;
    };
    for (const Corner& corner : {Corner{0, 0, 180, -0.015f, 0.015f}, Corner{1, 0, 90, 0.015f, 0.015f},
                                 Corner{0, 1, -90, -0.015f, -0.015f}, Corner{1, 1, 0, 0.015f, -0.015f}}) {
        SCOPED_TRACE("cell " + std::to_string(corner.col) + "," + std::to_string(corner.row));
        const std::vector<BorderPiece> pieces = BorderOf(board.cell(corner.col, corner.row));
        ASSERT_EQ(pieces.size(), 2u);
        // Both pieces of a corner share picture, angle and place, so they are compared with the
        // same values.
        for (const BorderPiece& piece : pieces) {
            ExpectPiece(piece, board.level().outline3, corner.rotation, corner.x, corner.y);
        }
    }
}

TEST(BoardConstruction, EdgeCellsGetOneEdgePiecePushedOutwards) {
    BoardFixture board("SIZE 3/3\n10 10 10\n10 10 10\n10 10 10");
    const std::string& edge = board.level().outline1;
    // at(0) throws when a cell has no piece, so a missing border fails the test instead of reading
    // past the vector. The left cell is pushed to x -0.425 and the bottom one to y -0.425, that
    // is, away from the centre cell, which has no border at all.
    ExpectPiece(BorderOf(board.cell(0, 1)).at(0), edge, 0, -0.425f, 0);
    ExpectPiece(BorderOf(board.cell(1, 2)).at(0), edge, 90, 0, -0.425f);
    ExpectPiece(BorderOf(board.cell(2, 1)).at(0), edge, 180, 0.425f, 0);
    ExpectPiece(BorderOf(board.cell(1, 0)).at(0), edge, 270, 0, 0.425f);
    EXPECT_TRUE(BorderOf(board.cell(1, 1)).empty());
}

TEST(BoardConstruction, AHoleAmongOpenCellsGetsFourInnerCornersAndNoEdges) {
    BoardFixture board("SIZE 3/3\n10 10 10\n10 00 10\n10 10 10");
    const std::vector<BorderPiece> pieces = BorderOf(board.cell(1, 1));
    ASSERT_EQ(pieces.size(), 4u);
    // The angles stand in the order of the cell's children, not by size, so creating the four
    // corners in another order fails here.
    const float rotations[] = {0, 180, 270, 90};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ExpectPiece(pieces[i], board.level().outline2, rotations[i], 0, 0);
    }
}

TEST(BoardConstruction, AHoleWithOneOpenNeighbourGetsOneEdgeTowardsIt) {
    BoardFixture board("SIZE 3/3\n00 00 00\n00 00 10\n00 00 00");
    const std::vector<BorderPiece> pieces = BorderOf(board.cell(1, 1));
    ASSERT_EQ(pieces.size(), 1u);
    // The open cell is the right neighbour (2, 1), hence the positive x. The offset of 0.395 is
    // smaller than the 0.425 that an open cell at the board's edge uses.
    ExpectPiece(pieces[0], board.level().outline1, 0, 0.395f, 0);
}

TEST(BoardConstruction, AnOpenInnerCellTurnsTheBorderAroundADiagonalBlockOfHoles) {
    BoardFixture board("SIZE 4/4\n00 00 10 10\n00 00 00 10\n10 00 10 10\n10 10 10 10");
    // Cell (2, 2) is open, with holes above it at (2, 1), to its left at (1, 2) and diagonally at
    // (1, 1). It is bordered like the top left corner of a full board, with the same picture,
    // angle and offset, but by one piece instead of two.
    const std::vector<BorderPiece> pieces = BorderOf(board.cell(2, 2));
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPiece(pieces[0], board.level().outline3, 180, -0.015f, 0.015f);
}

TEST(BoardConstruction, CellsAlternateLikeAChessboardStartingByTheColumnParity) {
    BoardFixture even("SIZE 2/2\n10 10\n10 10");
    BoardFixture odd("SIZE 3/1\n10 10 10");
    const auto picture = [](BoardFixture& board, int col, int row) {
        return PictureOf(board.cell(col, row).gameObject()).sprite;
    };
    // The picture names are taken from the even board and used for the odd one too, so both levels
    // must share them. With two columns cell (0, 0) has squareSprite1, with three it has
    // squareSprite, and the pictures alternate from there.
    const std::string& plain = even.level().squareSprite;
    const std::string& other = even.level().squareSprite1;
    EXPECT_EQ(picture(even, 0, 0), other);
    EXPECT_EQ(picture(even, 1, 0), plain);
    EXPECT_EQ(picture(even, 0, 1), plain);
    EXPECT_EQ(picture(even, 1, 1), other);
    EXPECT_EQ(picture(odd, 0, 0), plain);
    EXPECT_EQ(picture(odd, 1, 0), other);
    EXPECT_EQ(picture(odd, 2, 0), plain);
}

TEST(BoardConstruction, CellRecordsBecomeCellTypesAndObstacleStacks) {
    BoardFixture board("SIZE 8/1\n10[4] 12 15 30(3) 32(2) 40 60 70");
    struct Expected {
        SquareTypes type;
        std::size_t layers;
    };
    // One entry per column, in the order of the level text. A number in brackets does not add
    // layers: 30(3) still has one, and 10[4] has none.
    const Expected expected[] = {{SquareTypes::EMPTY, 0},         {SquareTypes::BLOCK, 1},
                                 {SquareTypes::BLOCK, 2},         {SquareTypes::WIREBLOCK, 1},
                                 {SquareTypes::WIREBLOCK, 2},     {SquareTypes::SOLIDBLOCK, 1},
                                 {SquareTypes::UNDESTROYABLE, 1}, {SquareTypes::THRIVING, 1}};
    for (int col = 0; col < 8; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        EXPECT_EQ(board.cell(col, 0).type, expected[col].type);
        EXPECT_EQ(board.cell(col, 0).block.size(), expected[col].layers);
    }
    // The number in square brackets is kept on the cell itself, while the one in round brackets
    // belongs to the obstacle layer, as the check on column 3 shows.
    EXPECT_EQ(board.cell(0, 0).stack, 4);
    const SpriteRenderer& secondLayer = PictureOf(*board.cell(2, 0).block[1].get());
    EXPECT_EQ(secondLayer.sprite, board.level().doubleBlock);
    EXPECT_EQ(secondLayer.sortingOrder, 1);
    // Column 3 is 30(3), and its count is held by a Square component on the layer object. The null
    // check must stop the test before the count is read.
    const Square* cage = board.cell(3, 0).block[0]->GetComponent<Square>();
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->stack, 3);
    // Column 4 is 32(2), whose two layers must lie at different depths: the first close to the
    // cell, the second clearly apart from it.
    EXPECT_FLOAT_EQ(board.cell(4, 0).block[1]->transform().localPosition.z, -0.5f);
    EXPECT_FLOAT_EQ(board.cell(4, 0).block[0]->transform().localPosition.z, -0.01f);
    EXPECT_NE(board.cell(1, 0).gameObject().Find("Block(Clone)"), nullptr);
}

TEST(BoardConstruction, AHoleGetsNoLayersAndHidesItsPicture) {
    // On an open cell the second digit of 12 gives a block; here the same digit follows a 0, and
    // the hole must ignore it.
    BoardFixture board("SIZE 2/1\n02 15");
    Square& hole = board.cell(0, 0);
    EXPECT_EQ(hole.type, SquareTypes::NONE);
    EXPECT_TRUE(hole.block.empty());
    EXPECT_FALSE(PictureOf(hole.gameObject()).enabled());
}

TEST(BoardConstruction, TheBoardSlidesToItsCentreAndIngredientLevelsSitHigher) {
    BoardFixture score("MODE 0\nSIZE 4/5\n10 10 10 10");
    BoardFixture ingredients("MODE 2\nSIZE 4/5\nCOLLECT COUNT 1\nCOLLECT ITEMS 1\n10 10 10 10");
    const Vector3 scorePosition = score.level().GameField->transform().localPosition;
    const Vector3 ingredientPosition = ingredients.level().GameField->transform().localPosition;
    // The place is -columns / 2.75 and rows / 2.75, so 4 columns and 5 rows give about -1.4545 and
    // 1.8182. The text lists one row out of five, so the size line counts here and not the rows
    // given.
    EXPECT_FLOAT_EQ(scorePosition.x, -4.0f / 2.75f);
    EXPECT_FLOAT_EQ(scorePosition.y, 5.0f / 2.75f);
    EXPECT_FLOAT_EQ(ingredientPosition.x, scorePosition.x);
    EXPECT_FLOAT_EQ(ingredientPosition.y, scorePosition.y + 0.3f);
    EXPECT_EQ(score.level().gameStatus(), GameState::Playing);
}

TEST(BoardConstruction, TheSlideInComesFromTheRightOvershootsAndStartsPlayAfterOneSecond) {
    BoardFixture board("MODE 0\nSIZE 2/2\n10 10\n10 10");
    LevelManager& level = board.level();
    // Set back by hand so that the later change to Playing can be put down to the slide.
    level.GameStatus = GameState::WaitForPopup;
    const Vector3 target{-1.0f, 2.0f, 0.0f};
    level.AnimateField(target);
    const Transform& field = level.GameField->transform();
    EXPECT_FLOAT_EQ(field.localPosition.x, target.x + 15.0f);
    // The checks fall at 0.7, 0.85 and 1.05 seconds after the start. At 0.7 the field must be left
    // of its target by at most 0.5: the tolerance around -0.2 would let it be 0.1 to the right,
    // which the next check rules out.
    board.RunFor(0.7f);
    EXPECT_NEAR(field.localPosition.x, target.x - 0.2f, 0.3f);
    EXPECT_LT(field.localPosition.x, target.x);
    EXPECT_FLOAT_EQ(field.localPosition.y, target.y);
    board.RunFor(0.15f);
    EXPECT_FLOAT_EQ(field.localPosition.x, target.x);
    // The field has come to rest, but play must still wait for the full second.
    EXPECT_EQ(level.gameStatus(), GameState::WaitForPopup);
    board.RunFor(0.2f);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);
}

TEST(BoardConstruction, TheBottomRowIsTheLowestOpenCellOfEachColumn) {
    BoardFixture board("SIZE 3/3\n10 00 10\n10 00 10\n00 00 10");
    const std::vector<Square*> bottom = board.level().GetBottomRow();
    // Column 1 has nothing but holes and is left out, so an index in the result is not a column
    // number: bottom[1] is in column 2. Column 0 ends in a hole, so its lowest open cell is in row
    // 1.
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_EQ(bottom[0], &board.cell(0, 1));
    EXPECT_EQ(bottom[1], &board.cell(2, 2));
}

TEST(BoardConstruction, ASpreadingThrivingBlockTakesTheCellAndRemovesItsPiece) {
    BoardFixture board("SIZE 2/1\nCOLOR LIMIT 4\n10 70", "1 .");
    Square& cell = board.cell(0, 0);
    // The handle turns false once its object is gone, which a plain pointer could not show.
    GameObjectHandle piece = cell.item->gameObject().handle();
    board.level().CreateObstacles(0, 0, 1, 0, cell, SquareTypes::THRIVING);
    EXPECT_EQ(cell.type, SquareTypes::THRIVING);
    EXPECT_FALSE(piece);
    EXPECT_FALSE(cell.item);
    EXPECT_EQ(cell.block.size(), 1u);
}

}  // namespace
}  // namespace tessera

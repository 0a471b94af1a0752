/*
 * Checks how a single piece moves down: by a diagonal slide into a free cell, and by a straight
 * drop to its resting place. The slide tests need only a BoardFixture with a small dump, because
 * GetNearEmptySquares does its work within the call. The drop test runs a whole game through
 * GameFixture, since it also looks at the animator and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "board/Item.h"
#include "board/PieceSpot.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/Animator.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

struct SlideCase {
    const char* name;
    const char* dump;  // 3 x 3
    int col, row;      // the piece asked to slide
    bool slides;
    // Where the piece must be afterwards; equal to the starting cell when no slide is expected.
    int endCol, endRow;
};
// GoogleTest finds this by the type of the argument and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SlideCase& param, std::ostream* out) { *out << param.name; }

class DiagonalSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(DiagonalSlide, MovesOnlyIntoAFreeCellBelowAndAcross) {
    const SlideCase& slide = GetParam();
    BoardFixture board(testing::OpenLevelText(3, 3, 4), slide.dump);
    Item* piece = board.piece(slide.col, slide.row);
    ASSERT_NE(piece, nullptr);

    EXPECT_EQ(piece->GetNearEmptySquares(), slide.slides);
    EXPECT_EQ(board.piece(slide.endCol, slide.endRow), piece);
    // Board and piece each store the link, so both sides are checked, and after a slide the old
    // cell must have let go as well.
    EXPECT_EQ(piece->square.get(), &board.cell(slide.endCol, slide.endRow));
    if (slide.slides) {
        EXPECT_EQ(board.piece(slide.col, slide.row), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagonalSlide,
    ::testing::Values(
        // From the last column "down right" would clamp onto the cell straight below.
        SlideCase{"LastColumnNeverSlidesRight", "0 1 2\n3 1 .\n2 3 0", 2, 0, false, 2, 0},
        SlideCase{"FirstColumnNeverSlidesLeft", "0 1 2\n. 3 1\n2 3 0", 0, 0, false, 0, 0},
        SlideCase{"BottomRowStays", "0 1 2\n3 0 1\n. 2 .", 1, 2, false, 1, 2},
        SlideCase{"RightBeforeLeft", "0 1 2\n. 3 .\n2 3 0", 1, 0, true, 2, 1},
        SlideCase{"LeftWhenRightIsTaken", "0 1 2\n. 3 1\n2 3 0", 1, 0, true, 0, 1},
        SlideCase{"NotIntoAnOccupiedCell", "0 1 2\n3 0 1\n2 3 0", 1, 0, false, 1, 0}),
    [](const ::testing::TestParamInfo<SlideCase>& param) { return param.param.name; });

TEST(DiagonalSlide, AFallingPieceDoesNotSlide) {
    // The same dump as RightBeforeLeft, where the slide succeeds, so the falling flag alone makes
    // the difference.
    BoardFixture board(testing::OpenLevelText(3, 3, 4), "0 1 2\n. 3 .\n2 3 0");
    Item* piece = board.piece(1, 0);
    piece->falling = true;
    EXPECT_FALSE(piece->GetNearEmptySquares());
    EXPECT_EQ(board.piece(1, 0), piece);
}

bool PlayedADropClip(const GameFixture& game) {
    return std::any_of(game.audio.clips.begin(), game.audio.clips.end(),
                       [](const std::string& clip) { return clip.rfind("drop", 0) == 0; });
}

struct FallCase {
    const char* name;
    float height;  // above the piece's resting place
    bool lands;    // with the landing animation and sound
};
void PrintTo(const FallCase& param, std::ostream* out) { *out << param.name; }

class Fall : public ::testing::TestWithParam<FallCase> {};

TEST_P(Fall, ShortDropsSnapSilentlyLongerOnesLandWithAnimationAndSound) {
    GameFixture game;
    game.AddLevel(1, testing::OpenLevelText(5, 5, 5));
    game.controller().gameStatus(GameState::PrepareGame);
    ASSERT_TRUE(game.RunUntil(GameState::Playing, 10.0f));
    ASSERT_TRUE(game.world.RunUntil([&game] { return game.controller().IsAllItemsFallDown(); }, 5.0f));
    // Pieces settling at the start of the level may already have left drop clips here, which would
    // be taken for this piece's landing.
    game.audio.clips.clear();

    Item* piece = game.controller().GetSquare(2, 2)->item.get();
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->anim, nullptr);
    const Vector3 spot = PieceSpot(*piece->square);
    piece->transform().SetPosition(spot + Vector3{0.0f, GetParam().height, 0.0f});
    piece->StartFalling();
    // A short drop is finished inside StartFalling, so the wait below returns at once for it.
    EXPECT_EQ(piece->falling, GetParam().lands);

    ASSERT_TRUE(game.world.RunUntil([piece] { return !piece->falling; }, 2.0f));
    EXPECT_EQ(piece->transform().position(), spot);
    EXPECT_EQ(PlayedADropClip(game), GetParam().lands);
    EXPECT_EQ(piece->anim->lastTrigger() == "stop", GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(Heights, Fall,
                         ::testing::Values(FallCase{"UnderHalfAUnitSnaps", 0.45f, false},
                                           FallCase{"ACellFalls", 1.2f, true}),
                         [](const ::testing::TestParamInfo<FallCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tessera

/*
 * Checks the camera size chosen for a board and for the map, first through the static size
 * functions and then through a running game. The in-game tests write a level text, set the screen
 * size, enter the level and read the main camera's orthographic size once the board has filled.
 * Both halves expect the same numbers, 10.033 for a full 9 x 9 board in portrait, which ties the
 * extent the game measures to the one passed by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/CameraFit.h"
#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Expected sizes are rounded to three decimals, 10.033 for 10.0333, so an exact comparison would
// fail.
constexpr float kTolerance = 0.01f;

struct FitCase {
    const char* what;
    float extentWidth;
    float extentHeight;
    int screenWidth;
    int screenHeight;
    float size;
};

// The portrait aspect is 1080 / 1920 = 0.5625. The sizes agree with a width need of half the width
// / aspect + 1.5 and a height need of half the height + 3. For 9.6 x 9.6 that is 10.033 against
// 7.8, for 2.4 x 9.6 it is 3.633 against 7.8, and a single piece needs 3, which the minimum raises
// to 4.
TEST(AspectCamera, BoardFitTakesTheLargerOfWidthAndHeightNeedsAndAtLeastFour) {
    for (const FitCase& fit : {FitCase{"full 9 x 9, portrait", 9.6f, 9.6f, 1080, 1920, 10.033f},
                               FitCase{"full 3 x 3, portrait", 2.4f, 2.4f, 1080, 1920, 4.2f},
                               FitCase{"full 3 x 3, landscape", 2.4f, 2.4f, 1920, 1080, 4.2f},
                               FitCase{"a single piece", 0.0f, 0.0f, 1080, 1920, 4.0f},
                               FitCase{"wide and low", 9.6f, 2.4f, 1080, 1920, 10.033f},
                               FitCase{"narrow and tall", 2.4f, 9.6f, 1080, 1920, 7.8f}}) {
        EXPECT_NEAR(
            AspectCamera::BoardSize(fit.extentWidth, fit.extentHeight, static_cast<float>(fit.screenWidth),
                                    static_cast<float>(fit.screenHeight)),
            fit.size, kTolerance)
            << fit.what;
    }
    // A size is half the visible height, so 7.111 x 2 x 0.5625 shows a map 8 units wide.
    EXPECT_NEAR(AspectCamera::MapSize(1080.0f, 1920.0f), 7.111f, kTolerance);
}

// The whole game, its board at the controller's own 1.2-unit cell spacing.
class AspectCameraInGame : public ::testing::Test {
protected:
    // At scale one the centres of nine columns span 8 x 1.2 = 9.6 units, the extent used in the
    // table above.
    AspectCameraInGame() { game.controller().GameField->transform().localScale = Vector3::one(); }

    // Enters the level and waits until its board is filled.
    float FittedSize(const std::string& level, int screenWidth, int screenHeight) {
        game.AddLevel(1, level);
        game.settings.SetInt("OpenLevel", 1);
        // The fit depends on the screen's shape, so the size is set before the level is entered.
        game.world.SetScreenSize(screenWidth, screenHeight);
        game.controller().gameStatus(GameState::PrepareGame);
        game.RunFor(3.0f);
        return camera().orthographicSize;
    }

    Camera& camera() const { return *game.world.mainCamera(); }

    GameFixture game;
};

std::string Board(int columns, int rows, const std::string& cell = "10") {
    std::string text =
        "SIZE " + std::to_string(columns) + "/" + std::to_string(rows) + "\nLIMIT 0/20\nCOLOR LIMIT 4\n";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) text += (column > 0 ? " " : "") + cell;
        text += "\n";
    }
    return text;
}

TEST_F(AspectCameraInGame, TheMapFillsTheScreensWidth) {
    game.world.SetScreenSize(1080, 1920);
    game.controller().gameStatus(GameState::Map);
    EXPECT_NEAR(camera().orthographicSize, 7.111f, kTolerance);
}

struct BoardCase {
    const char* what;
    std::string level;
    int screenWidth;
    int screenHeight;
    float size;
};

TEST_F(AspectCameraInGame, EnteringALevelFitsItsBoard) {
    for (const BoardCase& board :
         {BoardCase{"full 9 x 9, portrait", Board(9, 9), 1080, 1920, 10.033f},
          BoardCase{"full 3 x 3, portrait", Board(3, 3), 1080, 1920, 4.2f},
          BoardCase{"full 3 x 3, landscape", Board(3, 3), 1920, 1080, 4.2f},
          BoardCase{"a single open cell", "SIZE 3/3\nLIMIT 0/20\n00 00 00\n00 10 00\n00 00 00\n", 1080, 1920,
                    4.0f}}) {
        EXPECT_NEAR(FittedSize(board.level, board.screenWidth, board.screenHeight), board.size, kTolerance)
            << board.what;
        // Each case reuses level number 1, so the game goes back to the map before the next one is
        // entered.
        game.controller().gameStatus(GameState::Map);
    }
}

TEST_F(AspectCameraInGame, ABoardWithoutPiecesKeepsTheSizeItHad) {
    // Stone on every cell: the cells exist, no piece does; the level view's preset stays.
    const float size = FittedSize(Board(3, 3, "40"), 1080, 1920);
    // The list keeps a null entry for a cell without a piece, so nine nulls prove that the board
    // was built.
    const LevelManager::PieceList pieces = game.controller().GetItems();
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), nullptr), 9);
    EXPECT_NEAR(size, 6.5f, kTolerance);
}

TEST_F(AspectCameraInGame, AnInactiveFitterLeavesTheCameraAlone) {
    camera().gameObject().GetComponent<AspectCamera>()->enabled(false);
    game.world.SetScreenSize(1080, 1920);
    game.controller().gameStatus(GameState::Map);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 5.3f);
    // 6.5 is the level view's preset; with the fitter enabled this board would give 10.033.
    EXPECT_NEAR(FittedSize(Board(9, 9), 1080, 1920), 6.5f, kTolerance);
}

}  // namespace
}  // namespace tessera

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "tests/desktop/CaseName.h"
#include "tests/desktop/SharedArt.h"
#include "tests/desktop/ShippedLevel.h"
#include "tests/support/GameFixture.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The pieces' hues, by colour code.
constexpr std::array<SDL_Color, 6> kPieceHues{{{0xF0, 0x41, 0x3C, 255},
                                               {0xFF, 0x9A, 0x1F, 255},
                                               {0xFF, 0xD9, 0x3B, 255},
                                               {0x3F, 0xD1, 0x60, 255},
                                               {0x3A, 0x8D, 0xFF, 255},
                                               {0xB0, 0x5C, 0xF0, 255}}};
constexpr SDL_Color kPanel{0xFF, 0xF6, 0xE8, 255};
constexpr SDL_Color kBarTint{0x55, 0x48, 0xB8, 255};
// Canvas points (1080 x 1920, from the centre): a bare spot of a menu's panel, the bottom
// bar between its boost buttons, and a button's face beside its caption.
constexpr Vector2 kPanelSpot{-400.0f, -60.0f};
constexpr Vector2 kBottomBarMiddle{0.0f, -800.0f};
constexpr Vector2 kBesideTheText{-150.0f, 0.0f};

int Brightness(SDL_Color pixel) { return pixel.r + pixel.g + pixel.b; }

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The colour code whose hue the pixel shows, or -1 when it is no piece's.
int PieceColourOf(SDL_Color pixel) {
    constexpr int kNear = 120;
    int best = -1;
    int bestDistance = kNear;
    for (int code = 0; code < static_cast<int>(kPieceHues.size()); ++code) {
        const int distance = Distance(pixel, kPieceHues[static_cast<std::size_t>(code)]);
        if (distance < bestDistance) {
            best = code;
            bestDistance = distance;
        }
    }
    return best;
}

// The game on the shipped levels 1 and 2, a 540 x 960 window's worth of mouse, and its frames.
class GameScreen : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessFrame> Drawn() {
        auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
        frame->Draw(game.world);
        return frame;
    }

    // The pixel that shows the world point.
    static SDL_Color Seen(const HeadlessFrame& frame, const MousePlayer& mouse, Vector3 point) {
        const Vector2 at = mouse.WindowPointOf(point);
        return frame.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    static SDL_Color AtCanvas(const HeadlessFrame& frame, Vector2 canvasPoint) {
        const float scale = static_cast<float>(kWidth) / 1080.0f;
        return frame.PixelAt(static_cast<int>(kWidth * 0.5f + canvasPoint.x * scale),
                             static_cast<int>(kHeight * 0.5f - canvasPoint.y * scale));
    }

    GameObject* Menu(const char* name) const { return game.world.Find("CanvasGlobal")->Find(name); }

    // The map lays out a marker per level it finds when the scene is built.
    GameFixture game{1, [](GameFixture& fixture) {
                         for (int level = 1; level <= 2; ++level)
                             fixture.AddLevel(level, ShippedLevel(level));
                     }};
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
};

TEST_F(GameScreen, ALevelInPlayShowsAPieceInEveryCellInNoMoreColoursThanItsLimit) {
    ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure();
    const auto frame = Drawn();
    const LevelManager& level = game.controller();
    std::set<int> coloursSeen;
    int cells = 0;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            if (cell == nullptr || cell->IsNone()) continue;
            ++cells;
            const SDL_Color pixel = Seen(*frame, mouse, cell->transform().position());
            const int seen = PieceColourOf(pixel);
            ASSERT_NE(seen, -1) << "no piece drawn in cell " << col << ", " << row;
            ASSERT_TRUE(cell->item) << col << ", " << row;
            EXPECT_EQ(seen, cell->item->color()) << "cell " << col << ", " << row;
            coloursSeen.insert(seen);
        }
    }
    // Level 1 has no holes: every cell of its board holds a piece.
    EXPECT_EQ(cells, level.maxCols * level.maxRows);
    EXPECT_LE(static_cast<int>(coloursSeen.size()), level.colorLimit);
}

struct WindowSize {
    const char* what;
    int width;
    int height;
};

class BoardFit : public ::testing::TestWithParam<WindowSize> {};

TEST_P(BoardFit, TheWholeBoardLiesBetweenTheTopAndBottomBars) {
    const WindowSize& window = GetParam();
    GameFixture game{1, [](GameFixture& fixture) { fixture.AddLevel(1, ShippedLevel(1)); }};
    MousePlayer mouse{game.world, window.width, window.height};
    ScreenDriver driver{game.world, mouse};
    ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure();
    const LevelManager& level = game.controller();
    const float halfCell = level.squareWidth * level.GameField->transform().lossyScale().x * 0.5f;
    const Vector2 topLeft = mouse.WindowPointOf(level.GetSquare(0, 0)->transform().position() +
                                                Vector3{-halfCell, halfCell, 0.0f});
    const Vector2 bottomRight =
        mouse.WindowPointOf(level.GetSquare(level.maxCols - 1, level.maxRows - 1)->transform().position() +
                            Vector3{halfCell, -halfCell, 0.0f});
    EXPECT_GE(topLeft.x, 0.0f);
    EXPECT_LE(bottomRight.x, static_cast<float>(window.width));
    const GameObject* top = game.world.Find("TopBar");
    const GameObject* bottom = game.world.Find("BottomBar");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    const float canvasScale = static_cast<float>(window.width) / 1080.0f;
    const float topBarLowest =
        mouse.WindowPointOf(*top).y + top->transform().sizeDelta.y * canvasScale * 0.5f;
    const float bottomBarHighest =
        mouse.WindowPointOf(*bottom).y - bottom->transform().sizeDelta.y * canvasScale * 0.5f;
    EXPECT_GT(topLeft.y, topBarLowest);
    EXPECT_LT(bottomRight.y, bottomBarHighest);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardFit,
                         ::testing::Values(WindowSize{"half_size", 540, 960},
                                           WindowSize{"full_size", 1080, 1920}),
                         CaseName());

TEST_F(GameScreen, TheMovesCounterShowsTheMovesLeft) {
    ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure();
    GameObject* counter = game.world.Find("Limit");
    if (counter == nullptr) GTEST_SKIP() << "the scene has no moves counter \"Limit\" yet";
    const auto* label = counter->GetComponent<TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, std::to_string(game.controller().Limit));
    // The digits are white: some pixels around the counter's centre are.
    const auto frame = Drawn();
    const Vector2 at = mouse.WindowPointOf(*counter);
    int white = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -40; dx <= 40; ++dx) {
            const SDL_Color pixel = frame->PixelAt(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            if (pixel.r > 235 && pixel.g > 235 && pixel.b > 235) ++white;
        }
    }
    EXPECT_GT(white, 40);
}

TEST_F(GameScreen, TheMapShowsItsMarkersAndNoLevelInterface) {
    ASSERT_TRUE(driver.ShowMap()) << driver.failure();
    const auto frame = Drawn();
    EXPECT_EQ(game.controller().gameStatus(), GameState::Map);
    // Above the view's centre, where the level's top bar would be, the map shows.
    const SDL_Color top = frame->PixelAt(kWidth / 2, kHeight / 12);
    EXPECT_GT(Distance(top, kBarTint), 60);
    EXPECT_EQ(top.a, 255);
    const GameObject* marker = game.world.Find("Level1");
    if (marker == nullptr) GTEST_SKIP() << "the map has no level markers yet";
    // The marker stands out from the landscape a marker's width beside it.
    const Vector3 at = marker->transform().position();
    const SDL_Color onTheMarker = Seen(*frame, mouse, at + Vector3{-0.3f, 0.0f, 0.0f});
    const SDL_Color beside = Seen(*frame, mouse, at + Vector3{-1.5f, 0.0f, 0.0f});
    EXPECT_GT(Distance(onTheMarker, beside), 60);
}

// The padlock's body on a locked marker, from the marker's centre in marker sizes, and the
// ring of the pin's head round its white eye, from the point the character stands on.
constexpr std::array<Vector3, 3> kPadlockBody{
    {{-0.08f, -0.15f, 0.0f}, {0.08f, -0.15f, 0.0f}, {0.0f, -0.2f, 0.0f}}};
constexpr std::array<Vector3, 2> kPinRing{{{-0.2f, 0.12f, 0.0f}, {0.0f, 0.32f, 0.0f}}};
constexpr SDL_Color kPadlock{0x5A, 0x58, 0x66, 255};

bool IsPinRed(SDL_Color pixel) { return pixel.r > 150 && pixel.r - pixel.g > 80 && pixel.r - pixel.b > 80; }

TEST_F(GameScreen, TheMapLocksLevelTwoAndStandsTheCharacterAtLevelOne) {
    ASSERT_TRUE(driver.ShowMap()) << driver.failure();
    const auto frame = Drawn();
    const GameObject* first = game.world.Find("Level1");
    const GameObject* second = game.world.Find("Level2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto padlockPixels = [&](const GameObject& marker) {
        const float size = marker.transform().lossyScale().x;
        int seen = 0;
        for (const Vector3& offset : kPadlockBody) {
            if (Distance(Seen(*frame, mouse, marker.transform().position() + offset * size), kPadlock) < 60)
                ++seen;
        }
        return seen;
    };
    EXPECT_EQ(padlockPixels(*second), static_cast<int>(kPadlockBody.size())) << "level 2 shows no padlock";
    EXPECT_EQ(padlockPixels(*first), 0) << "level 1 is drawn locked";

    const GameObject* pivot = first->Find("PathPivot");
    ASSERT_NE(pivot, nullptr);
    for (const Vector3& offset : kPinRing) {
        const SDL_Color pixel = Seen(*frame, mouse, pivot->transform().position() + offset);
        EXPECT_TRUE(IsPinRed(pixel)) << "no pin at level 1: " << int{pixel.r} << ", " << int{pixel.g} << ", "
                                     << int{pixel.b};
    }
}

struct EndCase {
    const char* what;
    bool won;
    const char* menu;
    const char* primaryButton;
};

class LevelEnd : public GameScreen, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, ShowsItsMenuOverTheDimmedLevel) {
    const EndCase& end = GetParam();
    ASSERT_TRUE(end.won ? driver.WinLevel(1) : driver.RunOutOfLimit(1)) << driver.failure();
    GameObject* menu = Menu(end.menu);
    ASSERT_TRUE(menu->activeInHierarchy());
    const auto frame = Drawn();
    EXPECT_LT(Distance(AtCanvas(*frame, kPanelSpot), kPanel), 30) << "no panel";
    EXPECT_LT(Brightness(AtCanvas(*frame, kBottomBarMiddle)), Brightness(kBarTint) / 2)
        << "the level is not dimmed";
    const GameObject* button = menu->Find(end.primaryButton);
    ASSERT_NE(button, nullptr);
    const SDL_Color primary = AtCanvas(*frame, button->transform().position().xy() + kBesideTheText);
    EXPECT_GT(primary.r, 200);
    EXPECT_LT(primary.b, 80) << "the primary button is not orange";
}

INSTANTIATE_TEST_SUITE_P(Menus, LevelEnd,
                         ::testing::Values(EndCase{"won", true, "MenuComplete", "Image/Next"},
                                           EndCase{"out_of_moves", false, "PreFailed", "Buy"}),
                         CaseName());

TEST_F(GameScreen, TheMousePlaysLevelOneToItsEnd) {
    ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure();
    const int moves = game.controller().Limit;
    const auto ended = [] {
        const GameState state = LevelManager::THIS->gameStatus();
        return state == GameState::PreFailed || state == GameState::Win;
    };
    ASSERT_TRUE(game.world.RunUntil(
        [&] {
            mouse.PlayHintStep();
            return ended();
        },
        600.0f, GameFixture::kFrameSeconds));
    // Every move the mouse made stood and was counted: none went the wrong way.
    EXPECT_GE(mouse.movesPlayed(), 1);
    if (game.controller().gameStatus() == GameState::PreFailed) {
        EXPECT_EQ(mouse.movesPlayed(), moves);
    }
    EXPECT_GT(LevelManager::Score, 0);
}

// A new player: the map, a click on level 1, Play on its start menu, the level played by
// the mouse to its end, and a click on the end menu's main button back to the map.
TEST_F(GameScreen, ANewPlayerPlaysLevelOneFromTheMapWithTheMouse) {
    ASSERT_TRUE(driver.ShowMap()) << driver.failure();
    GameObject* marker = game.world.Find("Level1");
    if (marker == nullptr) GTEST_SKIP() << "the map has no level markers yet";
    mouse.Click(*marker);
    game.RunFor(0.5f);
    GameObject* start = Menu("MenuPlay");
    ASSERT_TRUE(start->activeInHierarchy()) << "the start menu did not open";
    mouse.Click(*start->Find("Image/Play"));
    ASSERT_TRUE(game.RunUntil(GameState::Playing, 10.0f)) << "the level did not start";
    ASSERT_TRUE(game.world.RunUntil(
        [&] {
            mouse.PlayHintStep();
            const GameState state = LevelManager::THIS->gameStatus();
            return state == GameState::Win || state == GameState::PreFailed;
        },
        600.0f, GameFixture::kFrameSeconds));
    game.RunFor(3.0f);
    const bool won = game.controller().gameStatus() == GameState::Win;
    GameObject* end = Menu(won ? "MenuComplete" : "PreFailed");
    ASSERT_TRUE(end->activeInHierarchy());
    mouse.Click(*end->Find(won ? "Image/Next" : "Image/GiveUp"));
    game.RunFor(3.0f);
    if (!won) {
        GameObject* failed = Menu("MenuFailed");
        ASSERT_TRUE(failed->activeInHierarchy());
        mouse.Click(*failed->Find("Image/Map"));
        game.RunFor(3.0f);
    }
    EXPECT_EQ(game.controller().gameStatus(), GameState::Map);
}

}  // namespace
}  // namespace tessera::test

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/menus/MenuLookup.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "tests/desktop/SharedArt.h"
#include "tests/desktop/ShippedLevel.h"
#include "tests/support/GameFixture.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Level 1 in play in a 540 x 960 view, and what its frames show.
class Motion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure(); }

    std::unique_ptr<HeadlessFrame> Drawn() {
        auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
        frame->Draw(game.world);
        return frame;
    }

    // Pixels of a square of `half` pixels round a world point that differ between two frames.
    int ChangedAround(const HeadlessFrame& a, const HeadlessFrame& b, Vector3 point, int half) const {
        const Vector2 at = mouse.WindowPointOf(point);
        int changed = 0;
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const int x = static_cast<int>(at.x) + dx;
                const int y = static_cast<int>(at.y) + dy;
                if (Distance(a.PixelAt(x, y), b.PixelAt(x, y)) > 30) ++changed;
            }
        }
        return changed;
    }

    Item* PlayingTip() const {
        for (GameObject* object : game.world.FindGameObjectsWithTag("Item")) {
            const auto* animator = object->GetComponent<Animator>();
            if (animator != nullptr && animator->isPlaying() && animator->currentClip() == "tip" &&
                animator->clipTime() > 0.12f)
                return object->GetComponent<Item>();
        }
        return nullptr;
    }

    GameFixture game{1, [](GameFixture& fixture) { fixture.AddLevel(1, ShippedLevel(1)); }};
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
};

// Left alone, the board shows its hint: the hinted piece is drawn unlike its resting self.
TEST_F(Motion, TheHintedPieceLooksDifferentWhileTheHintPlays) {
    Item* hinted = nullptr;
    ASSERT_TRUE(game.world.RunUntil([&] { return (hinted = PlayingTip()) != nullptr; }, 30.0f,
                                    GameFixture::kFrameSeconds))
        << "no hint played";
    const auto during = Drawn();
    hinted->anim->Stop();
    const auto resting = Drawn();
    const Vector3 at = hinted->transform().position();
    // A cell is about 58 pixels across at this size; a quarter of its square changes.
    EXPECT_GT(ChangedAround(*during, *resting, at, 29), 59 * 59 / 4);
}

// A piece above the board's top row, as a refill starts, is cut off at the board's edge: the
// HUD above shows as it would without it. The same piece inside the board is drawn.
TEST_F(Motion, APieceAboveTheBoardIsNotDrawnOverTheHud) {
    const LevelManager& level = game.controller();
    Item* piece = level.GetSquare(4, 0)->item.get();
    ASSERT_NE(piece, nullptr);
    GameObject& object = piece->gameObject();
    const Vector3 home = object.transform().position();
    const float cell = level.squareHeight * level.GameField->transform().lossyScale().y;
    const Vector3 above = home + Vector3{0.0f, cell * 2.5f, 0.0f};

    const auto inCell = Drawn();
    object.transform().SetPosition(above);
    const auto entering = Drawn();
    object.GetComponent<SpriteRenderer>()->enabled(false);
    const auto without = Drawn();
    EXPECT_EQ(ChangedAround(*entering, *without, above, 20), 0);
    EXPECT_GT(ChangedAround(*inCell, *without, home, 20), 200);
}

// A menu's panel drops in and fades in as it opens: a few frames in, it is not yet where it
// settles; a second later it is.
TEST_F(Motion, AMenuDropsInAsItOpens) {
    GameObject* settings = MenuLookup::Find(game.world, "Settings");
    ASSERT_NE(settings, nullptr);
    MenuLookup::Open(game.world, "Settings");
    game.RunFor(GameFixture::kFrameSeconds * 3.0f);
    const auto opening = Drawn();
    game.RunFor(1.0f);
    const auto settled = Drawn();
    // Round the panel's lower edge, which the drop has not reached yet.
    const float lowerEdge = settings->Find("Image")->transform().sizeDelta.y * 0.45f;
    const Vector2 centre = mouse.WindowPointOf(*settings->Find("Image"));
    int changed = 0;
    for (int dx = -100; dx <= 100; dx += 4) {
        const int x = static_cast<int>(centre.x) + dx;
        const int y = static_cast<int>(centre.y + lowerEdge * 0.5f);
        if (Distance(opening->PixelAt(x, y), settled->PixelAt(x, y)) > 30) ++changed;
    }
    EXPECT_GT(changed, 20);
}

// A timed bomb's count reads at a glance: its digits, dark on the bomb's disc, stand at least
// a third of a cell tall at 540 x 960.
TEST(BombCount, ItsDigitsAreAThirdOfACellTall) {
    // The first level of the map with the bomb goal.
    constexpr int kBombLevel = 9;
    GameFixture game{1, [](GameFixture& fixture) { fixture.AddLevel(kBombLevel, ShippedLevel(kBombLevel)); }};
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
    ASSERT_TRUE(driver.PlayLevel(kBombLevel, 0.0f)) << driver.failure();
    const LevelManager& level = game.controller();
    const Item* bomb = nullptr;
    for (GameObject* object : game.world.FindGameObjectsWithTag("Item")) {
        const Item* piece = object->GetComponent<Item>();
        if (piece != nullptr && piece->currentType == ItemsTypes::BOMB) bomb = piece;
    }
    ASSERT_NE(bomb, nullptr) << "level " << kBombLevel << " shows no timed bomb";
    const float cell = mouse.WindowPointOf(level.GetSquare(0, 1)->transform().position()).y -
                       mouse.WindowPointOf(level.GetSquare(0, 0)->transform().position()).y;
    auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
    frame->Draw(game.world);
    const Vector2 at = mouse.WindowPointOf(bomb->transform().position());
    const int half = static_cast<int>(cell * 0.5f);
    int top = kHeight;
    int bottom = -1;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const SDL_Color pixel = frame->PixelAt(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            if (Distance(pixel, {0x3A, 0x2A, 0x4A, 255}) < 60) {
                top = std::min(top, dy);
                bottom = std::max(bottom, dy);
            }
        }
    }
    ASSERT_GE(bottom, top) << "no dark digits on the bomb";
    EXPECT_GE(static_cast<float>(bottom - top + 1), cell / 3.0f) << "cell " << cell << " px";
}

}  // namespace
}  // namespace tessera::test

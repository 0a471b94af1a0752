/*
 * Drives pointer presses and releases through a started 5 x 5 level and checks what becomes of the
 * piece under them: it is held, it is refused, or an armed boost is spent on its cell instead. The
 * fixture starts the level and lets the board settle first, so a piece can be pressed at its
 * current position. A counter on the controller's start-of-play event records presses separately
 * from whether a piece takes them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/shops/BoostAnimation.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// A 5 x 5 board with a wire cage on cell (2, 1).
constexpr const char* kCagedLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 4\n"
    "STARS 1000/2000/3000\n"
    "10 10 10 10 10\n"
    "10 10 30(1) 10 10\n";

// Makes a bomb effect with no more than the sprite and the boost component, the two parts the bomb
// test looks up afterwards.
void RegisterBombEffect(GameFixture& game) {
    game.world.RegisterTemplate("Prefabs/Effects/bomb", [](World& world) {
        GameObject* effect = world.CreateGameObject("bomb");
        effect->AddComponent<SpriteRenderer>("bomb");
        effect->AddComponent<BoostAnimation>();
        return effect;
    });
}

class TouchInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Subscribed before the level starts, yet the tests expect exactly 1 after their first
        // press, so starting the level must not raise this event itself.
        LevelManager::OnStartPlay.Subscribe(this, [this] { ++touchesSeen; });
        ASSERT_TRUE(game.StartLevel(1, kCagedLevel));
        game.RunFor(1.0f);  // the pieces settle
    }

    LevelManager& controller() { return game.controller(); }
    // Dereferences the cell's piece unchecked, so the cell must exist and hold one.
    Item& PieceAt(int col, int row) { return *controller().GetSquare(col, row)->item; }

    void Press(const Item& piece) { game.PointerDown(piece.transform().position()); }
    void Release(const Item& piece) { game.PointerUp(piece.transform().position()); }

    void ArmBoost(BoostType type) {
        auto& icon = game.world.CreateGameObject("boost")->AddComponent<BoostIcon>();
        icon.type = type;
        controller().ActivatedBoost(&icon);
    }

    GameFixture game{1, RegisterBombEffect};
    int touchesSeen = 0;
};

TEST_F(TouchInput, PressHoldsThePieceAndReleaseLetsItGo) {
    Item& piece = PieceAt(0, 0);
    Press(piece);
    EXPECT_EQ(touchesSeen, 1);
    EXPECT_TRUE(piece.dragThis);
    // The press point is kept in board space.
    const Vector3 pressed =
        controller().GameField->transform().InverseTransformPoint(piece.transform().position());
    EXPECT_NEAR(piece.mousePos.x, pressed.x, 0.01f);
    EXPECT_NEAR(piece.mousePos.y, pressed.y, 0.01f);
    EXPECT_EQ(piece.deltaPos, Vector3::zero());

    Release(piece);
    EXPECT_FALSE(piece.dragThis);
    EXPECT_EQ(piece.switchDirection, Vector3::zero());
}

TEST_F(TouchInput, CagedPiecesAndBlockedInputRefuseTheDrag) {
    Press(PieceAt(2, 1));
    EXPECT_FALSE(PieceAt(2, 1).dragThis);
    Release(PieceAt(2, 1));

    controller().DragBlocked(true);
    Press(PieceAt(0, 0));
    EXPECT_FALSE(PieceAt(0, 0).dragThis);
    // Both presses were refused but both count, and the release between them adds nothing.
    EXPECT_EQ(touchesSeen, 2);
}

TEST_F(TouchInput, ATouchBesideTheBoardIsStillReported) {
    game.PointerDown({40.0f, 40.0f, 0.0f});
    EXPECT_EQ(touchesSeen, 1);
}

TEST_F(TouchInput, BombBoostArmsItsEffectOnTheTappedCell) {
    Item& piece = PieceAt(1, 1);
    ArmBoost(BoostType::Bomb);
    Press(piece);

    EXPECT_FALSE(piece.dragThis);
    // The boost is used up at once, while input stays blocked for as long as the effect has the
    // cell.
    EXPECT_TRUE(controller().DragBlocked());
    EXPECT_EQ(controller().ActivatedBoost(), nullptr);
    const auto effects = game.world.FindObjectsOfType<BoostAnimation>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->square.get(), controller().GetSquare(1, 1));
    const auto* picture = effects[0]->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sortingOrder, 4);
    ASSERT_FALSE(game.audio.clips.empty());
    EXPECT_EQ(game.audio.clips.back(), "boostBomb");
}

TEST_F(TouchInput, BombBoostOnAnIngredientDragsAsUsual) {
    Item& piece = PieceAt(1, 1);
    // Only the type is changed on a settled piece, so the refusal comes from the type alone; the
    // boost then stays armed.
    piece.currentType = ItemsTypes::INGREDIENT;
    ArmBoost(BoostType::Bomb);
    Press(piece);
    EXPECT_TRUE(piece.dragThis);
    EXPECT_NE(controller().ActivatedBoost(), nullptr);
    EXPECT_TRUE(game.world.FindObjectsOfType<BoostAnimation>().empty());
}

TEST_F(TouchInput, BoostWithoutItsEffectLeavesInputFree) {
    // The template yields null, so no effect exists that could later free the input. The press
    // must therefore leave input open and the boost still armed.
    game.world.RegisterTemplate("Prefabs/Effects/random_color_item",
                                [](World&) -> GameObject* { return nullptr; });
    ArmBoost(BoostType::Random_color);
    Press(PieceAt(1, 1));
    EXPECT_FALSE(controller().DragBlocked());
    EXPECT_NE(controller().ActivatedBoost(), nullptr);
}

}  // namespace
}  // namespace tessera

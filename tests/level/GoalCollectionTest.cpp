/*
 * Destroys pieces, block layers and ingredients that a level's goal asks for, and checks both
 * halves of the result. The goal's counter drops within the destroying call, while a copy named
 * CollectedTarget appears among the root objects and flies to the goal's icon over the following
 * frames. The helpers find those copies, follow one until it is gone and compare its last position
 * with the icon in screen pixels. The level may end only after the flight, which is why several
 * checks come before any frame has run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// The first row carries block layers for the blocks goal.
std::string LevelText(const std::string& goalLines) {
    // The goal lines stand before the grid. Its single row holds two 12 cells, in columns 1 and 2,
    // which give the blocks goal its target of 2.
    return "SIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n" + goalLines + "10 12 12 10 10\n";
}
const std::string kCollect = LevelText("MODE 1\nCOLLECT COUNT 3/0\nCOLLECT ITEMS 1/0\n");
const std::string kClearBlocks = LevelText("MODE 3\n");

std::vector<GameObject*> Copies(const GameFixture& game) {
    std::vector<GameObject*> copies;
    for (GameObject* root : game.world.rootObjects()) {
        if (root->name() == "CollectedTarget") copies.push_back(root);
    }
    return copies;
}

// A plain piece, whose colour the goal's first slot is then set to collect.
Item& CollectedPiece(LevelManager& level) {
    // The colour on the board is not fixed by the level text, so the goal is bent to fit the
    // piece. This has to happen after the level has started, because it overwrites the slot that
    // loading filled. It throws because a gtest ASSERT cannot be used in a function that returns a
    // value.
    Item* piece = level.GetSquare(2, 4)->item.get();
    if (piece == nullptr || piece->currentType != ItemsTypes::NONE)
        throw std::logic_error("no plain piece on (2, 4)");
    // Collect values sit one above the colours: colour 2 is asked for as 3.
    level.collectItems[0] = static_cast<CollectItems>(piece->color() + 1);
    return *piece;
}

struct Flight {
    float seconds = 0.0f;
    Vector3 last;
};

// Steps until the copy is gone: how long it flew and where it was last put.
Flight Follow(GameFixture& game, GameObjectHandle copy) {
    Flight flight;
    // The handle turns false once the copy is destroyed. The position is read before each step, so
    // the last one kept is from the frame before it vanished. A copy that never lands stops the
    // loop at about 5 seconds, which fails the caller's upper bound instead of hanging.
    while (copy && flight.seconds < 5.0f) {
        flight.last = copy.get()->transform().position();
        game.RunFor(GameFixture::kFrameSeconds);
        flight.seconds += GameFixture::kFrameSeconds;
    }
    return flight;
}

// Where an interface object is drawn on the 1080-wide screen: from the screen's centre, in
// canvas units.
Vector2 ScreenPointOf(const GameFixture& game, const GameObject& icon) {
    const GameObject* canvas = game.controller().Level->Find("Canvas");
    // Canvas coordinates start at the centre while screen points start at a corner, hence the
    // added half size: an icon 100 units left of the centre is at 540 - 100 = 440 on a 1080-wide
    // screen.
    const Vector3 local = canvas->transform().InverseTransformPoint(icon.transform().position());
    return {static_cast<float>(game.world.screenWidth()) / 2.0f + local.x,
            static_cast<float>(game.world.screenHeight()) / 2.0f + local.y};
}

void ExpectLandedOn(const GameFixture& game, const Flight& flight, const GameObject& icon) {
    const Vector2 landed = game.world.mainCamera()->WorldToScreenPoint(flight.last);
    const Vector2 expected = ScreenPointOf(game, icon);
    EXPECT_NEAR(landed.x, expected.x, 0.5f);
    EXPECT_NEAR(landed.y, expected.y, 0.5f);
}

class GoalCollection : public ::testing::Test {
protected:
    // Starts the level and lets its pieces settle.
    void Start(const std::string& text) {
        ASSERT_TRUE(game.StartLevel(1, text));
        game.RunFor(1.0f);
    }

    GameFixture game;
};

TEST_F(GoalCollection, ACollectedPieceCountsAtOnceAndItsCopyFliesToTheIcon) {
    Start(kCollect);
    LevelManager& level = game.controller();
    Item& piece = CollectedPiece(level);
    // Picture and scale are read before DestroyItem, so the comparison does not depend on what the
    // call leaves of the piece.
    const std::string picture = piece.sprRenderer->sprite;
    const float pieceScale = piece.transform().lossyScale().x;

    piece.DestroyItem(true, "", false);

    EXPECT_EQ(level.ingrCountTarget[0], 2);
    EXPECT_TRUE(level.ingredientFly);
    const std::vector<GameObject*> copies = Copies(game);
    ASSERT_EQ(copies.size(), 1u);
    const auto* look = copies[0]->GetComponent<SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, picture);
    EXPECT_EQ(look->sortingLayer, "UI");
    EXPECT_EQ(look->sortingOrder, 1);
    EXPECT_FLOAT_EQ(copies[0]->transform().localScale.x, pieceScale / 2.0f);

    const Flight flight = Follow(game, copies[0]->handle());
    // Progress runs at 0.4 to 0.6 per second and the copy lands once it has passed 0.5.
    EXPECT_GE(flight.seconds, 0.5f / 0.6f);
    // The bounds are about 0.83 and 1.35 seconds; the extra 0.1 leaves room for whole frames at
    // the slow end.
    EXPECT_LE(flight.seconds, 0.5f / 0.4f + 0.1f);
    ExpectLandedOn(game, flight, *level.ingrObject->Find("Ingr1"));
    EXPECT_FALSE(level.ingredientFly);
    // Landing takes nothing more off the counter, and with two pieces still wanted the level goes
    // on.
    EXPECT_EQ(level.ingrCountTarget[0], 2);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);
}

TEST_F(GoalCollection, TheLastCopyToArriveEndsTheLevel) {
    Start(kCollect);
    LevelManager& level = game.controller();
    level.ingrCountTarget[0] = 1;
    LevelManager::Score = level.star1;

    CollectedPiece(level).DestroyItem(true, "", false);
    EXPECT_EQ(level.ingrCountTarget[0], 0);
    // Half a second is less than the fastest flight of 0.83 seconds, so the copy cannot have
    // landed. The further second allowed below reaches 1.5, beyond the slowest flight of 1.25.
    game.RunFor(0.5f);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);  // still in the air

    ASSERT_TRUE(game.RunUntil(GameState::PreWinAnimations, 1.0f));
    EXPECT_FALSE(level.ingredientFly);
}

TEST_F(GoalCollection, APieceWantedByBothSlotsSendsACopyToEach) {
    Start(kCollect);
    LevelManager& level = game.controller();
    Item& piece = CollectedPiece(level);
    level.ingrCountTarget = {2, 3};
    // Set by hand after loading, because a level text that names one kind in both slots is merged
    // into the first slot.
    level.collectItems[1] = level.collectItems[0];

    piece.DestroyItem(true, "", false);

    EXPECT_EQ(level.ingrCountTarget[0], 1);
    EXPECT_EQ(level.ingrCountTarget[1], 2);
    EXPECT_EQ(Copies(game).size(), 2u);
}

TEST_F(GoalCollection, AClearedBlockLayerFliesFullSizeToTheBlocksPanel) {
    Start(kClearBlocks);
    LevelManager& level = game.controller();
    ASSERT_EQ(level.targetBlocks, 2);

    level.GetSquare(1, 0)->DestroyBlock();

    EXPECT_EQ(level.targetBlocks, 1);
    const std::vector<GameObject*> copies = Copies(game);
    ASSERT_EQ(copies.size(), 1u);
    const auto* look = copies[0]->GetComponent<SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, "block/single");
    const GameObject* layer = level.GetSquare(1, 0)->gameObject().Find("Block(Clone)");
    ASSERT_NE(layer, nullptr);
    // The copy of a block layer keeps the layer's full world scale, whereas the copy of a piece is
    // halved.
    EXPECT_FLOAT_EQ(copies[0]->transform().localScale.x, layer->transform().lossyScale().x);

    ExpectLandedOn(game, Follow(game, copies[0]->handle()), *level.blocksObject.get());
}

TEST(GoalIngredients, AnIngredientCountsForTheSlotOfItsKind) {
    testing::BoardFixture board(
        "MODE 2\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\n"
        "COLLECT COUNT 2/2\nCOLLECT ITEMS 1/2\n",
        "0 i2 1\n1 2 3\n");
    LevelManager& level = board.level();

    // The piece is ingredient 2, which the second slot asks for, so the counts go from 2/2 to 2/1.
    board.piece(1, 0)->DestroyItem(true, "", false);

    EXPECT_EQ(level.ingrCountTarget[0], 2);
    EXPECT_EQ(level.ingrCountTarget[1], 1);
    EXPECT_TRUE(level.ingredientFly);
}

}  // namespace
}  // namespace tessera

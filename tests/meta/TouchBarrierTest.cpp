#include <gtest/gtest.h>

#include "hints/AI.h"
#include "meta/map/MapCamera.h"
#include "meta/menus/MenuLookup.h"
#include "meta/shops/BoostIcon.h"
#include "tests/meta/MapTestGame.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// The hint finder's move dragged with the pointer: press on its piece, move onto the
// neighbour, let go; then the board settles.
void DragTheHintedMove(MenuGame& game) {
    ASSERT_TRUE(game.Until([] { return AI::THIS->tipItem.get() != nullptr; }));
    const Vector3 from = AI::THIS->tipItem->transform().position();
    const Vector3 to = from + AI::THIS->vDirection;
    game.game.PointerDown(from);
    game.game.PointerMove(to);
    game.game.PointerUp(to);
    game.game.RunFor(3.0f);
}

TEST(TouchBarrier, ADragAcrossAnOpenShopSpendsNoMoveAndTheSameDragAfterItDoes) {
    MenuGame game;
    game.ChooseLevel(1);
    ASSERT_TRUE(game.PlayFromStartMenu());
    BoostIcon* bomb = nullptr;
    for (const Ref<BoostIcon>& icon : game.level().InGameBoostIcons) {
        if (icon && icon->type == BoostType::Bomb) bomb = icon.get();
    }
    ASSERT_NE(bomb, nullptr);
    bomb->ActivateBoost();  // no stock: the shop opens over the board
    ASSERT_TRUE(game.Open("BoostShop"));
    const int limit = game.level().Limit;

    DragTheHintedMove(game);
    EXPECT_EQ(game.level().Limit, limit);
    EXPECT_TRUE(game.Open("BoostShop"));

    game.Manager("BoostShop").CloseMenu();
    DragTheHintedMove(game);
    EXPECT_EQ(game.level().Limit, limit - 1);
}

TEST(TouchBarrier, TheMapNeitherFollowsNorGlidesUnderAnOpenMenu) {
    // A map long enough to scroll.
    GameFixture game(1, [](GameFixture& fixture) {
        fixture.world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
        for (int number = 1; number <= 20; ++number) fixture.AddLevel(number, kLevelText);
    });
    const MapCamera& camera = *game.world.mainCamera()->gameObject().GetComponent<MapCamera>();
    GameObject& settings = *MenuLookup::Find(game.world, "Settings");
    const auto drag = [&game] {
        const Vector3 at = game.world.mainCamera()->transform().position();
        game.PointerDown({at.x, at.y, 0.0f});
        game.PointerMove({at.x, at.y - 1.5f, 0.0f});
        game.PointerUp({at.x, at.y - 1.5f, 0.0f});
        game.RunFor(1.0f);
    };
    const float start = camera.transform().position().y;
    settings.SetActive(true);
    drag();
    EXPECT_FLOAT_EQ(camera.transform().position().y, start);

    settings.SetActive(false);
    drag();
    EXPECT_GT(camera.transform().position().y, start);
}

// The back key over a menu that does not close on it is still that menu's: it neither quits
// the game from the map nor pauses the level behind.
TEST(TouchBarrier, TheBackKeyOverAMenuLeavesTheMapAndTheBoardAlone) {
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "level" : "map");
        MenuGame game;
        if (inLevel) {
            game.ChooseLevel(1);
            ASSERT_TRUE(game.PlayFromStartMenu());
        }
        game.Menu("Tutorial").SetActive(true);
        game.game.world.input().KeyDown(Key::Escape);
        game.game.RunFor(GameFixture::kFrameSeconds);
        game.game.world.input().KeyUp(Key::Escape);
        game.game.RunFor(GameFixture::kFrameSeconds);
        EXPECT_FALSE(game.game.application.QuitRequested());
        EXPECT_FALSE(game.Open("MenuPause"));
        EXPECT_EQ(game.level().gameStatus(), inLevel ? GameState::Playing : GameState::Map);
    }
}

}  // namespace
}  // namespace tessera

/*
 * These tests tap boost buttons in a whole game and check what each tap does to the level, the
 * other buttons and the stock. Stock lives in the settings store under the boost's name, so the
 * helpers write and read it there, while the armed boost and the limit are read from the level
 * manager. Play-screen buttons are looked up after a level has started; the start-menu buttons are
 * tapped before it, and their choice takes effect when the level begins.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "account/LoginHandler.h"
#include "board/Item.h"
#include "board/Square.h"
#include "meta/shops/BoostIcon.h"
#include "meta/shops/BoostShop.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Builds a 7 by 7 level. The tests pass limit type 0 for a limit counted in moves and 1 for one
// counted in seconds, so LevelText(1, 20) gives the line "LIMIT 1/20".
std::string LevelText(int limitType, int limit) {
    std::string text = "MODE 0\nSIZE 7/7\nLIMIT " + std::to_string(limitType) + "/" + std::to_string(limit) +
                       "\nCOLOR LIMIT 5\nSTARS 100/200/300\n";
    for (int row = 0; row < 7; ++row) text += "10 10 10 10 10 10 10\n";
    return text;
}

class BoostButtonsTest : public ::testing::Test {
protected:
    LevelManager& controller() { return game.controller(); }

    // Writes straight to the store, past any shop, and then runs one frame. Tap a button only
    // after this frame, since the badges pick up the new number in it.
    void SetStock(BoostType kind, int stock) {
        game.settings.SetInt(ToString(kind), stock);
        game.RunFor(GameFixture::kFrameSeconds);  // the badges show it
    }
    int Stock(BoostType kind) const { return game.settings.GetInt(ToString(kind), 0); }

    // Looks the button up by boost type and skips empty entries in the list. The exception makes
    // the running test fail with the boost's name in the message, where a null result would crash
    // it.
    BoostIcon& PlayButton(BoostType kind) {
        for (const Ref<BoostIcon>& icon : controller().InGameBoostIcons) {
            if (icon && icon->type == kind) return *icon;
        }
        throw std::runtime_error("no play-screen button for " + std::string(ToString(kind)));
    }
    BoostIcon& StartMenuButton(int n) {
        return At<BoostIcon>(*Menu("MenuPlay"), "Image/Boost" + std::to_string(n));
    }
    static void Tap(const BoostIcon& icon) { At<Button>(icon.gameObject(), "").Click(); }

    GameObject* Menu(const char* name) { return game.world.Find("CanvasGlobal")->Find(name); }

    // The component on the object at the path; a missing one fails the test.
    template <class T>
    static T& At(const GameObject& parent, const std::string& path) {
        // An empty path stands for the parent itself, which is how Tap reaches the Button on the
        // icon's own object.
        const GameObject* object = path.empty() ? &parent : parent.Find(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) throw std::runtime_error("nothing expected at " + parent.name() + "/" + path);
        return *found;
    }

    // Counts pieces of either type; leave out b to count one type. The NONE check is needed
    // because b defaults to NONE: without it each ordinary piece would match b and be counted too.
    int CountPieces(ItemsTypes a, ItemsTypes b = ItemsTypes::NONE) {
        int found = 0;
        for (const Item* piece : controller().GetItems()) {
            found += piece->currentType != ItemsTypes::NONE &&
                     (piece->currentType == a || piece->currentType == b);
        }
        return found;
    }

    GameFixture game;
};

// Both boosts act on the tap itself and never stay armed, so no button is locked afterwards. A
// limit of 20 moves becomes 25, and a time limit grows by 30 seconds.
TEST_F(BoostButtonsTest, ExtraMovesAndTimeAddToTheLimitAtOnceAndSpendOne) {
    struct Case {
        int limitType;
        BoostType kind;
        int added;
    };
    for (const Case& c : {Case{0, BoostType::ExtraMoves, 5}, Case{1, BoostType::ExtraTime, 30}}) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        ASSERT_TRUE(game.StartLevel(1, LevelText(c.limitType, 20)));
        SetStock(c.kind, 2);
        // Read after the frame that SetStock runs, so time which that frame may take off a timed
        // limit does not disturb the comparison.
        const int before = controller().Limit;
        Tap(PlayButton(c.kind));
        EXPECT_EQ(controller().Limit, before + c.added);
        EXPECT_EQ(Stock(c.kind), 1);
        EXPECT_EQ(controller().ActivatedBoost(), nullptr);
        for (const Ref<BoostIcon>& icon : controller().InGameBoostIcons) EXPECT_FALSE(icon->IsLocked());
        // Leaves the level so that the next case can start its own in the same game.
        controller().gameStatus(GameState::Map);
    }
}

// Arming costs nothing: the stock of 2 is still 2 after the second tap. Random_color is given no
// stock here and is expected to be locked all the same.
TEST_F(BoostButtonsTest, AnArmedBoostLocksTheOthersAndASecondTapDisarmsItForFree) {
    ASSERT_TRUE(game.StartLevel(1, LevelText(0, 20)));
    SetStock(BoostType::Bomb, 2);
    SetStock(BoostType::Hand, 2);
    BoostIcon& bomb = PlayButton(BoostType::Bomb);
    Tap(bomb);
    EXPECT_EQ(controller().ActivatedBoost(), &bomb);
    EXPECT_FALSE(bomb.IsLocked());
    EXPECT_TRUE(PlayButton(BoostType::Hand).IsLocked());
    EXPECT_TRUE(PlayButton(BoostType::Random_color).IsLocked());

    Tap(PlayButton(BoostType::Hand));  // locked: refused
    EXPECT_EQ(controller().ActivatedBoost(), &bomb);

    Tap(bomb);
    EXPECT_EQ(controller().ActivatedBoost(), nullptr);
    EXPECT_EQ(Stock(BoostType::Bomb), 2);
    for (const Ref<BoostIcon>& icon : controller().InGameBoostIcons) EXPECT_FALSE(icon->IsLocked());
}

// DragBlocked(true) stands in for a move in progress. The stock of 2 rules out the other reason
// for a tap not to arm the boost, an empty stock.
TEST_F(BoostButtonsTest, WhileAMoveResolvesAButtonDoesNothing) {
    ASSERT_TRUE(game.StartLevel(1, LevelText(0, 20)));
    SetStock(BoostType::Bomb, 2);
    controller().DragBlocked(true);
    Tap(PlayButton(BoostType::Bomb));
    EXPECT_EQ(controller().ActivatedBoost(), nullptr);
    EXPECT_EQ(Stock(BoostType::Bomb), 2);
}

// The boost is paid for when the board takes the tap, so the stock is already 1 before the blast
// has played out, and it must still be 1 afterwards. The limit stays at 20 because a bomb is not a
// move.
TEST_F(BoostButtonsTest, TheBombIsSpentOnceWhenItsTapIsTaken) {
    ASSERT_TRUE(game.StartLevel(1, LevelText(0, 20)));
    game.RunFor(1.0f);
    SetStock(BoostType::Bomb, 2);
    Tap(PlayButton(BoostType::Bomb));
    // A Ref turns false once its object is destroyed, so it can be tested after the blast, when a
    // plain pointer would dangle.
    Ref<Item> tapped = controller().GetSquare(3, 3)->item.get();
    game.PointerDown(tapped->transform().position());
    game.PointerUp(tapped->transform().position());
    EXPECT_EQ(Stock(BoostType::Bomb), 1);
    EXPECT_EQ(controller().ActivatedBoost(), nullptr);
    ASSERT_TRUE(
        game.world.RunUntil([&] { return !controller().DragBlocked(); }, 10.0f, GameFixture::kFrameSeconds));
    EXPECT_FALSE(tapped);
    EXPECT_EQ(Stock(BoostType::Bomb), 1);
    EXPECT_EQ(controller().Limit, 20);
}

// The pack holds 3 bombs for 30 gems. With 10 gems nothing is bought, the boost shop stays open
// and the gem shop opens as well; with 50 gems, 20 are left, the stock goes from 0 to 3 and the
// shop closes.
TEST_F(BoostButtonsTest, WithoutStockTheButtonOpensTheShopWhosePackIsBoughtWithGems) {
    struct Case {
        int gems;
        int gemsAfter;
        int stockAfter;
        bool shopOpen;
        bool gemShopOpen;
    };
    // The record and the gem shop, unless the scene already has them.
    if (!LoginHandler::Instance) game.world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
    LoginHandler& login = *LoginHandler::Instance;
    if (!Menu("GemsShop")) game.world.CreateGameObject("GemsShop", game.world.Find("CanvasGlobal"));
    ASSERT_TRUE(game.StartLevel(1, LevelText(0, 20)));
    for (const Case& c : {Case{10, 10, 0, true, true}, Case{50, 20, 3, false, false}}) {
        SCOPED_TRACE(c.gems);
        login.user.gem = c.gems;
        // The first case leaves the gem shop open, so it is closed here or the second case would
        // find it open without having caused it.
        Menu("GemsShop")->SetActive(false);
        SetStock(BoostType::Bomb, 0);
        Tap(PlayButton(BoostType::Bomb));
        EXPECT_EQ(controller().ActivatedBoost(), nullptr);
        GameObject* shop = Menu("BoostShop");
        ASSERT_TRUE(shop->activeSelf());
        EXPECT_EQ(At<BoostShop>(*shop, "").boostType, BoostType::Bomb);
        EXPECT_EQ(At<TextLabel>(*shop, "Image/BuyBoost1/Count").text, "x3");
        EXPECT_EQ(At<TextLabel>(*shop, "Image/BuyBoost1/Price").text, "30");

        At<Button>(*shop, "Image/BuyBoost1").Click();
        EXPECT_EQ(login.user.gem, c.gemsAfter);
        EXPECT_EQ(Stock(BoostType::Bomb), c.stockAfter);
        EXPECT_EQ(shop->activeSelf(), c.shopOpen);
        EXPECT_EQ(Menu("GemsShop")->activeSelf(), c.gemShopOpen);
    }
}

// Each chosen boost puts five special pieces on the board and costs one from stock: packages go
// from 4 to 3, stripes from 1 to 0. The colour bomb, tapped twice, is neither placed nor spent.
TEST_F(BoostButtonsTest, PreGameBoostsArePlacedOnTheFreshBoardOnceAndNotAfterAReshuffle) {
    Menu("MenuPlay")->SetActive(true);
    SetStock(BoostType::Packages, 4);
    SetStock(BoostType::Stripes, 1);
    SetStock(BoostType::Colorful_bomb, 1);
    Tap(StartMenuButton(1));  // packages
    Tap(StartMenuButton(2));  // stripes
    Tap(StartMenuButton(3));  // colour bomb, then deselected
    Tap(StartMenuButton(3));
    EXPECT_TRUE(StartMenuButton(1).check);
    EXPECT_FALSE(StartMenuButton(3).check);
    EXPECT_EQ(controller().BoostColorfullBomb, 0);

    ASSERT_TRUE(game.StartLevel(1, LevelText(0, 20)));
    game.RunFor(0.5f);
    EXPECT_EQ(CountPieces(ItemsTypes::PACKAGE), 5);
    EXPECT_EQ(CountPieces(ItemsTypes::HORIZONTAL_STRIPPED, ItemsTypes::VERTICAL_STRIPPED), 5);
    EXPECT_EQ(CountPieces(ItemsTypes::MEGABOMB), 0);
    EXPECT_EQ(Stock(BoostType::Packages), 3);
    EXPECT_EQ(Stock(BoostType::Stripes), 0);
    EXPECT_EQ(Stock(BoostType::Colorful_bomb), 1);

    // Forces a reshuffle. The five packages and five striped pieces must survive it, and a second
    // placement would show as higher counts or as a package stock of 2.
    controller().NoMatches();
    ASSERT_TRUE(game.RunUntil(GameState::RegenLevel, 1.0f));
    ASSERT_TRUE(game.RunUntil(GameState::Playing, 5.0f));
    game.RunFor(0.5f);
    EXPECT_EQ(CountPieces(ItemsTypes::PACKAGE), 5);
    EXPECT_EQ(CountPieces(ItemsTypes::HORIZONTAL_STRIPPED, ItemsTypes::VERTICAL_STRIPPED), 5);
    EXPECT_EQ(Stock(BoostType::Packages), 3);
    EXPECT_EQ(Stock(BoostType::Stripes), 0);
}

}  // namespace
}  // namespace tessera

/*
 * Opens menus in a test game and checks the words, prices and pictures a player reads there, and
 * how they lie on the screen. Each test builds its own MenuGame, drives it by opening menus or
 * clicking buttons, and then looks parts up by menu name and slash-separated path. Layout checks
 * turn a part's position and size into a Box and compare boxes; layering checks compare the
 * extreme drawing orders of two menus. The start menu's labels are read only after a frame has
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "meta/menus/AnimationManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/shops/BoostShop.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// A part's box on its parent, in interface units.
struct Box {
    float left, right, bottom, top;
    // Strict comparisons: boxes that only touch, one's right at 10 and the other's left at 10, do
    // not overlap.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    // Inclusive, so a part flush with the edge still counts as inside.
    bool Inside(const Box& other) const {
        return left >= other.left && right <= other.right && bottom >= other.bottom && top <= other.top;
    }
};

// Takes the anchored position as the part's centre and ignores any scale. A part at (10, -20)
// sized 40 by 20 gives left -10, right 30, bottom -30, top -10. The result is in the parent's
// coordinates, so only boxes of parts with the same parent may be compared.
Box BoxOf(const GameObject& part) {
    const Vector2 at = part.transform().anchoredPosition();
    const Vector2 half = part.transform().sizeDelta * 0.5f;
    return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

// Returns the label's own string by reference, so it must be read before the label changes or goes
// away.
const std::string& Text(const MenuGame& game, std::string_view menu, std::string_view path) {
    return game.At<TextLabel>(menu, path).text;
}

TEST(MenusThatRead, TheBoostShopNamesTheBoostAndItsPacksLieApartOnThePanel) {
    MenuGame game;
    game.Menu("BoostShop").GetComponent<BoostShop>()->SetBoost(BoostType::Colorful_bomb);
    EXPECT_EQ(Text(game, "BoostShop", "Image/Name"), "Colour bomb");
    EXPECT_EQ(Text(game, "BoostShop", "Image/Description"), "A colour bomb at the start");

    // Every kind's words fit the panel's width at their size: 33 letters.
    for (int kind = 0; kind < static_cast<int>(BoostType::None); ++kind) {
        // The loop relies on None standing after every real kind in the enumeration. The same shop
        // is set again each time, so words left over from the kind before would be seen here.
        game.Menu("BoostShop").GetComponent<BoostShop>()->SetBoost(static_cast<BoostType>(kind));
        EXPECT_LE(Text(game, "BoostShop", "Image/Description").size(), 33u) << kind;
        EXPECT_FALSE(Text(game, "BoostShop", "Image/Name").empty()) << kind;
    }
    const GameObject& panel = *game.Menu("BoostShop").Find("Image");
    // Centred on zero, without the panel's own position, because the parts inside are placed
    // relative to the panel. BoxOf would add that position and shift the box away from its
    // children.
    const Box panelBox{-panel.transform().sizeDelta.x * 0.5f, panel.transform().sizeDelta.x * 0.5f,
                       -panel.transform().sizeDelta.y * 0.5f, panel.transform().sizeDelta.y * 0.5f};
    const Box icon = BoxOf(*panel.Find("Icon"));
    for (int pack = 1; pack <= 3; ++pack) {
        SCOPED_TRACE(pack);
        const GameObject& button = *panel.Find("BuyBoost" + std::to_string(pack));
        const Box box = BoxOf(button);
        EXPECT_TRUE(box.Inside(panelBox));
        EXPECT_FALSE(box.Overlaps(icon));
        for (const char* text : {"Description", "Name"}) {
            // Only the text's centre is compared with the pack's top edge, not the text's whole
            // box.
            const Vector2 at = panel.Find(text)->transform().anchoredPosition();
            EXPECT_TRUE(at.y > box.top) << text << " lies over the packs";
        }
        // Each pack is held against the one before it, 2 with 1 and 3 with 2, so the first has
        // nothing to compare.
        if (pack > 1) {
            EXPECT_FALSE(box.Overlaps(BoxOf(*panel.Find("BuyBoost" + std::to_string(pack - 1)))));
        }
        // The count over the price, and the price's own picture a gem.
        EXPECT_GT(button.Find("Count")->transform().anchoredPosition().y,
                  button.Find("Price")->transform().anchoredPosition().y);
        EXPECT_EQ(button.Find("PriceIcon")->GetComponent<SpriteRenderer>()->sprite, "ui/gem");
    }
}

TEST(MenusThatRead, PricesSayWhatTheyBuy) {
    MenuGame game;
    MenuLookup::Open(game.game.world, "LiveShop");
    EXPECT_EQ(game.At<SpriteRenderer>("LiveShop", "Image/BuyLife/PriceIcon").sprite, "ui/gem");
    EXPECT_EQ(Text(game, "LiveShop", "Image/BuyLife/Price"), "12");
    MenuLookup::Open(game.game.world, "GemsShop");
    EXPECT_EQ(Text(game, "GemsShop", "Image/VideoPays"), "Video: +5 gems");
    // The last argument is the amount, shown with a plus sign in front.
    AnimationManager::ShowReward(game.game.world, 0, 10);
    EXPECT_EQ(Text(game, "Reward", "Image/Amount"), "+10");
}

TEST(MenusThatRead, TheContinueOfferSaysWhatEachWayOnGivesForTheLevelsLimit) {
    struct Case {
        const char* limit;
        const char* paid;
        const char* video;
    };
    // The number before the slash picks the unit of the offer: 0 gives moves, 1 gives seconds. In
    // both cases paying gives more than the video.
    for (const Case& c : {Case{"0/20", "+5 moves", "+3 moves"}, Case{"1/60", "+30 s", "+15 s"}}) {
        SCOPED_TRACE(c.limit);
        // The limit is handed over at construction, so each case needs a game of its own.
        MenuGame game(c.limit);
        game.ChooseLevel(2);
        ASSERT_TRUE(game.PlayFromStartMenu());
        ASSERT_TRUE(game.FailToOffer());
        EXPECT_EQ(Text(game, "PreFailed", "Buy/Gives"), c.paid);
        EXPECT_EQ(Text(game, "PreFailed", "Video/Gives"), c.video);
    }
}

TEST(MenusThatRead, TheStartMenuAndTheGoalPanelSayTheLevelTheGoalAndTheFirstStarsScore) {
    MenuGame game;
    // A score level's goal says its score itself.
    game.ChooseLevel(1);
    game.game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_EQ(Text(game, "MenuPlay", "Image/TargetDescription1"), "Reach 100 points");
    // The note stays empty because the goal line already names the 100 points; otherwise the score
    // would be said twice.
    EXPECT_EQ(Text(game, "MenuPlay", "Image/StarNote"), "");
    game.Manager("MenuPlay").CloseMenu();
    // A blocks level: its goal does not say the score, so the note does.
    game.game.AddLevel(
        3, "MODE 3\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 150/200/300\n12 12 12\n10 10 10\n10 10 10\n");
    game.ChooseLevel(3);
    game.game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_EQ(Text(game, "MenuPlay", "Image/LevelTitle"), "Level 3");
    EXPECT_EQ(Text(game, "MenuPlay", "Image/TargetDescription1"), "Clear every glass block");
    // 150 is the first of the three STARS numbers, the least score that earns a star.
    EXPECT_EQ(Text(game, "MenuPlay", "Image/StarNote"), "and score at least 150");

    game.Click("MenuPlay", "Image/Play");
    // The panel is not expected in the same instant as the click, so the test runs on until it
    // shows.
    ASSERT_TRUE(game.Until([&game] { return game.Open("PrePlay", "Canvas"); }));
    game.game.RunFor(GameFixture::kFrameSeconds);
    // This menu is looked up with a second name, Canvas, which Text cannot pass on, so its labels
    // are found by hand.
    const GameObject& panel = *game.Menu("PrePlay", "Canvas").Find("Image");
    EXPECT_EQ(panel.Find("TargetDescription1")->GetComponent<TextLabel>()->text, "Clear every glass block");
    EXPECT_EQ(panel.Find("StarNote")->GetComponent<TextLabel>()->text, "and score at least 150");
}

// The lowest and highest drawing order of a menu's pictures.
std::pair<int, int> Orders(const GameObject& menu) {
    // Starts inside out so that the first picture sets both ends. A menu without pictures keeps a
    // lowest order above its highest.
    std::pair<int, int> range{1 << 30, -(1 << 30)};
    for (const SpriteRenderer* picture : menu.GetComponentsInChildren<SpriteRenderer>(true)) {
        range.first = std::min(range.first, picture->sortingOrder);
        range.second = std::max(range.second, picture->sortingOrder);
    }
    return range;
}

TEST(MenusThatRead, AMenuOpenedOverTheStartMenuDrawsWhollyAboveIt) {
    MenuGame game;
    // With no life left, Play leads to the life shop instead of the level, which puts two menus on
    // the screen at once.
    game.user().life = 0;
    game.ChooseLevel(1);
    game.Click("MenuPlay", "Image/Play");  // no life: the life shop opens over the start menu
    ASSERT_TRUE(game.Open("MenuPlay"));
    ASSERT_TRUE(game.Open("LiveShop"));
    // Lowest against highest: one shop picture level with the start menu's topmost one would
    // already fail.
    EXPECT_GT(Orders(game.Menu("LiveShop")).first, Orders(game.Menu("MenuPlay")).second)
        << "the shop's dimming lies over the whole start menu";

    game.Manager("LiveShop").CloseMenu();
    game.Manager("MenuPlay").CloseMenu();
    MenuLookup::Open(game.game.world, "LiveShop");
    // Equal lowest orders show that the lift given to the shop above was taken back and does not
    // add up from one opening to the next.
    EXPECT_EQ(Orders(game.Menu("LiveShop")).first, Orders(game.Menu("MenuPlay")).first)
        << "alone, a menu draws at its own orders again";
}

}  // namespace
}  // namespace tessera

/*
 * Checks the guided first move on level 1 and the two picture books opened from the settings. The
 * GuidedMove tests start a level, let the hint finder search, and then look at the pieces the
 * TutorialManager has lifted and at the hand sliding along the swap. The first press on the board
 * dismisses the guide, and it stays away even when the level is started again in the same scene.
 * The book test taps through each book and reads its pages on the way.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "hints/AI.h"
#include "meta/menus/MenuLookup.h"
#include "meta/tutorial/Tutorial.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Roomy, with few colours, so the hint finder always has a move to show.
constexpr const char* kRoomyLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 3\n"
    "STARS 100/200/300\n";

// Time for the hint finder's first search (it waits a second before it scans).
constexpr float kFirstSearchSeconds = 1.5f;

class GuidedMove : public ::testing::Test {
protected:
    // Has to come first in a test: manager_ is null until the level has started, and Shown and
    // DrawnAt go through it.
    void Play(int level) {
        ASSERT_TRUE(game.StartLevel(level, kRoomyLevel));
        game.RunFor(kFirstSearchSeconds);
        manager_ = game.world.FindObjectOfType<TutorialManager>();
        ASSERT_NE(manager_, nullptr);
    }
    TutorialManager& manager() const { return *manager_; }
    bool Shown() const { return manager().tutorial->activeSelf(); }
    // Whether every piece of the move and its cell are drawn at the orders given.
    bool DrawnAt(int cellOrder) const {
        // A piece is drawn two orders above its cell: cells at 0 mean pieces at 2. An empty list
        // would pass, so the number of items is asserted before the lifted order is checked.
        for (const Ref<Item>& item : manager().items) {
            if (item->square->spriteRenderer->sortingOrder != cellOrder) return false;
            if (item->sprRenderer->sortingOrder != cellOrder + 2) return false;
        }
        return true;
    }
    // A press without a release, which is all the guide needs to go away.
    void PressTheBoard() { game.PointerDown({0.0f, 0.0f, 0.0f}); }

    GameFixture game;
    TutorialManager* manager_ = nullptr;
};

TEST_F(GuidedMove, LiftsTheFirstMoveOnLevelOneUntilTheFirstPressOnce) {
    Play(1);
    ASSERT_TRUE(Shown());
    // The three pieces that will match, with the one to drag at the front.
    ASSERT_EQ(manager().items.size(), 3u);
    EXPECT_EQ(manager().items.front(), AI::THIS->tipItem);
    EXPECT_TRUE(DrawnAt(TutorialManager::kLiftedOrder));

    PressTheBoard();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(manager().showed);
    // Dismissing also puts the lifted cells back to order 0 and their pieces to 2.
    EXPECT_TRUE(DrawnAt(0));

    // Later presses and searches leave it away.
    manager().ChangeLayerNum(1);
    // The orders were just set to 1, so a second dismissal would show by putting them back to 0.
    PressTheBoard();
    game.RunFor(2 * kFirstSearchSeconds);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(DrawnAt(1));

    // Level 1 again in the same scene: already dismissed.
    game.controller().gameStatus(GameState::Map);
    // Started anew from the map, the level gets a fresh search, but the manager remembers the
    // dismissal.
    ASSERT_TRUE(game.StartLevel(1, kRoomyLevel));
    game.RunFor(kFirstSearchSeconds);
    EXPECT_FALSE(Shown());
}

TEST_F(GuidedMove, ShowsNothingOnAnyOtherLevel) {
    Play(2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(manager().items.empty());
}

TEST_F(GuidedMove, SlidesTheHandFromThePieceToMoveAlongTheSwap) {
    Play(1);
    const GameObject* hand = manager().tutorial->Find("Hand");
    ASSERT_NE(hand, nullptr);
    // The hand is drawn half a unit right of the piece and one unit below it, and travels the
    // length of the swap from there.
    const Vector3 start = AI::THIS->tipItem->transform().position() + Vector3{0.5f, -1.0f, 0.0f};
    const Vector3 end = start + AI::THIS->vDirection;
    game.RunFor(0.5f);
    const Vector3 at = hand->transform().position();
    // The two distances add up to the swap's length of 1 only while the hand is on the line
    // between the ends, for example 0.3 + 0.7; beside the line the sum is larger. This way the
    // test need not know how far the hand has come.
    EXPECT_NEAR(Vector3::Distance(start, at) + Vector3::Distance(at, end), 1.0f, 1e-3f);
    // A hand that never left its start would pass the check above, so it must also have moved.
    EXPECT_GT(Vector3::Distance(start, at), 0.0f);
}

// Both books open from the map's settings and hold pages with words: the picture book of
// how to play and the one about the boosts.
TEST(PictureBook, OpensFromTheSettingsAndBrowsesItsWordedPagesWithinTheFirstAndLast) {
    // The button's name in the settings, the menu it opens and the number of pages expected there.
    struct Book {
        const char* button;
        const char* menu;
        std::size_t pages;
    };
    for (const Book& test : {Book{"HowToPlay", "Tutorial", 6}, Book{"AboutBoosts", "BoostInfo", 7}}) {
        SCOPED_TRACE(test.menu);
        GameFixture game;
        MenuLookup::Open(game.world, "Settings");
        game.RunFor(GameFixture::kFrameSeconds);
        GameObject* settings = MenuLookup::Find(game.world, "Settings");
        ASSERT_TRUE(settings->Find(std::string("Image/") + test.button)->GetComponent<Button>()->Click());
        game.RunFor(GameFixture::kFrameSeconds);
        GameObject* menu = MenuLookup::Find(game.world, test.menu);
        ASSERT_TRUE(menu->activeInHierarchy());
        Tutorial* book = menu->GetComponent<Tutorial>();
        ASSERT_NE(book, nullptr);
        ASSERT_EQ(book->sprites.size(), test.pages);
        const auto tap = [menu](const char* button) {
            GameObject* object = menu->Find(std::string("Image/") + button);
            // A missing button gives false, which stops the test at the assertion around the tap.
            return object && object->GetComponent<Button>()->Click();
        };
        // On the first page Back still takes the click but does not go below page 0.
        ASSERT_TRUE(tap("Back"));
        EXPECT_EQ(book->i, 0);
        std::vector<std::string> captions;
        // Next is tapped once for every page, the last included: six pages mean six taps, and the
        // sixth leaves the book at index 5.
        for (std::size_t page = 0; page < test.pages; ++page) {
            EXPECT_EQ(book->image->sprite, book->sprites[page]);
            EXPECT_FALSE(book->heading->text.empty());
            captions.push_back(book->caption->text);
            EXPECT_LE(book->caption->text.size(), 33u) << "the line fits the panel";
            ASSERT_TRUE(tap("Next"));
        }
        EXPECT_EQ(book->i, static_cast<int>(test.pages) - 1) << "the last page stays";
        // A set drops repeated captions, so its size equals the page count only when no two are
        // alike.
        EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()).size(), test.pages)
            << "every page says something of its own";
    }
}

}  // namespace
}  // namespace tessera

/*
 * Plays one whole session through the menus: a first start, a won level, a lost level with one
 * paid continuation, and the way back to the map. The steps share one game and build on each
 * other, so gems and lives are running totals and a step cannot be moved or dropped without
 * changing the numbers after it.
 */
#include <gtest/gtest.h>

#include "account/UserJson.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

TEST(MenuLoop, FirstStartWinsLevelOneThenFailsLevelTwoPaysGivesUpAndReturnsToTheMap) {
    MenuGame game;
    EXPECT_EQ(UserJson::Write(game.user()), R"({"gem":20,"life":5,"level":{"1":{"star":0,"score":0}}})");
    EXPECT_EQ(game.game.settings.GetInt("Music"), 1);
    EXPECT_EQ(game.game.settings.GetInt("Sound"), 1);

    game.ChooseLevel(1);
    ASSERT_TRUE(game.Open("MenuPlay"));
    ASSERT_TRUE(game.PlayFromStartMenu());
    EXPECT_FALSE(game.Open("MenuPlay"));
    // Starting a level costs a life: 5 - 1 = 4.
    EXPECT_EQ(game.user().life, 4);
    EXPECT_EQ(game.level().currentLevel, 1);

    game.RunOut(1234);
    ASSERT_TRUE(game.game.RunUntil(GameState::Win, 20.0f));
    // The win pays one gem, 20 + 1 = 21, and returns the life spent at the start, 4 + 1 = 5.
    EXPECT_EQ(game.user().gem, 21);
    EXPECT_EQ(game.user().life, 5);
    ASSERT_TRUE(game.Open("MenuComplete"));
    GameObject& complete = game.Menu("MenuComplete");
    const TextLabel& score = game.At<TextLabel>("MenuComplete", "Image/Score");
    // Score and stars are awaited, because they reach their final state some time after the menu
    // opens.
    ASSERT_TRUE(
        game.Until([&] { return score.text == "1234" && complete.Find("Image/Star3")->activeSelf(); }));

    game.Click("MenuComplete", "Image/Next");
    EXPECT_EQ(game.level().gameStatus(), GameState::Map);
    EXPECT_EQ(game.game.settings.GetInt("OpenLevel"), 2);
    ASSERT_TRUE(game.Open("MenuPlay"));
    ASSERT_TRUE(game.PlayFromStartMenu());
    EXPECT_EQ(game.level().currentLevel, 2);
    EXPECT_EQ(game.user().life, 4);

    ASSERT_TRUE(game.FailToOffer());
    EXPECT_EQ(game.At<TextLabel>("PreFailed", "Buy/Price").text, "10");
    ASSERT_TRUE(game.Click("PreFailed", "Buy"));
    // The price shown is taken from the balance: 21 - 10 = 11. Play resumes with a limit of 5.
    EXPECT_EQ(game.user().gem, 11);
    EXPECT_EQ(game.level().gameStatus(), GameState::Playing);
    EXPECT_EQ(game.level().Limit, 5);
    ASSERT_TRUE(game.Until([&] { return !game.Open("PreFailed"); }));
    // Checked again once the offer has closed, so that its closing does not end the resumed game.
    EXPECT_EQ(game.level().gameStatus(), GameState::Playing);

    ASSERT_TRUE(game.FailToOffer());
    game.Click("PreFailed", "Image/GiveUp");
    ASSERT_TRUE(game.game.RunUntil(GameState::GameOver, 5.0f));
    EXPECT_TRUE(game.Open("MenuFailed"));
    EXPECT_FALSE(game.Open("PreFailed"));
    // Giving up returns nothing: the life spent on starting level 2 stays lost, and going to the
    // map does not change that.
    EXPECT_EQ(game.user().life, 4);

    game.Click("MenuFailed", "Image/Map");
    EXPECT_EQ(game.level().gameStatus(), GameState::Map);
    EXPECT_FALSE(game.Open("MenuFailed"));
    EXPECT_EQ(game.user().life, 4);
    EXPECT_EQ(game.user().gem, 11);
}

}  // namespace
}  // namespace tessera

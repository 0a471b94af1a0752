/*
 * Covers the less usual paths through the menus: pausing, refused purchases, sound toggles,
 * playing again, the rating reward and the back key. Each test sets up a MenuGame, opens menus
 * either by play or by activating them directly, clicks their buttons, and then checks the
 * player's record, the stored settings and the level's state.
 */
#include <gtest/gtest.h>

#include "meta/menus/RestartLevel.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

TEST(MenuEdge, APauseStopsTimeAndItsCloseGoesOnToPlaying) {
    // Level 2 is limited to 60 seconds instead of moves, so its Limit falls with time and shows
    // whether time stands still.
    MenuGame game("1/60");
    game.ChooseLevel(2);
    ASSERT_TRUE(game.PlayFromStartMenu());
    game.Menu("MenuPause").SetActive(true);
    EXPECT_EQ(game.level().gameStatus(), GameState::Pause);
    const int limit = game.level().Limit;
    game.game.RunFor(3.0f);
    EXPECT_EQ(game.level().Limit, limit);
    game.Click("MenuPause", "Image/Close");
    EXPECT_EQ(game.level().gameStatus(), GameState::Playing);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Slightly more than one second, so that exactly one count falls even if the frames do not add
    // up to a whole second.
    game.game.RunFor(1.01f);
    EXPECT_EQ(game.level().Limit, limit - 1);
}

TEST(MenuEdge, RefusedPurchasesOpenTheShopThatWouldHelp) {
    MenuGame game;
    // With no life left, Play is refused: the life shop opens and the game stays on the map.
    game.user().life = 0;
    game.ChooseLevel(1);
    game.Click("MenuPlay", "Image/Play");
    EXPECT_TRUE(game.Open("LiveShop"));
    EXPECT_EQ(game.level().gameStatus(), GameState::Map);

    // One gem short of the price of 12: the gem shop opens, and neither gems nor lives change.
    game.user().gem = 11;
    game.Click("LiveShop", "Image/BuyLife");
    EXPECT_TRUE(game.Open("GemsShop"));
    EXPECT_EQ(game.user().life, 0);
    EXPECT_EQ(game.user().gem, 11);

    // Exactly the price is enough. The purchase fills the lives up, from 3 to 5, and does not add
    // a single one.
    game.user().gem = 12;
    game.user().life = 3;
    game.Click("LiveShop", "Image/BuyLife");
    EXPECT_EQ(game.user().life, 5);
    EXPECT_EQ(game.user().gem, 0);
    EXPECT_FALSE(game.Open("LiveShop"));
}

TEST(MenuEdge, TogglesStoreTheirVolumeAndShowTheirMark) {
    MenuGame game;
    game.Menu("Settings").SetActive(true);
    // The mark lies under the toggle and is active while the sound is off, so it starts hidden.
    GameObject& mark = *game.Menu("Settings").Find("Image/Sound/SoundOff");
    EXPECT_FALSE(mark.activeSelf());
    game.Click("Settings", "Image/Sound");
    EXPECT_EQ(game.game.settings.GetInt("Sound"), 0);
    EXPECT_TRUE(mark.activeSelf());
    game.Click("Settings", "Image/Sound");
    EXPECT_EQ(game.game.settings.GetInt("Sound"), 1);
    EXPECT_FALSE(mark.activeSelf());
}

// The music playing falls silent the moment its toggle is pressed and sounds again at the
// next press; after the sound toggle no clip sounds.
TEST(MenuEdge, TogglesActOnWhatIsPlayingAtOnce) {
    MenuGame game;
    ASSERT_FALSE(game.game.audio.tracks.empty()) << "no music plays on the map";
    game.Menu("Settings").SetActive(true);
    game.Click("Settings", "Image/Music");
    EXPECT_EQ(game.game.audio.musicVolume, 0.0f);
    game.Click("Settings", "Image/Music");
    EXPECT_EQ(game.game.audio.musicVolume, 1.0f);
    game.Click("Settings", "Image/Sound");
    // Counted after the sound toggle was pressed, so a clip from that press itself does not
    // matter; the next click must add none.
    const std::size_t clips = game.game.audio.clips.size();
    game.Click("Settings", "Image/Music");
    EXPECT_EQ(game.game.audio.clips.size(), clips);
}

TEST(MenuEdge, AgainReloadsTheSceneAndStartsTheSameLevelOnce) {
    MenuGame game;
    game.ChooseLevel(2);
    ASSERT_TRUE(game.PlayFromStartMenu());
    game.RunOut();
    ASSERT_TRUE(game.game.RunUntil(GameState::PreFailed, 5.0f));
    // Sets the loss directly, passing over the offer that PreFailed would make.
    game.level().gameStatus(GameState::GameOver);
    game.Click("MenuFailed", "Image/Again");
    ASSERT_TRUE(game.game.RunUntil(GameState::Playing, 10.0f));
    EXPECT_EQ(game.level().currentLevel, 2);
    // The restarted level is entered a single time, not once by the reload and once more by
    // RestartLevel.
    EXPECT_EQ(game.level().passLevelCounter, 1);
    // Two rounds were begun, and one of the five lives has gone for each: 5 - 2 = 3.
    EXPECT_EQ(game.user().life, 3);
    // The object that carries the restart over the reload must be gone once the level plays.
    EXPECT_TRUE(game.game.world.FindObjectsOfType<RestartLevel>().empty());
}

TEST(MenuEdge, TheRatingButtonRewardsOnceWithTenGemsAndSaysSo) {
    MenuGame game;
    InitScript::Instance().RateURL = "https://example.org/rate";
    game.Menu("RateMenu").SetActive(true);
    game.Click("RateMenu", "Image/Rate");
    EXPECT_EQ(game.game.application.lastUrl(), "https://example.org/rate");
    EXPECT_EQ(game.game.settings.GetInt("Rated"), 1);
    // The reward is ten gems, on top of the 20 the player had.
    EXPECT_EQ(game.user().gem, 30);
    EXPECT_FALSE(game.Open("RateMenu"));
    ASSERT_TRUE(game.Open("Reward"));
    EXPECT_EQ(game.At<SpriteRenderer>("Reward", "Image/RewardIcon").sprite, "ui/gem");
}

TEST(MenuEdge, BackClosesTheShopsButNotThePause) {
    MenuGame game;
    ASSERT_TRUE(game.game.StartLevel(1, MenuGame::LevelText()));
    game.Menu("MenuPause").SetActive(true);
    // Both menus are now open, so the Escape press has to choose between them.
    game.Menu("GemsShop").SetActive(true);
    game.game.world.input().KeyDown(Key::Escape);
    game.game.RunFor(GameFixture::kFrameSeconds);
    // The release gets its own frame, which completes one press of the key.
    game.game.world.input().KeyUp(Key::Escape);
    game.game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_FALSE(game.Open("GemsShop"));
    EXPECT_TRUE(game.Open("MenuPause"));
    // Closing the shop must not resume the level beneath the pause.
    EXPECT_EQ(game.level().gameStatus(), GameState::Pause);
}

}  // namespace
}  // namespace tessera

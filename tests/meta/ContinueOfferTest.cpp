/*
 * These tests bring a level to the continue offer and then pay, watch a video, or close it.
 * MenuGame drives the menus, and ReachOffer gives most of the tests their starting point: level 2
 * failed with its limit used up. From there a choice either returns the game to Playing with a
 * raised limit or leaves it in PreFailed, and the tests read gems, limit, state and open menus to
 * tell which.
 */
#include <gtest/gtest.h>

#include "meta/adverts/HouseAdvertNetwork.h"
#include "meta/adverts/RewardedVideo.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// An advert network whose videos are always loaded and always watched to the end.
class WatchedVideo : public RewardedVideo {
public:
    // The object registers its own address, which is why it cannot be copied. Destruction leaves
    // no network installed; it does not bring back an earlier one.
    WatchedVideo() { Install(this); }
    ~WatchedVideo() override { Install(nullptr); }
    WatchedVideo(const WatchedVideo&) = delete;
    WatchedVideo& operator=(const WatchedVideo&) = delete;

    bool IsReady() const override { return true; }
    // Reports the finished video before returning, so the reward has already been handled when the
    // click that started it returns.
    void Show(RewardedAdsType reward, Finished finished) override {
        shown = reward;
        finished(true);
    }

    std::optional<RewardedAdsType> shown;
};

// Level 2 failed on its limit, the offer waiting for the player's choice.
bool ReachOffer(MenuGame& game) {
    game.ChooseLevel(2);
    return game.PlayFromStartMenu() && game.FailToOffer();
}

class ContinueOffer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ReachOffer(game)); }

    MenuGame game;
};

// Playing on costs 10 gems and adds 5 to the limit. With 25 gems, 15 are left and play resumes;
// with 7, nothing is taken, the limit stays at 0 and the gem shop opens.
TEST(ContinueOfferPrice, PayingTakesThePriceOnlyWhenThePlayerHasIt) {
    struct Case {
        int gems;
        int gemsAfter;
        int limitAfter;
        GameState state;
        bool gemShop;
    };
    for (const Case& c :
         {Case{25, 15, 5, GameState::Playing, false}, Case{7, 7, 0, GameState::PreFailed, true}}) {
        SCOPED_TRACE(c.gems);
        MenuGame game;
        ASSERT_TRUE(ReachOffer(game));
        game.user().gem = c.gems;
        game.Click("PreFailed", "Buy");
        EXPECT_EQ(game.user().gem, c.gemsAfter);
        EXPECT_EQ(game.level().Limit, c.limitAfter);
        EXPECT_EQ(game.level().gameStatus(), c.state);
        EXPECT_EQ(game.Open("GemsShop"), c.gemShop);
        // Unpaid, the banner holds the offer open; paid, it runs out without a game-over.
        game.game.RunFor(5.0f);
        EXPECT_EQ(game.level().gameStatus(), c.state);
        EXPECT_EQ(game.Open("PreFailed"), c.state == GameState::PreFailed);
    }
}

// The 15 gems left after the first tap would cover the price again, so the refusal is not for lack
// of gems. A second charge would leave 5.
TEST_F(ContinueOffer, ASecondTapOnThePaidButtonIsRefused) {
    game.user().gem = 25;
    EXPECT_TRUE(game.Click("PreFailed", "Buy"));
    EXPECT_FALSE(game.Click("PreFailed", "Buy"));
    EXPECT_EQ(game.user().gem, 15);
}

// Runs on the game's own house network, not on WatchedVideo, because that one always grants the
// reward. The limit of 0 at the end shows that nothing was added.
TEST_F(ContinueOffer, AVideoThatEndsWithoutItsRewardBringsTheOfferBack) {
    game.Manager("PreFailed").ShowAds();
    // The house video is closed before its count ends, so no reward comes.
    game.game.world.FindObjectOfType<HouseAdvertNetwork>()->CloseRewardedVideo();
    EXPECT_EQ(game.level().gameStatus(), GameState::PreFailed);
    EXPECT_TRUE(game.Open("PreFailed"));
    EXPECT_TRUE(game.Until([&] { return game.Offer().BannerStopped(); }));
    EXPECT_EQ(game.level().Limit, 0);
}

TEST(ContinueOfferVideo, AWatchedVideoOnATimedLevelAddsFifteenSecondsAndPlayGoesOn) {
    MenuGame game("1/60");
    // Installed in the game's world, after its own network has installed itself there.
    WatchedVideo network;
    ASSERT_TRUE(ReachOffer(game));
    EXPECT_TRUE(game.Menu("PreFailed").Find("Video")->activeSelf());
    game.Click("PreFailed", "Video");
    // An empty optional equals no value, so this also proves that the video was shown at all.
    EXPECT_EQ(network.shown, RewardedAdsType::GetGoOn);
    EXPECT_EQ(game.level().Limit, 15);
    EXPECT_EQ(game.level().gameStatus(), GameState::Playing);
    EXPECT_FALSE(game.Open("PreFailed"));
}

// This later offer costs 12 gems: exactly 12 is enough and leaves 0, while 11 is left untouched
// and opens the gem shop. The menu is switched on by hand over the failed level.
TEST(ContinueOfferSecond, TwelveGemsPlayOnAndClosingShowsTheGameOverScreen) {
    struct Case {
        int gems;
        int gemsAfter;
        GameState state;
        bool gemShop;
    };
    for (const Case& c : {Case{12, 0, GameState::Playing, false}, Case{11, 11, GameState::PreFailed, true}}) {
        SCOPED_TRACE(c.gems);
        MenuGame game;
        ASSERT_TRUE(ReachOffer(game));
        game.user().gem = c.gems;
        game.Menu("MenuPreGameOver").SetActive(true);
        game.Click("MenuPreGameOver", "Image/Play");
        EXPECT_EQ(game.user().gem, c.gemsAfter);
        EXPECT_EQ(game.level().gameStatus(), c.state);
        EXPECT_EQ(game.Open("GemsShop"), c.gemShop);
    }
    // Closing is tried in a new game that has played no level, since the menu alone leads on to
    // the game-over screen.
    MenuGame game;
    game.Menu("MenuPreGameOver").SetActive(true);
    game.Click("MenuPreGameOver", "Image/Close");
    EXPECT_FALSE(game.Open("MenuPreGameOver"));
    EXPECT_TRUE(game.Open("MenuGameOver", "Canvas"));
}

}  // namespace
}  // namespace tessera

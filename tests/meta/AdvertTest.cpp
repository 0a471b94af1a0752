/*
 * Plays the house adverts inside a running menu game and checks when they appear and what they
 * give. Wins and other state changes bring up interstitials through the scheduler, while the shops
 * and the failed-level offer start rewarded videos by a button. Time is advanced by running frames
 * past the advert's own durations, and the reward is then read from the user record, the saved
 * settings and the reward menu. A video must be watched to its end to pay out, so the early-close
 * cases run beside the full ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "meta/adverts/AdsScheduler.h"
#include "meta/adverts/AdvertsScene.h"
#include "meta/adverts/HouseAdvertNetwork.h"
#include "meta/adverts/RewardedVideo.h"
#include "meta/menus/MenuLookup.h"
#include "platform/engine/Button.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// The game with the house adverts the scene builds: overlays over everything, a video
// watched to the end after its countdown.
class Adverts : public ::testing::Test {
protected:
    // Built here too for a scene that has none; the first video loads in the next frame.
    void SetUp() override {
        AdvertsScene::Build(game.game.world);
        game.game.RunFor(GameFixture::kFrameSeconds);
    }

    // Walks the roots by name because it must reach hidden overlays too: Showing has to return
    // false for those, while an overlay that does not exist throws and fails the test with its
    // name.
    GameObject& Overlay(std::string_view name) const {
        for (GameObject* root : game.game.world.rootObjects()) {
            if (root->name() != AdvertsScene::kName) continue;
            if (GameObject* overlay = root->Find(name)) return *overlay;
        }
        throw std::runtime_error("no advert overlay " + std::string(name));
    }
    template <class T = GameObject>
    T& Part(std::string_view overlay, std::string_view path) const {
        GameObject* part = Overlay(overlay).Find(path);
        // With the default type the object itself is the result, otherwise its component. The
        // compile-time branch keeps GetComponent from being instantiated for GameObject, which is
        // no component.
        if constexpr (std::is_same_v<T, GameObject>) {
            if (part) return *part;
        } else {
            if (T* found = part ? part->GetComponent<T>() : nullptr) return *found;
        }
        throw std::runtime_error("nothing of that kind at " + std::string(path));
    }
    bool Showing(std::string_view overlay) const { return Overlay(overlay).activeInHierarchy(); }
    bool Close(std::string_view overlay) const { return Part<Button>(overlay, "Close").Click(); }
    // Opens the shop and taps its video button.
    bool WatchFrom(std::string_view shop) {
        MenuLookup::Open(game.game.world, shop);
        // The shop gets a frame to come up before its button is tapped.
        game.game.RunFor(GameFixture::kFrameSeconds);
        return game.Click(shop, "Image/Video");
    }
    // The extra tenth of a second keeps rounding in the summed frame times from stopping just
    // short of the end.
    void WatchToTheEnd() { game.game.RunFor(HouseAdvertNetwork::kVideoSeconds + 0.1f); }
    std::string RewardPicture() const { return game.At<SpriteRenderer>("Reward", "Image/RewardIcon").sprite; }

    MenuGame game;
};

TEST_F(Adverts, AnInterstitialComesOnEveryThirdWinAndClosesOnlyAfterAFewSeconds) {
    std::vector<int> shownOn;
    for (int win = 1; win <= 9; ++win) {
        game.level().gameStatus(GameState::Win);
        // Each interstitial is closed before the next win, so a visible one here belongs to this
        // win and not to an earlier one.
        if (!Showing("Interstitial")) continue;
        shownOn.push_back(win);
        // The overlay is already up at this point, so it is the button alone that is held back
        // until the waiting time has run.
        EXPECT_FALSE(Part("Interstitial", "Close").activeSelf());
        game.game.RunFor(HouseAdvertNetwork::kInterstitialCloseAfterSeconds + 0.1f);
        ASSERT_TRUE(Close("Interstitial"));
        EXPECT_FALSE(Showing("Interstitial"));
    }
    EXPECT_EQ(shownOn, (std::vector<int>{3, 6, 9}));
}

TEST_F(Adverts, OnlyThePrimaryInterstitialShowsAnything) {
    // Replaces the schedule with two entries for the map state, neither of the primary kind, so
    // entering the map has nothing else to show.
    AdsScheduler::Instance->adsEvents = {{GameState::Map, AdType::SecondaryInterstitial, 1, 0},
                                         {GameState::Map, AdType::TertiaryVideo, 1, 0}};
    game.level().gameStatus(GameState::Map);
    EXPECT_FALSE(Showing("Interstitial"));
}

TEST_F(Adverts, AGemVideoWatchedToTheEndGivesTheGemsAndShowsTheReward) {
    game.user().gem = 3;
    ASSERT_TRUE(WatchFrom("GemsShop"));
    EXPECT_FALSE(game.Open("GemsShop"));
    EXPECT_TRUE(Showing("RewardedVideo"));
    EXPECT_EQ(Part<TextLabel>("RewardedVideo", "Image/Countdown").text, "Reward in 5");
    WatchToTheEnd();
    EXPECT_FALSE(Showing("RewardedVideo"));
    // Started from 3, so the video is worth 5 gems; paying twice would give 13.
    EXPECT_EQ(game.user().gem, 8);
    EXPECT_TRUE(game.Open("Reward"));
    EXPECT_EQ(RewardPicture(), "ui/gem");
}

TEST_F(Adverts, ALifeVideoGivesALifeAboveTheCapAndSavesTheRecord) {
    game.user().life = 5;
    ASSERT_TRUE(WatchFrom("LiveShop"));
    WatchToTheEnd();
    EXPECT_EQ(game.user().life, 6);
    // Looks in the stored text as well as in memory, so a life that was given but not saved fails
    // here.
    EXPECT_NE(game.game.settings.GetString("user").find("\"life\":6"), std::string::npos);
    EXPECT_EQ(RewardPicture(), "ui/heart");
}

TEST_F(Adverts, AVideoClosedEarlyGivesNothingAndTheNextOneIsReady) {
    game.user().gem = 3;
    ASSERT_TRUE(WatchFrom("GemsShop"));
    game.game.RunFor(HouseAdvertNetwork::kVideoSeconds - 1.0f);
    ASSERT_TRUE(Close("RewardedVideo"));
    // Runs well past the moment the closed video would have ended: a countdown left running would
    // pay out during this time.
    WatchToTheEnd();
    EXPECT_EQ(game.user().gem, 3);
    EXPECT_FALSE(game.Open("Reward"));
    EXPECT_TRUE(RewardedVideo::Network().IsReady());
}

// The offer closes as the video starts; only a video watched to the end continues the level,
// any other end brings the offer back, for the player to pay or give up.
TEST(AdvertContinue, PlaysOnAfterAWatchedVideoAndOffersAgainAfterOneClosedEarly) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        // A new game for each outcome, so the continued level of the first pass cannot affect the
        // second.
        MenuGame game("1/60");
        AdvertsScene::Build(game.game.world);
        game.ChooseLevel(2);
        ASSERT_TRUE(game.PlayFromStartMenu() && game.FailToOffer());
        ASSERT_TRUE(game.Menu("PreFailed").Find("Video"));
        ASSERT_TRUE(game.Menu("PreFailed").Find("Video")->activeSelf());
        ASSERT_TRUE(game.Click("PreFailed", "Video"));
        EXPECT_FALSE(game.Open("PreFailed"));
        if (watched) {
            game.game.RunFor(HouseAdvertNetwork::kVideoSeconds + 0.1f);
        } else {
            ASSERT_TRUE(game.game.world.FindObjectOfType<HouseAdvertNetwork>());
            // Closes the video through the network itself instead of the overlay's button.
            game.game.world.FindObjectOfType<HouseAdvertNetwork>()->CloseRewardedVideo();
        }
        // The limit is used up when the offer appears. It stays 0 after an early close, and
        // exactly 15 after a full video also shows that the continuation was applied once.
        EXPECT_EQ(game.level().Limit, watched ? 15 : 0);
        EXPECT_EQ(game.level().gameStatus(), watched ? GameState::Playing : GameState::PreFailed);
        EXPECT_EQ(game.Open("PreFailed"), !watched);
    }
}

}  // namespace
}  // namespace tessera

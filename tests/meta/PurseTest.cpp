/*
 * Checks the purse operations of InitScript: lives and gems on the user record, and boost stock in
 * the settings store. Lives and gems are read back from the record, boost counts from the store
 * under the boost's name. Tests that expect a change to the record call Begin first, because
 * without a record each operation on lives or gems only logs a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/UserJson.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/AudioSource.h"
#include "tests/meta/EconomyFixture.h"

namespace tessera {
namespace {

TEST(Purse, LifeGrantsStopAtTheCapExceptTheAdvertsOneAndSpendingNeedsALife) {
    EconomyFixture game;
    InitScript& economy = game.Begin();
    game.user().life = 4;

    // 4 + 3 would be 7; the cap cuts it to 5.
    economy.AddLife(3);
    EXPECT_EQ(game.user().life, 5);

    // The advert's grant passes the cap, 5 + 1 = 6, and also saves the record, which is read back
    // from the store below.
    economy.AdsRestoreLifes();
    EXPECT_EQ(game.user().life, 6);
    const UserJson::ReadResult saved = UserJson::Read(game.settings.GetString("user"));
    ASSERT_TRUE(saved.user);
    EXPECT_EQ(saved.user->life, 6);
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Local Save "));

    // An ordinary grant above the cap brings the count down: 6 + 1 is cut to 5, so the player ends
    // with one life fewer.
    economy.AddLife(1);
    EXPECT_EQ(game.user().life, 5);

    game.user().life = 1;
    economy.RestoreLifes();
    EXPECT_EQ(game.user().life, 5);

    game.user().life = 1;
    economy.SpendLife(1);
    EXPECT_EQ(game.user().life, 0);
    // Nothing is left to spend, and the count stays at 0 instead of going to -1.
    economy.SpendLife(1);
    EXPECT_EQ(game.user().life, 0);
}

TEST(Purse, GemsAreSpentWithTheCashSoundAndTheBalanceIsTheCallersCheck) {
    EconomyFixture game;
    // Gives the world a sound player, so that the clip played on spending can be observed.
    GameObject* player = game.world.CreateGameObject("SoundBase");
    player->AddComponent<AudioSource>();
    player->AddComponent<SoundBase>();
    InitScript& economy = game.Begin();
    ASSERT_EQ(game.user().gem, 20);

    economy.AddGems(5);
    EXPECT_EQ(game.user().gem, 25);
    EXPECT_TRUE(game.audio.clips.empty());

    // 20 + 5 - 30 = -5. SpendGems does not refuse, so a caller must compare the balance with the
    // price beforehand.
    economy.SpendGems(30);
    EXPECT_EQ(game.user().gem, -5);
    EXPECT_EQ(game.audio.clips, std::vector<std::string>{"cash"});
}

TEST(Purse, NoneOfTheRecordsOperationsDoAnythingWithoutARecord) {
    EconomyFixture game;
    // Begin is left out on purpose here: the operations meet a game that has no record.
    InitScript& economy = InitScript::Instance();
    economy.AddGems(1);
    economy.SpendGems(1);
    economy.AddLife(1);
    economy.SpendLife(1);
    economy.RestoreLifes();
    economy.AdsRestoreLifes();
    // One warning for each of the six calls, and nothing written to the store.
    EXPECT_EQ(game.Lines(LogLevel::Warning).size(), 6u);
    EXPECT_FALSE(game.settings.HasKey("user"));
}

TEST(Purse, BoostStockIsKeptUnderEachKindsName) {
    for (const char* name : {"ExtraMoves", "Packages", "Stripes", "ExtraTime", "Bomb", "Colorful_bomb",
                             "Hand", "Random_color"}) {
        EconomyFixture game;
        InitScript& economy = game.Begin();
        // The position of the name in the table becomes the enumerator, so the table must keep the
        // enumeration's order.
        const auto kind = static_cast<BoostType>(
            std::find(kBoostTypeNames.begin(), kBoostTypeNames.end(), name) - kBoostTypeNames.begin());
        EXPECT_EQ(economy.BoostStock(kind), 0) << name;

        // A stock of 1 beforehand tells replacing from adding: buying 4 must leave 4, where adding
        // would leave 5.
        game.settings.SetInt(name, 1);
        const int flushes = game.settings.flushCount();
        economy.BuyBoost(kind, 20, 4);
        EXPECT_EQ(game.settings.GetInt(name), 4) << "the count is the new stock, not an increment: " << name;
        economy.SpendBoost(kind);
        EXPECT_EQ(game.settings.GetInt(name), 3) << name;
        EXPECT_EQ(economy.BoostStock(kind), 3) << name;
        // The purchase and the spending flush once each; the count was taken after the direct
        // write above.
        EXPECT_EQ(game.settings.flushCount(), flushes + 2) << name;
    }
}

// The stock is kept between reads, yet any code may write the store behind the purse's back.
TEST(Purse, BoostStockFollowsEveryChangeOfTheStore) {
    EconomyFixture game;
    InitScript& economy = game.Begin();
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 0);
    // Written straight to the store after a read, so a stock remembered from that read would still
    // say 0.
    game.settings.SetInt("Bomb", 2);
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 2);
    EXPECT_EQ(economy.BoostStock(BoostType::Hand), 0);
    game.settings.SetInt("Hand", 7);
    EXPECT_EQ(economy.BoostStock(BoostType::Hand), 7);
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 2);
    // A text under the key counts as no stock.
    game.settings.SetString("Bomb", "two");
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 0);
    game.settings.SetInt("Bomb", 5);
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 5);
    game.settings.DeleteKey("Bomb");
    EXPECT_EQ(economy.BoostStock(BoostType::Bomb), 0);
}

TEST(Purse, SpendingABoostWithoutStockGoesBelowZeroAndNoneHasNoStock) {
    EconomyFixture game;
    InitScript& economy = game.Begin();
    // 0 - 1 = -1: as with gems, checking the stock is left to the caller.
    economy.SpendBoost(BoostType::Hand);
    EXPECT_EQ(game.settings.GetInt("Hand"), -1);

    economy.BuyBoost(BoostType::None, 10, 3);
    economy.SpendBoost(BoostType::None);
    EXPECT_FALSE(game.settings.HasKey("None"));
    EXPECT_EQ(economy.BoostStock(BoostType::None), 0);
}

}  // namespace
}  // namespace tessera

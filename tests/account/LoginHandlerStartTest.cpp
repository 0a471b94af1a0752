/*
 * Covers what the controller makes of the settings it finds at start-up. A readable "user" text is
 * taken as it is; an unreadable one is set aside under another key and replaced by the default
 * record; with no such text, older single-value keys are gathered into a first record, or the
 * default is used. Each case therefore fills the settings before calling Start(). The last test
 * covers the controller's life as a single instance across scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginHandler.h"
#include "account/UserJson.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

// The record that start-up falls back on; tests compare with the text so that member order counts
// as well.
constexpr const char* kFreshRecord = R"({"gem":20,"life":5,"level":{"1":{"star":0,"score":0}}})";

TEST(LoginHandlerStartTest, AFreshInstallStartsTheDefaultRecordWithSoundAndMusicOn) {
    AccountFixture fixture;
    LoginHandler& handler = fixture.Start();

    EXPECT_EQ(LoginHandler::Instance, &handler);
    EXPECT_EQ(UserJson::Write(handler.user), kFreshRecord);
    EXPECT_EQ(fixture.settings.GetInt("Music"), 1);
    EXPECT_EQ(fixture.settings.GetInt("Sound"), 1);
    // Kept at once with the toggles, so a first run cut short is not a first run again.
    const MemorySettingsStore afterCrash = fixture.settings.AfterCrash();
    EXPECT_EQ(afterCrash.GetString("user"), kFreshRecord);
    EXPECT_EQ(afterCrash.GetInt("Sound"), 1);
    // The whole list is compared, so a second save or an extra Info line at start-up would fail
    // here.
    EXPECT_EQ(fixture.Lines(LogLevel::Info),
              (std::vector<std::string>{"null save", std::string("Local Save ") + kFreshRecord}));
}

// The number of star keys found decides how many levels the record gets, and each of these levels
// reads its own keys. Stars are held to 0..3, and a missing gem or life value falls back to 20 or
// 5. Keys that were taken into account are deleted, even where their level falls outside the new
// record.
TEST(LoginHandlerStartTest, LegacyProgressIsTakenIntoTheFirstRecordAndItsKeysDeleted) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> legacy;
        std::vector<std::string> kept;
        User expected;
    };
    // With star keys for levels 1, 2 and 5 the count is three, so the record holds levels 1 to 3.
    // Level 3 has no keys and reads {0, 0}, while level 5's stars and score are dropped. Star keys
    // pad the level to three digits, score keys do not. The search ends at level 300, so the key
    // for 301 is neither counted nor deleted, and a score whose level has no star key is left
    // alone.
    const Case cases[] = {
        {"purse and two levels, stars clamped",
         {{"Gems", 55},
          {"Lifes", 2},
          {"Level.001.StarsCount", 3},
          {"Score1", 900},
          {"Level.002.StarsCount", 5},
          {"Score2", 100}},
         {},
         Record(55, 2, {{"1", {3, 900}}, {"2", {3, 100}}})},
        {"levels 1, 2 and 5 give three levels",
         {{"Level.001.StarsCount", 1},
          {"Level.002.StarsCount", 2},
          {"Level.005.StarsCount", 3},
          {"Score5", 50}},
         {},
         Record(20, 5, {{"1", {1, 0}}, {"2", {2, 0}}, {"3", {0, 0}}})},
        {"keys of two- and three-digit levels are found",
         {{"Level.001.StarsCount", 1},
          {"Level.012.StarsCount", 2},
          {"Level.300.StarsCount", 3},
          {"Score300", 7}},
         {},
         Record(20, 5, {{"1", {1, 0}}, {"2", {0, 0}}, {"3", {0, 0}}})},
        {"a score without stars stays, negative stars read 0",
         {{"Level.001.StarsCount", -2}, {"Score1", 10}, {"Score2", 70}, {"Level.301.StarsCount", 3}},
         {"Score2", "Level.301.StarsCount"},
         Record(20, 5, {{"1", {0, 10}}})},
    };
    for (const Case& c : cases) {
        AccountFixture fixture;
        // Has to come before Start(), which reads and deletes these keys.
        for (const auto& [key, value] : c.legacy) fixture.settings.SetInt(key, value);
        LoginHandler& handler = fixture.Start();

        EXPECT_EQ(UserJson::Write(handler.user), UserJson::Write(c.expected)) << c.name;
        for (const auto& [key, value] : c.legacy) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            EXPECT_EQ(fixture.settings.HasKey(key), kept) << c.name << ": " << key;
        }
    }
}

// Taking over old progress is all or nothing. One value of the wrong type keeps every old key in
// place, so the valid 2 stars of level 1 are not used either and the record is the default one.
TEST(LoginHandlerStartTest, ALegacyKeyThatIsNotAnIntegerStaysStoredWithAnError) {
    AccountFixture fixture;
    fixture.settings.SetString("Gems", "55");
    fixture.settings.SetInt("Level.001.StarsCount", 2);
    fixture.settings.SetFloat("Score1", 90.5f);
    LoginHandler& handler = fixture.Start();

    EXPECT_EQ(UserJson::Write(handler.user), kFreshRecord);
    EXPECT_EQ(fixture.settings.GetString("Gems"), "55");
    EXPECT_EQ(fixture.settings.GetInt("Level.001.StarsCount"), 2);
    EXPECT_EQ(fixture.settings.GetFloat("Score1"), 90.5f);
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Error, "\"Gems\" is not an integer"));
    // Both bad keys are reported, so the check goes on after the first one.
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Error, "\"Score1\" is not an integer"));
}

TEST(LoginHandlerStartTest, AStoredRecordIsTakenAsItStandsWithoutMigrating) {
    const std::string stored =
        R"({"gem":7,"life":3,"level":{"1":{"star":2,"score":40},"2":{"star":0,"score":0}}})";
    AccountFixture fixture;
    fixture.settings.SetString("user", stored);
    fixture.settings.SetInt("Gems", 55);
    LoginHandler& handler = fixture.Start();

    EXPECT_EQ(UserJson::Write(handler.user), stored);
    // The only Info line is the load itself: a record that reads well is not saved back at
    // start-up.
    EXPECT_EQ(fixture.Lines(LogLevel::Info), std::vector<std::string>{"not null save " + stored});
    EXPECT_TRUE(fixture.settings.HasKey("Gems"));
    // The sound and music toggles are set only on a first start, so a stored record leaves them as
    // they are.
    EXPECT_FALSE(fixture.settings.HasKey("Music"));
}

TEST(LoginHandlerStartTest, AStoredRecordWithoutLevelsGetsLevelOneBackOnTheNextFrame) {
    AccountFixture fixture;
    fixture.settings.SetString("user", R"({"gem":9,"life":1,"level":null})");
    LoginHandler& handler = fixture.Start();
    // Start-up keeps the missing level map as it was read. Level 1 comes back in the next frame's
    // update, so code that runs in between must cope with an absent map.
    EXPECT_FALSE(handler.user.level);

    fixture.world.Step(1.0f / 60.0f);

    EXPECT_EQ(UserJson::Write(handler.user), R"({"gem":9,"life":1,"level":{"1":{"star":0,"score":0}}})");
}

// The first half of a real record, as a write cut short by a dead battery leaves it.
TEST(LoginHandlerStartTest, AnUnreadableRecordIsKeptAsideAndNoSaveWritesOverTheCopy) {
    const std::string whole =
        R"({"gem":420,"life":3,"level":{"1":{"star":3,"score":900},"2":{"star":1,"score":80}}})";
    // Cutting the text in half leaves its JSON open, so it cannot be parsed, though it still holds
    // progress worth keeping.
    const std::string truncated = whole.substr(0, whole.size() / 2);
    // The fixture's clock stands still, which makes the stamped key known in advance.
    const std::string stamped = "user.unreadable." + std::to_string(AccountFixture::kClockSeconds);
    struct Case {
        std::vector<std::pair<std::string, std::string>> earlierCopies;
        std::string copyKey;
    };
    // The copy goes to the first key that is free: the plain one, then one stamped with the
    // clock's seconds, then that with -2, -3 and so on. In the last case the stamped key already
    // holds this very text, so it is used again instead of storing a second copy.
    const Case cases[] = {
        {{}, "user.unreadable"},
        {{{"user.unreadable", "older"}}, stamped},
        {{{"user.unreadable", "older"}, {stamped, "old"}}, stamped + "-2"},
        {{{"user.unreadable", "older"}, {stamped, "old"}, {stamped + "-2", "recent"}}, stamped + "-3"},
        {{{"user.unreadable", "older"}, {stamped, truncated}}, stamped},
    };
    for (const Case& c : cases) {
        AccountFixture fixture;
        fixture.settings.SetString("user", truncated);
        fixture.settings.SetInt("Gems", 55);
        for (const auto& [key, text] : c.earlierCopies) fixture.settings.SetString(key, text);
        LoginHandler& handler = fixture.Start();
        // Forces another save after start-up, so that the copy is shown to outlast later writes to
        // "user".
        ApplicationLifecycle::OnPause.Raise(true);

        EXPECT_EQ(UserJson::Write(handler.user), kFreshRecord) << c.copyKey;
        EXPECT_EQ(fixture.settings.GetString(c.copyKey), truncated) << c.copyKey;
        for (const auto& [key, text] : c.earlierCopies) EXPECT_EQ(fixture.settings.GetString(key), text);
        EXPECT_EQ(fixture.settings.GetString("user"), kFreshRecord);
        EXPECT_TRUE(fixture.settings.HasKey("Gems"))
            << "the first-start migration ran over an unreadable record";
        const std::vector<std::string> errors = fixture.Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // One error has to give both the reason and, below, the key of the copy, so that the text
        // can be found again.
        EXPECT_NE(errors[0].find("stored \"user\" cannot be read (user record: parse error at line 1"),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find("\"" + c.copyKey + "\""), std::string::npos) << errors[0];
    }
}

TEST(LoginHandlerStartTest, OneControllerLivesAcrossSceneLoadsAndALaterOneRemovesItself) {
    AccountFixture fixture;
    // The scene builds a controller on every load, as a real start scene would, so each reload
    // brings a second one into the world.
    fixture.world.RegisterScene(
        "game", [](World& world) { world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>(); });
    fixture.world.LoadScene("game");
    fixture.world.Step(1.0f / 60.0f);
    LoginHandler* first = LoginHandler::Instance;
    ASSERT_NE(first, nullptr);
    // Marks the first controller's record, so that a replaced or reloaded one would show.
    first->user.gem = 99;

    for (int reload = 0; reload < 2; ++reload) {
        fixture.world.LoadScene("game");
        // The steps let the load and the later controller's removal take effect before anything is
        // counted.
        fixture.world.Step(1.0f / 60.0f);
        fixture.world.Step(1.0f / 60.0f);
    }

    EXPECT_EQ(LoginHandler::Instance, first);
    EXPECT_EQ(fixture.world.FindObjectsOfType<LoginHandler>(), std::vector<LoginHandler*>{first});
    EXPECT_EQ(first->user.gem, 99);
    // The event is shared, so a count of one shows that the removed controllers left no listener
    // behind to save a record of their own.
    EXPECT_EQ(ApplicationLifecycle::OnPause.listenerCount(), 1u);
}

}  // namespace
}  // namespace tessera

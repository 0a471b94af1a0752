/*
 * Covers how the controller's record changes and where it is saved: the settings key "user" for
 * the local copy and, with an account signed in, the cloud as well. The saves are asked for
 * directly or by raising the application's pause and quit events. Those events are shared by the
 * whole process, so a controller that stayed subscribed would also react in later tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "account/LoginHandler.h"
#include "account/UserJson.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

// Stars and score are compared separately. Level 4 starts at {2, 500}: {1, 300} changes nothing,
// while {3, 200} raises the stars to 3 and keeps the 500 points. A level not yet in the record is
// appended with its values as given, so -1 stars stay -1.
TEST(LoginHandlerSaveTest, AddOrUpdateLevelAddsANewLevelAndKeepsTheBetterOfEachField) {
    struct Case {
        const char* key;
        User::Level newValue;
        const char* levels;
    };
    const Case cases[] = {
        {"4", {1, 300}, R"({"1":{"star":0,"score":0},"4":{"star":2,"score":500}})"},
        {"4", {3, 200}, R"({"1":{"star":0,"score":0},"4":{"star":3,"score":500}})"},
        {"5", {-1, 0}, R"({"1":{"star":0,"score":0},"4":{"star":2,"score":500},"5":{"star":-1,"score":0}})"},
    };
    for (const Case& c : cases) {
        AccountFixture fixture;
        LoginHandler& handler = fixture.Start();
        (*handler.user.level)["4"] = {2, 500};

        handler.AddOrUpdateLevel(c.key, c.newValue);

        EXPECT_EQ(UserJson::Write(handler.user),
                  std::string(R"({"gem":20,"life":5,"level":)") + c.levels + "}")
            << c.key;
    }
}

TEST(LoginHandlerSaveTest, LocalSaveStoresAndLogsTheRecordText) {
    AccountFixture fixture;
    LoginHandler& handler = fixture.Start();
    handler.user.gem = 3;
    handler.AddOrUpdateLevel("2", {1, 40});

    handler.LocalSave();

    // Level 1 is there because start-up put it in the default record.
    const std::string text =
        R"({"gem":3,"life":5,"level":{"1":{"star":0,"score":0},"2":{"star":1,"score":40}}})";
    EXPECT_EQ(fixture.settings.GetString("user"), text);
    // Start-up logs its own Info lines, so only the last one belongs to this save.
    EXPECT_EQ(fixture.Lines(LogLevel::Info).back(), "Local Save " + text);
}

TEST(LoginHandlerSaveTest, PauseAndQuitSaveTheRecordDurablyAndResumeDoesNot) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool saves;
    };
    const Case cases[] = {
        {"pause", [] { ApplicationLifecycle::OnPause.Raise(true); }, true},
        {"resume", [] { ApplicationLifecycle::OnPause.Raise(false); }, false},
        {"quit", [] { ApplicationLifecycle::OnQuit.Raise(); }, true},
    };
    for (const Case& c : cases) {
        AccountFixture fixture;
        LoginHandler& handler = fixture.Start();
        // Start-up has already saved a record, so an unchanged text, not an absent key, shows that
        // resuming did not save.
        const std::string atStart = fixture.settings.GetString("user");
        handler.user.life = 1;
        const int flushesBefore = fixture.settings.flushCount();

        c.raise();

        EXPECT_EQ(fixture.settings.GetString("user"), c.saves ? UserJson::Write(handler.user) : atStart)
            << c.name;
        // Setting the value is not enough before the process may end: the store must also be
        // flushed. The count only has to grow, so the number of flushes per save stays open.
        EXPECT_EQ(fixture.settings.flushCount() > flushesBefore, c.saves) << c.name;
    }
    // The listeners go with their world, so the world lives on past the controller here.
    AccountFixture fixture;
    fixture.world.Destroy(&fixture.Start().gameObject());
    // No frame is stepped after Destroy, so the controller must drop its listeners during that
    // call. A count of zero also shows that the worlds of the loop above left none behind.
    EXPECT_EQ(ApplicationLifecycle::OnPause.listenerCount(), 0u) << "a destroyed controller still listens";
    EXPECT_EQ(ApplicationLifecycle::OnQuit.listenerCount(), 0u) << "a destroyed controller still listens";
}

TEST(LoginHandlerSaveTest, TheCloudCopyIsWrittenOnlyWhileAnAccountIsSignedIn) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    LoginHandler& handler = fixture.Start();
    fixture.auth.Ready();
    // The service is ready but nobody has signed in, so neither a direct save nor a pause may
    // queue a write or log that one was made.
    handler.CloudSave();
    ApplicationLifecycle::OnPause.Raise(true);
    EXPECT_TRUE(fixture.cloud.puts.empty());
    EXPECT_FALSE(fixture.log.Contains(LogLevel::Warning, "Save Online"));

    fixture.auth.Report(AccountOf("a1"));
    // One quit event has to save both copies. The sign-in read is still unanswered here, and the
    // cloud write does not wait for it.
    ApplicationLifecycle::OnQuit.Raise();

    const std::string text = UserJson::Write(handler.user);
    ASSERT_EQ(fixture.cloud.puts.size(), 1u);
    EXPECT_EQ(fixture.cloud.puts[0].path, "users/a1");
    EXPECT_EQ(fixture.cloud.puts[0].json, text);
    EXPECT_EQ(fixture.cloud.openedAddress, handler.initValues.databaseUrl);
    EXPECT_EQ(fixture.settings.GetString("user"), text);
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Info, "Cloud Save " + text));
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Warning, "Save Online"));
}

}  // namespace
}  // namespace tessera

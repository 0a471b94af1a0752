/*
 * Plays out the controller's cloud sync against a fake database that keeps reads in gets and
 * writes in puts until a test answers one through its done callback. Signing in queues the first
 * read, whose answer is merged into the record and fixes the version that the next CloudSave must
 * name. A write refused as Newer leads to a fresh read, another merge and another write, up to a
 * limit. Since nothing is answered by itself, the order in which a test calls done is the
 * scenario, and what the controller queued, logged or kept shows how it reacted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/LoginHandler.h"
#include "account/Save.h"
#include "account/UserJson.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

// The id a1 is also the last part of the document path, so the reads and writes below go to
// users/a1.
const IAuthService::Account kAccount = AccountOf("a1", "ann@example.com");

// A signed-in controller holding the record `local`, its sign-in read still unanswered.
struct SignedIn {
    explicit SignedIn(const User& local) : handler(fixture.StartSignedIn(kAccount)) {
        // Replaces the record that start-up made. The sign-in read is still open at this point, so
        // its answer is merged into this record and not into the default one.
        handler.user = local;
        // The callback holds this, so the object must stay where it was built. Subscribing before
        // the read is answered lets loads count the very first merge.
        handler.onLoadData.Subscribe(this, [this] { ++loads; });
    }
    // Must stay declared before handler: members are initialised in declaration order, and
    // handler's initialiser already calls into the fixture.
    AccountFixture fixture{AccountFixture::Accounts::On};
    LoginHandler& handler;
    int loads = 0;
};

// The merge keeps the larger number field by field, so neither side can lose progress. In the
// first case gem is max(10, 30) = 30, life is max(5, 2) = 5, and level 1 takes 3 stars from the
// record but 700 points from the cloud. Level 2 is unknown to the cloud and stays as it is.
TEST(LoginHandlerCloudTest, SignInReadsTheAccountsCopyAndMergesItIntoTheRecord) {
    const User local = Record(10, 5, {{"1", {3, 500}}, {"2", {1, 800}}});
    struct Case {
        const char* name;
        ICloudDatabase::Document cloud;
        User expected;
        std::vector<std::string> keys;
    };
    // The keys are the members present in the cloud text, and each is looked for in the Info log.
    // A cloud copy without a level member leaves the record's levels untouched rather than
    // clearing them.
    const Case cases[] = {
        {"merge",
         FakeCloudDatabase::Found(R"({"gem":30,"life":2,"level":{"1":{"star":2,"score":700}}})", "4"),
         Record(30, 5, {{"1", {3, 700}}, {"2", {1, 800}}}),
         {"gem", "life", "level"}},
        {"no level member",
         FakeCloudDatabase::Found(R"({"gem":40})", "4"),
         Record(40, 5, {{"1", {3, 500}}, {"2", {1, 800}}}),
         {"gem"}},
        {"new account", FakeCloudDatabase::Missing(), local, {}},
    };
    for (const Case& c : cases) {
        SignedIn signedIn(local);
        // Checked fatally because the next lines index gets[0].
        ASSERT_EQ(signedIn.fixture.cloud.gets.size(), 1u) << c.name;
        EXPECT_EQ(signedIn.fixture.cloud.gets[0].path, "users/a1");

        signedIn.fixture.cloud.gets[0].done(c.cloud);

        EXPECT_EQ(signedIn.handler.user, c.expected) << c.name;
        // Raised once for a new account too: finding no cloud copy still counts as a finished
        // load.
        EXPECT_EQ(signedIn.loads, 1) << c.name;
        EXPECT_TRUE(signedIn.fixture.log.Contains(LogLevel::Warning, "Load Data Sucess")) << c.name;
        EXPECT_TRUE(signedIn.fixture.log.Contains(LogLevel::Info, "Cloud Load " + c.cloud.json)) << c.name;
        for (const std::string& key : c.keys) {
            EXPECT_TRUE(signedIn.fixture.log.Contains(LogLevel::Info, key)) << c.name << " " << key;
        }
        // The version a read brought back can't be seen from outside, so a save is made to show it
        // in the write it queues.
        signedIn.handler.CloudSave();
        ASSERT_EQ(signedIn.fixture.cloud.puts.size(), 1u);
        EXPECT_EQ(signedIn.fixture.cloud.puts[0].expectedVersion, c.cloud.version)
            << c.name << ": the next write must replace the version read";
    }
}

// A read that gives no usable copy changes nothing and raises no onLoadData. A failure and an
// unparsable text each log one error, while a canceled read, marked here by a null error, stays
// silent.
TEST(LoginHandlerCloudTest, AReadThatFailsOrCannotBeParsedLeavesTheRecordAndTheCloudCopyAlone) {
    const User local = Record(10, 5, {{"1", {3, 500}}});
    struct Case {
        const char* name;
        ICloudDatabase::Document cloud;
        const char* error;
    };
    const Case cases[] = {
        {"failed",
         {ServiceOutcome::Failed("", "no answer from http://127.0.0.1:1"), false, "", ""},
         "Load Data Error"},
        {"unparsable", FakeCloudDatabase::Found(R"({"gem":"lots"})", "6"),
         R"(cloud copy users/a1 cannot be read (user record: "gem" is not an integer))"},
        {"canceled", {ServiceOutcome::Canceled(), false, "", ""}, nullptr},
    };
    for (const Case& c : cases) {
        SignedIn signedIn(local);
        signedIn.fixture.cloud.gets[0].done(c.cloud);

        EXPECT_EQ(signedIn.handler.user, local) << c.name;
        EXPECT_EQ(signedIn.loads, 0) << c.name;
        const std::vector<std::string> errors = signedIn.fixture.Lines(LogLevel::Error);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.name;
            // rfind with position 0 can only match at the start, so this is a prefix test and
            // leaves the rest of the message free.
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.name;
        }
        signedIn.handler.CloudSave();
        ASSERT_EQ(signedIn.fixture.cloud.puts.size(), 1u);
        EXPECT_EQ(signedIn.fixture.cloud.puts[0].expectedVersion, "")
            << c.name << ": a copy never read must only be created, never replaced";
    }
}

// The second merge starts from the record as edited since the first read: gem max(12, 7) = 12,
// life max(5, 9) = 9, level 1 takes 3 stars from the record and 900 points from the cloud, and
// level 2 is added from the cloud.
TEST(LoginHandlerCloudTest, ANewerCloudCopyIsMergedIntoTheRecordAndWrittenOverItsVersion) {
    SignedIn signedIn(Record(10, 5, {{"1", {3, 500}}}));
    FakeCloudDatabase& cloud = signedIn.fixture.cloud;
    cloud.gets[0].done(
        FakeCloudDatabase::Found(R"({"gem":10,"life":5,"level":{"1":{"star":3,"score":500}}})", "2"));
    signedIn.handler.user.gem = 12;
    signedIn.handler.CloudSave();
    ASSERT_EQ(cloud.puts.size(), 1u);
    EXPECT_EQ(cloud.puts[0].expectedVersion, "2");

    // The refusal alone must trigger the re-read; the test makes no further call to the controller
    // before looking for gets[1].
    cloud.puts[0].done(FakeCloudDatabase::Newer("3"));
    ASSERT_EQ(cloud.gets.size(), 2u);
    cloud.gets[1].done(FakeCloudDatabase::Found(
        R"({"gem":7,"life":9,"level":{"1":{"star":1,"score":900},"2":{"star":2,"score":50}}})", "3"));

    const User merged = Record(12, 9, {{"1", {3, 900}}, {"2", {2, 50}}});
    EXPECT_EQ(signedIn.handler.user, merged);
    EXPECT_EQ(signedIn.loads, 2);
    ASSERT_EQ(cloud.puts.size(), 2u);
    // The retry names the version just merged, not the refused one, and carries the merged record.
    // Sending the old text again would lose level 2 and the higher life.
    EXPECT_EQ(cloud.puts[1].expectedVersion, "3");
    EXPECT_EQ(cloud.puts[1].json, UserJson::Write(merged));

    cloud.puts[1].done(FakeCloudDatabase::Stored("4"));
    signedIn.handler.CloudSave();
    // A stored write hands back a new version, which the next save must name without reading
    // again.
    EXPECT_EQ(cloud.puts.back().expectedVersion, "4");
}

// The refused write names version 3, but the re-read finds no document. The retry then has to be a
// creating write, because naming version 3 again would refer to a copy that no longer exists.
TEST(LoginHandlerCloudTest, ACopyGoneSinceItWasReadIsCreatedAgainFromTheRecord) {
    SignedIn signedIn(Record(10, 5, {{"1", {2, 100}}}));
    FakeCloudDatabase& cloud = signedIn.fixture.cloud;
    cloud.gets[0].done(FakeCloudDatabase::Found(R"({"gem":10})", "3"));
    signedIn.handler.CloudSave();
    cloud.puts[0].done(FakeCloudDatabase::Newer("0"));
    cloud.gets[1].done(FakeCloudDatabase::Missing());

    ASSERT_EQ(cloud.puts.size(), 2u);
    EXPECT_EQ(cloud.puts[1].expectedVersion, "");
    EXPECT_EQ(cloud.puts[1].json, UserJson::Write(Record(10, 5, {{"1", {2, 100}}})));
}

TEST(LoginHandlerCloudTest, ConflictsStopAfterAFewRoundsAndAnUnreadableNewerCopyIsNotWrittenOver) {
    SignedIn signedIn(Record(10, 5, {{"1", {0, 0}}}));
    FakeCloudDatabase& cloud = signedIn.fixture.cloud;
    cloud.gets[0].done(FakeCloudDatabase::Missing());
    signedIn.handler.CloudSave();
    // Refuses the first write and each retry, so kMaxConflicts + 1 writes go out in all. The last
    // refusal gets no answered read and no further write, just one error. Merging gem 1 into gem
    // 10 changes nothing, so only the versions move on.
    for (int round = 0; round <= CloudRecord::kMaxConflicts; ++round) {
        cloud.puts.back().done(FakeCloudDatabase::Newer(std::to_string(round + 1)));
        if (round == CloudRecord::kMaxConflicts) break;
        cloud.gets.back().done(FakeCloudDatabase::Found(R"({"gem":1})", std::to_string(round + 1)));
    }
    EXPECT_EQ(cloud.puts.size(), static_cast<std::size_t>(CloudRecord::kMaxConflicts + 1));
    ASSERT_EQ(signedIn.fixture.Lines(LogLevel::Error).size(), 1u);

    std::vector<std::string> told;
    signedIn.handler.onCloudCopyUnreadable.Subscribe(
        &told, [&told](std::string_view line) { told.emplace_back(line); });
    for (int save = 1; save <= 2; ++save) {
        signedIn.handler.CloudSave();
        // Round r answers its read with version r + 1, and the last answered round is
        // kMaxConflicts - 1. The literal 3 therefore goes with a limit of three and has to change
        // along with it.
        EXPECT_EQ(cloud.puts.back().expectedVersion, "3")
            << "save " << save << " names a version that was never read and merged";
        cloud.puts.back().done(FakeCloudDatabase::Newer("9"));
        // The text is valid JSON but not a record, so version 9 is never merged and must not be
        // named by a later write. Each of the two saves adds one write, one error and one notice.
        cloud.gets.back().done(FakeCloudDatabase::Found("[1,2]", "9"));
    }
    EXPECT_EQ(cloud.puts.size(), static_cast<std::size_t>(CloudRecord::kMaxConflicts + 3))
        << "an unreadable newer copy was written over";
    EXPECT_EQ(signedIn.fixture.Lines(LogLevel::Error).size(), 3u);
    EXPECT_EQ(told.size(), 2u) << "the player is told each time the copy cannot be read";
}

// The gem 11 save waits while the gem 10 write is open. When the re-read after the refusal fails,
// that waiting save must not linger: the gem 12 save goes out at once, and answering it must not
// release the older text over the newer one.
TEST(LoginHandlerCloudTest, ASaveHeldBackByAFailedReReadIsNeverSentAfterANewerOne) {
    SignedIn signedIn(Record(10, 5, {{"1", {0, 0}}}));
    FakeCloudDatabase& cloud = signedIn.fixture.cloud;
    cloud.gets[0].done(FakeCloudDatabase::Found(R"({"gem":10})", "1"));
    signedIn.handler.CloudSave();
    signedIn.handler.user.gem = 11;
    signedIn.handler.CloudSave();  // waits behind the first
    cloud.puts[0].done(FakeCloudDatabase::Newer("2"));
    cloud.gets[1].done({ServiceOutcome::Failed("", "no answer"), false, "", ""});

    signedIn.handler.user.gem = 12;
    signedIn.handler.CloudSave();
    ASSERT_EQ(cloud.puts.size(), 2u);
    EXPECT_EQ(cloud.puts[1].json, UserJson::Write(signedIn.handler.user));
    EXPECT_EQ(cloud.puts[1].expectedVersion, "1") << "the refused copy was never read";
    cloud.puts[1].done(FakeCloudDatabase::Stored("3"));

    EXPECT_EQ(cloud.puts.size(), 2u) << "the older save held back was sent after the newer one";
}

// Just one write is open at a time, with room for one waiting save behind it. Here gem 10 is being
// written, gem 11 waits, and gem 12 takes its place, so gem 11 never reaches the cloud.
TEST(LoginHandlerCloudTest, SavesMadeDuringAWriteWaitAndOnlyTheLatestIsSent) {
    SignedIn signedIn(Record(10, 5, {{"1", {0, 0}}}));
    FakeCloudDatabase& cloud = signedIn.fixture.cloud;
    cloud.gets[0].done(FakeCloudDatabase::Missing());
    signedIn.handler.CloudSave();
    signedIn.handler.user.gem = 11;
    signedIn.handler.CloudSave();
    signedIn.handler.user.gem = 12;
    // The last save comes through the Save component, which shows that it shares the waiting place
    // with direct CloudSave calls instead of starting a second write.
    Save& save = signedIn.fixture.world.CreateGameObject("SaveButton")->AddComponent<Save>();
    save.SaveGame();
    ASSERT_EQ(cloud.puts.size(), 1u);

    cloud.puts[0].done(FakeCloudDatabase::Stored("1"));

    ASSERT_EQ(cloud.puts.size(), 2u);
    EXPECT_EQ(cloud.puts[1].json, UserJson::Write(signedIn.handler.user));
    // The waiting save is given its version when it is sent, not when it was made: version 1
    // exists only since the first write was stored.
    EXPECT_EQ(cloud.puts[1].expectedVersion, "1");
}

// The read outlives the sign-out, so its late answer must be matched against the account now
// signed in. Merged by mistake, it would raise gem from 10 to 99.
TEST(LoginHandlerCloudTest, AnAnswerForAnAccountThatSignedOutIsDropped) {
    SignedIn signedIn(Record(10, 5, {{"1", {0, 0}}}));
    signedIn.fixture.auth.Report(std::nullopt);
    signedIn.fixture.cloud.gets[0].done(FakeCloudDatabase::Found(R"({"gem":99})", "1"));
    EXPECT_EQ(signedIn.handler.user.gem, 10);
    EXPECT_EQ(signedIn.loads, 0);
}

}  // namespace
}  // namespace tessera

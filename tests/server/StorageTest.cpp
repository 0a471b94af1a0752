// One suite for both back ends: what the service relies on from its storage.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/PgDatabase.h"
#include "server/SqliteDatabase.h"
#include "server/Storage.h"
#include "tests/server/PgSchema.h"
#include "tests/server/TempDir.h"

namespace tessera::cloud::test {
namespace {

// Each test runs once per back end, with the back end's name as its parameter, on a new fixture
// and so on a database of its own. Members are destroyed in reverse order: storage_ goes first, so
// its handle is closed before schema_ and dir_ give up what it was using.
class StorageTest : public ::testing::TestWithParam<std::string> {
protected:
    // GTEST_SKIP returns from here with storage_ still null, and the test body is then not run.
    // schema_ has to be set before open(), which picks the back end by looking at it.
    void SetUp() override {
        if (GetParam() == "postgres") {
            if (!PgSchema::serverUrl()) GTEST_SKIP() << "TESSERA_TEST_PG is not set; PostgreSQL not tested";
            schema_ = std::make_unique<PgSchema>();
        }
        storage_ = open();
    }

    // A second handle on the same database, as a restarted service or another node has.
    std::unique_ptr<Storage> open() {
        if (schema_)
            return std::make_unique<Storage>(std::make_unique<PgDatabase>(schema_->url(), DatabaseLimits{}));
        return std::make_unique<Storage>(
            std::make_unique<SqliteDatabase>(dir_.path() / "store.sqlite3", DatabaseLimits{}));
    }

    // Tokens derive from the tag, so a test can name them later: tag "a" gives access-a and
    // refresh-a. The closing 5000 is the refresh expiry. Successors are built with an empty
    // family, because rotateRefresh fills in family and account from the token being spent.
    StoredSession session(const std::string& family, const std::string& tag) {
        return {family, "acc-1", "access-" + tag, "refresh-" + tag, 1000, 5000};
    }

    TempDir dir_;
    std::unique_ptr<PgSchema> schema_;
    std::unique_ptr<Storage> storage_;
};

TEST_P(StorageTest, AccountsAreUniqueByEmailAndReadBackWhole) {
    StoredAccount ann{"id-1", "ann@example.com", "$argon2id$x", "Ann", "https://p/a.png", 42};
    EXPECT_TRUE(storage_->insertAccount(ann));
    EXPECT_FALSE(storage_->insertAccount({"id-2", "ann@example.com", "h", "", "", 1}));

    // Reading through a second handle shows that the row reached the database and is not just
    // remembered by storage_.
    auto byEmail = open()->accountByEmail("ann@example.com");
    ASSERT_TRUE(byEmail);
    EXPECT_EQ(byEmail->id, "id-1");
    EXPECT_EQ(byEmail->passwordHash, "$argon2id$x");
    EXPECT_EQ(byEmail->createdAt, 42);
    EXPECT_FALSE(storage_->accountByEmail("bob@example.com"));

    // Uniqueness and lookup both ignore case, while the stored spelling stays as first entered.
    EXPECT_FALSE(storage_->insertAccount({"id-3", "ANN@example.com", "h", "", "", 1})) << "one per address";
    auto anyCase = storage_->accountByEmail("aNN@example.com");
    ASSERT_TRUE(anyCase);
    EXPECT_EQ(anyCase->id, "id-1");
    EXPECT_EQ(anyCase->email, "ann@example.com") << "the spelling stored is kept";

    // An empty photo URL is a value to store, not a request to leave the old one alone.
    storage_->updateProfile("id-1", "Ann B.", "");
    auto byId = storage_->accountById("id-1");
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->displayName, "Ann B.");
    EXPECT_EQ(byId->photoUrl, "");
}

TEST_P(StorageTest, RefreshRotatesOnceAndAReusedTokenEndsTheFamily) {
    storage_->insertSession(session("fam-1", "a"));
    storage_->insertSession(session("fam-2", "other"));

    auto next = session("", "b");
    // The last argument is the grace in seconds. With 0, presenting refresh-a a second time counts
    // as reuse even at the same instant, 100.
    EXPECT_EQ(storage_->rotateRefresh("refresh-a", next, 100, 0), RefreshOutcome::Rotated);
    EXPECT_EQ(next.familyId, "fam-1");
    EXPECT_EQ(next.accountId, "acc-1");
    EXPECT_FALSE(storage_->sessionByAccessHash("access-a"));
    ASSERT_TRUE(storage_->sessionByAccessHash("access-b"));

    auto again = session("", "c");
    EXPECT_EQ(storage_->rotateRefresh("refresh-a", again, 100, 0), RefreshOutcome::Reused);
    EXPECT_FALSE(storage_->sessionByAccessHash("access-b"));
    // Unknown rather than Reused: the reuse just above removed the whole family, so nothing is
    // left to recognise refresh-b by.
    EXPECT_EQ(storage_->rotateRefresh("refresh-b", again, 100, 0), RefreshOutcome::Unknown);
    EXPECT_TRUE(storage_->sessionByAccessHash("access-other")) << "another family is untouched";

    auto expired = session("", "d");
    // The expiry itself is already too late: refresh-other expires at 5000 and is presented at
    // 5000.
    EXPECT_EQ(storage_->rotateRefresh("refresh-other", expired, 5000, 0), RefreshOutcome::Unknown);
}

// A spent token's row must outlast its use, or a replay could not be told from a token that never
// existed. It is kept until the token's own expiry, not its successor's: at 4999 refresh-a is
// still recognised, while the purge at 5000 drops refresh-d although e runs to 9000.
TEST_P(StorageTest, SpentRefreshTokensGoWhenTheyCanNoLongerBePresented) {
    storage_->insertSession(session("fam-1", "a"));  // refresh-a expires at 5000
    auto b = session("", "b");
    b.refreshExpiresAt = 9000;
    ASSERT_EQ(storage_->rotateRefresh("refresh-a", b, 100, 0), RefreshOutcome::Rotated);
    storage_->purgeExpired(4999);
    auto c = session("", "c");
    EXPECT_EQ(storage_->rotateRefresh("refresh-a", c, 4999, 0), RefreshOutcome::Reused)
        << "within its own life a spent token still ends its family";

    // A second family is needed because the reuse above has ended fam-1.
    storage_->insertSession(session("fam-2", "d"));
    auto e = session("", "e");
    e.refreshExpiresAt = 9000;
    ASSERT_EQ(storage_->rotateRefresh("refresh-d", e, 100, 0), RefreshOutcome::Rotated);
    storage_->purgeExpired(5000);
    auto f = session("", "f");
    EXPECT_EQ(storage_->rotateRefresh("refresh-d", f, 5001, 0), RefreshOutcome::Unknown)
        << "past its own expiry its row is gone, though its successor lives until 9000";
    // The late replay was Unknown, so it did not end the family. The lookup takes no time
    // argument, so this checks that the row exists, not that the access token is still valid.
    EXPECT_TRUE(storage_->sessionByAccessHash("access-e"));
}

// The write is a compare-and-swap on the old hash: a caller that read "old" cannot overwrite a
// password changed in the meantime. A mismatch returns false and leaves the stored hash as it was.
TEST_P(StorageTest, APasswordHashIsReplacedOnlyOverTheOneRead) {
    ASSERT_TRUE(storage_->insertAccount({"id-1", "ann@example.com", "old", "", "", 1}));
    EXPECT_FALSE(storage_->replacePasswordHash("id-1", "other", "new"));
    EXPECT_TRUE(storage_->replacePasswordHash("id-1", "old", "new"));
    EXPECT_EQ(storage_->accountById("id-1")->passwordHash, "new");
}

// A client that lost the answer to its refresh may retry with the spent token. Here refresh-a is
// spent at 100 with a grace of 30: a retry at 110 is 10 seconds late and rotates again, one at 131
// is 31 seconds late and is reuse. Once the successor has been used, its answer evidently arrived,
// so even 110 counts as reuse.
TEST_P(StorageTest, AJustSpentRefreshTokenAnswersOnceMoreWhileItsSuccessorIsUnused) {
    struct Case {
        const char* name;
        bool successorUsed;
        std::int64_t presentedAgainAt;
        RefreshOutcome expected;
    };
    for (const Case& c : {Case{"answer lost, retried at once", false, 110, RefreshOutcome::Rotated},
                          Case{"retried after the grace", false, 131, RefreshOutcome::Reused},
                          Case{"successor already used", true, 110, RefreshOutcome::Reused}}) {
        SCOPED_TRACE(c.name);
        // The new handle opens the same database, so the previous case's rows are still there.
        // Deleting fam-1 lets the same token names be inserted again; on the first pass there is
        // nothing to delete.
        storage_ = open();
        storage_->deleteSession("fam-1");
        storage_->insertSession(session("fam-1", "a"));
        auto b = session("", "b");
        ASSERT_EQ(storage_->rotateRefresh("refresh-a", b, 100, 30), RefreshOutcome::Rotated);
        if (c.successorUsed) {
            auto fromB = session("", "c");
            ASSERT_EQ(storage_->rotateRefresh("refresh-b", fromB, 105, 30), RefreshOutcome::Rotated);
        }
        auto retry = session("", "d");
        EXPECT_EQ(storage_->rotateRefresh("refresh-a", retry, c.presentedAgainAt, 30), c.expected);
        if (c.expected == RefreshOutcome::Rotated) {
            EXPECT_TRUE(storage_->sessionByAccessHash("access-d"));
            // The retry's session replaces b instead of joining it, so only one live pair exists.
            // Should b turn up after all, at 111, it is treated as reuse, although that is within
            // 30 seconds of being spent.
            EXPECT_FALSE(storage_->sessionByAccessHash("access-b")) << "the unseen successor is spent";
            auto fromB = session("", "e");
            EXPECT_EQ(storage_->rotateRefresh("refresh-b", fromB, 111, 30), RefreshOutcome::Reused);
        } else {
            EXPECT_FALSE(storage_->sessionByAccessHash("access-b"));
            EXPECT_FALSE(storage_->sessionByAccessHash("access-c"));
        }
        auto thirdTime = session("", "f");
        // Either refusal will do: reuse has ended the family by now, so the token may be reported
        // as Unknown instead of Reused.
        EXPECT_NE(storage_->rotateRefresh("refresh-a", thirdTime, 112, 30), RefreshOutcome::Rotated)
            << "the grace answers once";
    }
}

TEST_P(StorageTest, SignOutAndExpiryRemoveSessions) {
    storage_->insertSession(session("fam-1", "a"));
    storage_->insertSession({"fam-2", "acc-1", "access-z", "refresh-z", 10, 20});
    storage_->deleteSession("fam-1");
    EXPECT_FALSE(storage_->sessionByAccessHash("access-a"));
    // The purge includes the boundary: a refresh expiry of 20 is gone at time 20.
    storage_->purgeExpired(20);
    EXPECT_FALSE(storage_->sessionByAccessHash("access-z"));
}

// A window opens with the first counted attempt and covers 60 seconds from there: opened at 100,
// it still holds 159, and 160 starts a new one with count 1. attempts() only looks, so calling it
// does not add to the count.
TEST_P(StorageTest, AttemptsCountWithinAWindowAndRestartAfterIt) {
    EXPECT_EQ(storage_->attempts("k", 100, 60).count, 0);
    EXPECT_EQ(storage_->countAttempt("k", 100, 60).count, 1);
    EXPECT_EQ(storage_->countAttempt("k", 159, 60).count, 2);
    auto peek = open()->attempts("k", 159, 60);
    EXPECT_EQ(peek.count, 2);
    EXPECT_EQ(peek.windowStart, 100);
    auto fresh = storage_->countAttempt("k", 160, 60);
    EXPECT_EQ(fresh.count, 1);
    EXPECT_EQ(fresh.windowStart, 160);
    EXPECT_EQ(storage_->attempts("other", 160, 60).count, 0);
}

// A write returns the record's new version, or nothing if refused. Default braces set no
// condition, and Version 0 means "no record yet": it fails for acc-1 at version 1 but creates
// acc-2. Refusals use up neither versions nor the write allowance, hence version 4 and four writes
// at the end.
TEST_P(StorageTest, RecordWritesHonourTheirPrecondition) {
    using Kind = Precondition::Kind;
    const RateRule plenty{1000, 60};
    EXPECT_FALSE(storage_->record("acc-1"));
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {Kind::Exists, 0}, 100, plenty));
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {Kind::Version, 1}, 100, plenty));
    EXPECT_EQ(storage_->writeRecord("acc-1", R"({"gem":1})", {Kind::Absent, 0}, 100, plenty), 1);
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {Kind::Absent, 0}, 100, plenty));
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {Kind::Version, 0}, 100, plenty));
    EXPECT_EQ(storage_->writeRecord("acc-1", R"({"gem":2})", {}, 100, plenty), 2);
    EXPECT_EQ(storage_->writeRecord("acc-1", R"({"gem":3})", {Kind::Version, 2}, 100, plenty), 3);
    EXPECT_FALSE(storage_->writeRecord("acc-1", R"({"gem":4})", {Kind::Version, 2}, 100, plenty));
    EXPECT_EQ(storage_->writeRecord("acc-1", R"({"gem":5})", {Kind::Exists, 0}, 100, plenty), 4);
    EXPECT_EQ(storage_->writeRecord("acc-2", "{}", {Kind::Version, 0}, 100, plenty), 1);

    auto stored = open()->record("acc-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->body, R"({"gem":5})");
    EXPECT_EQ(stored->version, 4);
    EXPECT_EQ(stored->windowStart, 100);
    EXPECT_EQ(stored->writesInWindow, 4);
}

TEST_P(StorageTest, RecordWritesStopAtTheLimitUntilTheWindowCloses) {
    const RateRule three{3, 60};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(storage_->writeRecord("acc-1", "{}", {}, 100 + i, three), i + 1);
    // The window runs from the first write at 100, not from the latest at 102, so 159 is still
    // inside it.
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {}, 159, three)) << "the window opened at 100";
    EXPECT_FALSE(storage_->writeRecord("acc-1", "{}", {Precondition::Kind::Exists, 0}, 159, three));
    // Version 4 directly follows 3, and the new window counts one write: the two refusals went
    // uncounted.
    EXPECT_EQ(storage_->writeRecord("acc-1", "{}", {}, 160, three), 4);
    auto stored = storage_->record("acc-1");
    EXPECT_EQ(stored->windowStart, 160);
    EXPECT_EQ(stored->writesInWindow, 1);
}

// Eight threads with 25 attempts each must give exactly 200; a separate read and write would let
// increments overwrite each other. The fixed time of 100 keeps them in one window, and the joins
// make the total final before it is read.
TEST_P(StorageTest, ConcurrentCountersLoseNothing) {
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([this] {
            for (int i = 0; i < 25; ++i) storage_->countAttempt("shared", 100, 60);
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(storage_->attempts("shared", 100, 60).count, 200);
}

TEST_P(StorageTest, TextIsStoredByteForByte) {
    std::string body =
        "{\"name\":\"Zoë \\u0000 ' \\\" ; DROP TABLE records; --\",\"level\":{\"2\":{},\"1\":{}}}";
    ASSERT_EQ(storage_->writeRecord("acc-'1", body, {}, 0, {10, 60}), 1);
    EXPECT_EQ(storage_->record("acc-'1")->body, body);
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& backend) { return backend.param; });

}  // namespace
}  // namespace tessera::cloud::test

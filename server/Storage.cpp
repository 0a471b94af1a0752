/*
 * Turns the service's questions about accounts, sessions, attempt counters and records into SQL,
 * and the text rows that come back into typed structs. Decisions that depend on current state sit
 * inside a single statement or one transaction, so two nodes cannot both act on the same stale
 * read. Callers supply the time, in seconds, and tokens arrive already hashed. An absent row or a
 * refused write is an ordinary return value, while a database failure travels up as StoreError.
 */
#include "server/Storage.h"

#include <vector>

#include "server/StoreError.h"

namespace tessera::cloud {

namespace {

// An empty string, which is how a NULL arrives from SQLite, and a value beyond 64 bits both end as
// StoreError, so callers have one exception type to handle.
std::int64_t number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        throw StoreError("stored value is not a number: '" + text + "'");
    }
}

// Positions follow the column list in kAccountColumns; change the two together.
StoredAccount accountFrom(const SqlRow& row) {
    return {row[0], row[1], row[2], row[3], row[4], number(row[5])};
}

// The trailing space matters: each caller appends its WHERE clause directly.
constexpr const char* kAccountColumns =
    "SELECT id, email, password_hash, display_name, photo_url, created_at FROM accounts ";

// No row means the statement's conditions refused the write, since RETURNING yields only rows that
// were written.
std::optional<std::int64_t> returnedVersion(const SqlResult& result) {
    if (result.rows.empty()) return std::nullopt;
    return number(result.rows.front()[0]);
}

// A family's rows all go together: once it has ended, none of its tokens means anything.
void endFamily(SqlConnection& c, const std::string& familyId) {
    // Works on the caller's connection so the deletes join its transaction. Going through db_
    // would wait for the SQLite writer mutex that the transaction already holds.
    c.run("DELETE FROM sessions WHERE family_id = $1", {familyId});
    c.run("DELETE FROM spent_refresh_tokens WHERE family_id = $1", {familyId});
    c.run("DELETE FROM refresh_grace WHERE family_id = $1", {familyId});
}

// Counters older than a day belong to windows long closed.
constexpr std::int64_t kAttemptRetention = 24 * 3600;

}  // namespace

Storage::Storage(std::unique_ptr<SqlDatabase> database) : db_(std::move(database)) {}

// A round trip through the pool and the database, so a StoreError from either reads as unhealthy.
bool Storage::healthy() {
    try {
        return db_->read("SELECT 1", {}).rows.size() == 1;
    } catch (const StoreError&) {
        return false;
    }
}

// DO NOTHING names no conflict target, so a clash on any unique column gives zero changes and
// false instead of an exception.
bool Storage::insertAccount(const StoredAccount& a) {
    return db_->write(
                  "INSERT INTO accounts (id, email, password_hash, display_name, photo_url, "
                  "created_at) VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT DO NOTHING",
                  {a.id, a.email, a.passwordHash, a.displayName, a.photoUrl, a.createdAt})
               .changes == 1;
}

std::optional<StoredAccount> Storage::accountByEmail(const std::string& email) {
    // One account per address whatever its case: the unique index on lower(email) says so too.
    auto result = db_->read(std::string(kAccountColumns) + "WHERE lower(email) = lower($1)", {email});
    if (result.rows.empty()) return std::nullopt;
    return accountFrom(result.rows.front());
}

std::optional<StoredAccount> Storage::accountById(const std::string& id) {
    auto result = db_->read(std::string(kAccountColumns) + "WHERE id = $1", {id});
    if (result.rows.empty()) return std::nullopt;
    return accountFrom(result.rows.front());
}

void Storage::updateProfile(const std::string& id, const std::string& displayName,
                            const std::string& photoUrl) {
    db_->write("UPDATE accounts SET display_name = $2, photo_url = $3 WHERE id = $1",
               {id, displayName, photoUrl});
}

// The old hash is compared and replaced in one statement. False means the id is unknown or another
// change got there first.
bool Storage::replacePasswordHash(const std::string& id, const std::string& oldHash,
                                  const std::string& newHash) {
    return db_->write("UPDATE accounts SET password_hash = $3 WHERE id = $1 AND password_hash = $2",
                      {id, oldHash, newHash})
               .changes == 1;
}

void Storage::insertSession(const StoredSession& s) {
    db_->write(
        "INSERT INTO sessions (family_id, account_id, access_hash, refresh_hash, "
        "access_expires_at, refresh_expires_at) VALUES ($1, $2, $3, $4, $5, $6)",
        {s.familyId, s.accountId, s.accessHash, s.refreshHash, s.accessExpiresAt, s.refreshExpiresAt});
}

// Expired sessions are returned too; comparing accessExpiresAt with the clock is left to the
// caller.
std::optional<StoredSession> Storage::sessionByAccessHash(const std::string& accessHash) {
    auto result = db_->read(
        "SELECT family_id, account_id, access_hash, refresh_hash, "
        "access_expires_at, refresh_expires_at FROM sessions "
        "WHERE access_hash = $1",
        {accessHash});
    if (result.rows.empty()) return std::nullopt;
    const auto& r = result.rows.front();
    return StoredSession{r[0], r[1], r[2], r[3], number(r[4]), number(r[5])};
}

// Tries three readings of the token in turn: current, spent but within its grace, or spent. Say A
// is rotated to B at 1000 with 60 seconds of grace. A presented again at 1030 spends B and yields
// C, but a third use of A ends the family. Had B been used first, its rotation would have removed
// A's grace, and A at 1030 would already count as reuse.
RefreshOutcome Storage::rotateRefresh(const std::string& spentHash, StoredSession& next, std::int64_t now,
                                      std::int64_t graceSeconds) {
    RefreshOutcome outcome = RefreshOutcome::Unknown;
    db_->transaction([&](SqlConnection& c) {
        // Replaces the session whose refresh token is `presentedHash` by `next` and files it as spent.
        const auto rotate = [&](const std::string& presentedHash) {
            // Filed first, under the presented token's own expiry: past it the token could not
            // be presented anyway, so the row goes then rather than with its successor.
            c.run(
                "INSERT INTO spent_refresh_tokens (hash, family_id, expires_at) "
                "SELECT refresh_hash, family_id, refresh_expires_at FROM sessions "
                "WHERE refresh_hash = $1 AND refresh_expires_at > $2 ON CONFLICT (hash) DO NOTHING",
                {presentedHash, now});
            // Has to follow the insert, which reads the old hash that this overwrites. Both use
            // the same condition, so a token whose expiry equals `now` matches neither.
            auto rotated = c.run(
                "UPDATE sessions SET access_hash = $2, refresh_hash = $3, "
                "access_expires_at = $4, refresh_expires_at = $5 "
                "WHERE refresh_hash = $1 AND refresh_expires_at > $6 "
                "RETURNING family_id, account_id",
                {presentedHash, next.accessHash, next.refreshHash, next.accessExpiresAt,
                 next.refreshExpiresAt, now});
            if (rotated.rows.empty()) return false;
            // `next` learns its owner from the stored row, and only when the rotation succeeded.
            next.familyId = rotated.rows.front()[0];
            next.accountId = rotated.rows.front()[1];
            return true;
        };
        if (rotate(spentHash)) {
            // Clearing by family leaves one grace row at most: using a successor withdraws the
            // grace of the token before it.
            c.run("DELETE FROM refresh_grace WHERE family_id = $1", {next.familyId});
            c.run("INSERT INTO refresh_grace (hash, family_id, child_hash, until) VALUES ($1, $2, $3, $4)",
                  {spentHash, next.familyId, next.refreshHash, now + graceSeconds});
            outcome = RefreshOutcome::Rotated;
            return;
        }
        // The answer to the last rotation may never have arrived: while its successor has not been
        // used, the spent token is answered once more, and the unseen successor is spent in its place.
        auto grace =
            c.run("DELETE FROM refresh_grace WHERE hash = $1 AND until > $2 RETURNING family_id, child_hash",
                  {spentHash, now});
        // The DELETE consumes the grace row as it reads it, so a spent token gets this second
        // answer once. No new grace row is added here. If the successor has itself expired,
        // rotate() fails and the token is judged as spent below.
        if (!grace.rows.empty() && rotate(grace.rows.front()[1])) {
            outcome = RefreshOutcome::Rotated;
            return;
        }
        auto spent = c.run("SELECT family_id FROM spent_refresh_tokens WHERE hash = $1", {spentHash});
        // Never issued, or old enough for its spent row to have been purged: the outcome stays
        // Unknown and no family is touched.
        if (spent.rows.empty()) return;
        // Reuse is reported through the outcome and not thrown from here, because an exception
        // would roll these deletes back.
        endFamily(c, spent.rows.front()[0]);
        outcome = RefreshOutcome::Reused;
    });
    return outcome;
}

void Storage::deleteSession(const std::string& familyId) {
    db_->transaction([&](SqlConnection& c) { endFamily(c, familyId); });
}

void Storage::purgeExpired(std::int64_t now) {
    // The `<=` tests mirror the `>` tests in rotateRefresh, so sessions and grace rows are removed
    // only once they would no longer be accepted.
    db_->transaction([&](SqlConnection& c) {
        c.run("DELETE FROM sessions WHERE refresh_expires_at <= $1", {now});
        c.run("DELETE FROM spent_refresh_tokens WHERE expires_at <= $1", {now});
        c.run("DELETE FROM refresh_grace WHERE until <= $1", {now});
        // Assumes no throttle window is longer than the retention; a longer one would lose its
        // counter while still open.
        c.run("DELETE FROM attempts WHERE window_start <= $1", {now - kAttemptRetention});
    });
}

// With a 60 second window opened at 1000 and a count of 5, an attempt at 1059 makes it 6, while
// one at 1060 finds 1000 <= 1000 and restarts at count 1, start 1060. Both CASE expressions see
// the row as it was before the update, so their order does not matter.
AttemptWindow Storage::countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) {
    // One statement, so concurrent attempts on several nodes never lose a count.
    auto result = db_->write(
        "INSERT INTO attempts (key, window_start, count) VALUES ($1, $2, 1) "
        "ON CONFLICT (key) DO UPDATE SET "
        "count = CASE WHEN attempts.window_start <= $2 - $3 THEN 1 ELSE attempts.count + 1 END, "
        "window_start = CASE WHEN attempts.window_start <= $2 - $3 THEN $2 "
        "ELSE attempts.window_start END "
        "RETURNING count, window_start",
        {key, now, windowSeconds});
    // Insert and update both return the row, so there is one to read.
    const auto& row = result.rows.front();
    return {number(row[0]), number(row[1])};
}

AttemptWindow Storage::attempts(const std::string& key, std::int64_t now, std::int64_t windowSeconds) {
    auto result = db_->read("SELECT count, window_start FROM attempts WHERE key = $1", {key});
    if (result.rows.empty()) return {0, now};
    AttemptWindow window{number(result.rows.front()[0]), number(result.rows.front()[1])};
    // Same closing test as countAttempt, so both agree on the second a window ends. A closed
    // window is reported as empty and starting now, without touching the stored row.
    if (window.windowStart <= now - windowSeconds) return {0, now};
    return window;
}

std::optional<StoredRecord> Storage::record(const std::string& accountId) {
    auto result = db_->read(
        "SELECT body, version, window_start, writes_in_window FROM records "
        "WHERE account_id = $1",
        {accountId});
    if (result.rows.empty()) return std::nullopt;
    const auto& r = result.rows.front();
    return StoredRecord{r[0], number(r[1]), number(r[2]), number(r[3])};
}

// The precondition picks the statement: insert only, insert or update, or update only. A kind not
// named below gets the plain UPDATE, which needs an existing record. Version test, rate limit and
// write share one statement, so of two writers holding version 7 one gets 8 and the other matches
// no row.
std::optional<std::int64_t> Storage::writeRecord(const std::string& accountId, const std::string& body,
                                                 const Precondition& precondition, std::int64_t now,
                                                 const RateRule& writes) {
    // $3 now, $4 window, $5 limit. A write opens a new window once the last one has closed;
    // within a window it is allowed while the count is below the limit.
    const std::string fresh = "records.window_start <= CAST($3 AS BIGINT) - CAST($4 AS BIGINT)";
    // With a 60 second window opened at 1000 and a limit of 10, an eleventh write at 1030 is
    // refused; at 1060 the window counts as closed and the write goes through as number 1.
    const std::string allowed = "(" + fresh + " OR records.writes_in_window < $5)";
    const std::string counted = "window_start = CASE WHEN " + fresh +
                                " THEN CAST($3 AS BIGINT) ELSE records.window_start END, "
                                "writes_in_window = CASE WHEN " +
                                fresh + " THEN 1 ELSE records.writes_in_window + 1 END";
    const std::string insert =
        "INSERT INTO records (account_id, body, version, window_start, writes_in_window) "
        "VALUES ($1, $2, 1, $3, 1) ";
    const std::string update = "UPDATE records SET body = $2, version = records.version + 1, " + counted +
                               " WHERE records.account_id = $1 AND " + allowed;
    using Kind = Precondition::Kind;
    // Records start at version 1, so expecting version 0 means expecting no record. The limit
    // needs no test here, because a new record opens its own window with this write counted.
    if (precondition.kind == Kind::Absent ||
        (precondition.kind == Kind::Version && precondition.version == 0))
        return returnedVersion(
            db_->write(insert + "ON CONFLICT DO NOTHING RETURNING version", {accountId, body, now}));

    // The order fixes $1 to $5 in the fragments above; the version, when needed, is appended as
    // $6.
    std::vector<SqlParam> params = {accountId, body, now, writes.windowSeconds, writes.limit};
    std::string sql = update;
    if (precondition.kind == Kind::None) {
        // If the WHERE on the conflict branch fails, nothing is written or returned, so a refusal
        // looks the same as in the plain update.
        sql = insert +
              "ON CONFLICT (account_id) DO UPDATE SET body = excluded.body, version = records.version + 1, " +
              counted + " WHERE " + allowed;
    } else if (precondition.kind == Kind::Version) {
        sql += " AND records.version = $6";
        params.emplace_back(precondition.version);
    }
    return returnedVersion(db_->write(sql + " RETURNING version", params));
}

}  // namespace tessera::cloud

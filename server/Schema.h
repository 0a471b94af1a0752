#pragma once

#include <array>

namespace tessera::cloud {

// One schema for both back ends. Times are Unix seconds; token columns hold SHA-256 hex digests.
inline constexpr std::array kSchema = {
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, display_name TEXT NOT NULL, photo_url TEXT NOT NULL, "
    "created_at BIGINT NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_folded_email ON accounts (lower(email))",
    "CREATE TABLE IF NOT EXISTS sessions (family_id TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
    "access_hash TEXT NOT NULL UNIQUE, refresh_hash TEXT NOT NULL UNIQUE, "
    "access_expires_at BIGINT NOT NULL, refresh_expires_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (refresh_expires_at)",
    "CREATE TABLE IF NOT EXISTS spent_refresh_tokens (hash TEXT PRIMARY KEY, "
    "family_id TEXT NOT NULL, expires_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS spent_by_family ON spent_refresh_tokens (family_id)",
    "CREATE INDEX IF NOT EXISTS spent_by_expiry ON spent_refresh_tokens (expires_at)",
    // The refresh token spent last in each family may be presented once more for a short while,
    // when the answer that carried its successor was lost on the way (child_hash: that successor).
    "CREATE TABLE IF NOT EXISTS refresh_grace (hash TEXT PRIMARY KEY, family_id TEXT NOT NULL, "
    "child_hash TEXT NOT NULL, until BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS grace_by_until ON refresh_grace (until)",
    "CREATE TABLE IF NOT EXISTS attempts (key TEXT PRIMARY KEY, window_start BIGINT NOT NULL, "
    "count BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS attempts_by_window ON attempts (window_start)",
    "CREATE TABLE IF NOT EXISTS records (account_id TEXT PRIMARY KEY, body TEXT NOT NULL, "
    "version BIGINT NOT NULL, window_start BIGINT NOT NULL, writes_in_window BIGINT NOT NULL)",
};

}  // namespace tessera::cloud

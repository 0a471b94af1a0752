/*
 * Picks the database class by the prefix of the setting and passes it the node's limits; a setting
 * with an unknown prefix is refused with StoreError instead of being taken for a file name.
 */
#include "server/DatabaseFactory.h"

#include "server/PgDatabase.h"
#include "server/SqliteDatabase.h"
#include "server/StoreError.h"

namespace tessera::cloud {

bool DatabaseFactory::isPostgres(const std::string& setting) {
    return setting.rfind("postgres://", 0) == 0 || setting.rfind("postgresql://", 0) == 0;
}

std::unique_ptr<SqlDatabase> DatabaseFactory::open(const ServiceConfig& config) {
    const std::string& setting = config.database;
    if (isPostgres(setting)) return std::make_unique<PgDatabase>(setting, config.databaseLimits);
    // The prefix is 7 characters long, so "sqlite:/srv/a.db" opens "/srv/a.db".
    if (setting.rfind("sqlite:", 0) == 0)
        return std::make_unique<SqliteDatabase>(setting.substr(7), config.databaseLimits);
    if (!setting.empty())
        throw StoreError("--database must start with postgres://, postgresql:// or sqlite:");
    // A directory that already exists leaves the error code clear.
    std::error_code error;
    std::filesystem::create_directories(config.dataDir, error);
    if (error) throw StoreError("cannot create " + config.dataDir.string() + ": " + error.message());
    return std::make_unique<SqliteDatabase>(config.dataDir / "tessera-cloud.sqlite3", config.databaseLimits);
}

}  // namespace tessera::cloud

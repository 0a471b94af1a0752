#pragma once

#include <memory>
#include <string>

#include "server/ServiceConfig.h"
#include "server/SqlDatabase.h"

namespace tessera::cloud {

class DatabaseFactory {
public:
    // postgres://... or postgresql://... opens PostgreSQL; sqlite:PATH a SQLite file; an empty
    // setting the SQLite file in the data directory (created when missing).
    static std::unique_ptr<SqlDatabase> open(const ServiceConfig& config);
    static bool isPostgres(const std::string& setting);
};

}  // namespace tessera::cloud

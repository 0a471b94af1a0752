#pragma once

#include <chrono>
#include <cstddef>

namespace tessera::cloud {

// How much of the database one node may hold, and how long it waits on it. A hung or
// partitioned database then costs a request a few seconds and a 503, never a hung worker.
struct DatabaseLimits {
    // Well under PostgreSQL's default of 100 connections, so several nodes fit on one server.
    std::size_t maxConnections = 20;
    // For a connection to open, for a free one from the pool, and for each statement.
    std::chrono::milliseconds timeout{3000};
};

}  // namespace tessera::cloud

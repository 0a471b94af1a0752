/*
 * Turns requests and events into single lines stamped with UTC time to the second; both public
 * methods end in write(), which does nothing without a sink.
 */
#include "server/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tessera::cloud {

void RequestLog::request(const std::string& method, const std::string& path, int status, double millis) {
    char timing[32];
    std::snprintf(timing, sizeof timing, "%.2f ms", millis);
    write(method + " " + path + " " + std::to_string(status) + " " + timing);
}

void RequestLog::event(const std::string& text) { write(text); }

void RequestLog::write(const std::string& text) {
    if (!sink_) return;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Held over print and flush together, so lines from different threads do not mix.
    std::lock_guard lock(mutex_);
    std::fprintf(sink_, "%s %s\n", stamp, text.c_str());
    std::fflush(sink_);
}

}  // namespace tessera::cloud

/*
 * Writes timestamped lines to a sink, or nothing when the sink is null. Requests and events pass
 * their client text through printable() before the shared write(), which does no escaping itself.
 */
#include "server/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tessera::cloud {

namespace {

constexpr std::size_t kMaxMethod = 16;
constexpr std::size_t kMaxPath = 256;
constexpr std::size_t kMaxLine = 1024;

}  // namespace

std::string RequestLog::printable(const std::string& text, std::size_t maxBytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so byte 0xE9 gives hex indexes 14 and 9, hence %E9; a negative char would index
    // outside the table.
    for (unsigned char c : text) {
        // Tested before appending, so an escape is never split: with a limit of 16, an escape
        // begun at 15 ends at 18, then "..." follows.
        if (out.size() >= maxBytes) {
            out += "...";
            break;
        }
        // Control bytes would forge or break lines; bytes past ASCII may not be valid UTF-8.
        if (c < 0x20 || c >= 0x7F) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void RequestLog::request(const std::string& method, const std::string& path, int status, double millis) {
    char timing[32];
    std::snprintf(timing, sizeof timing, "%.2f ms", millis);
    write((method.empty() ? "-" : printable(method, kMaxMethod)) + " " + printable(path, kMaxPath) + " " +
          std::to_string(status) + " " + timing);
}

void RequestLog::event(const std::string& text) { write(printable(text, kMaxLine)); }

void RequestLog::write(const std::string& text) {
    if (!sink_) return;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Keeps each line and its flush together across threads.
    std::lock_guard lock(mutex_);
    std::fprintf(sink_, "%s %s\n", stamp, text.c_str());
    std::fflush(sink_);
}

}  // namespace tessera::cloud

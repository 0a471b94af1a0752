#include "platform/services/SqliteFileQuarantine.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/services/UtcTimestamp.h"

namespace tessera {
namespace {

constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.native() + std::string(suffix));
}

bool Exists(const std::filesystem::path& file) {
    return std::filesystem::exists(std::filesystem::symlink_status(file));
}

bool Taken(const std::filesystem::path& name) {
    return Exists(name) ||
           std::any_of(kCompanionSuffixes.begin(), kCompanionSuffixes.end(),
                       [&](std::string_view suffix) { return Exists(WithSuffix(name, suffix)); });
}

// A name that neither a file nor a companion holds yet; two faults within one second get
// "-2", "-3", ...
std::filesystem::path FreeName(const std::filesystem::path& file, IClock::TimePoint now) {
    const std::string base = ".corrupt-" + UtcTimestamp::Compact(now);
    std::filesystem::path candidate = WithSuffix(file, base);
    for (int attempt = 2; Taken(candidate); ++attempt) {
        candidate = WithSuffix(file, base + "-" + std::to_string(attempt));
    }
    return candidate;
}

}  // namespace

std::optional<std::filesystem::path> SqliteFileQuarantine::MoveAside(const std::filesystem::path& file,
                                                                     IClock::TimePoint now) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    const std::filesystem::path target = FreeName(file, now);
    std::filesystem::rename(file, target);
    // A journal may hold the pages that repair the copy; beside the fresh file SQLite
    // would only throw it away.
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (Exists(companion)) {
            std::filesystem::rename(companion, WithSuffix(target, suffix));
        }
    }
    return target;
}

}  // namespace tessera

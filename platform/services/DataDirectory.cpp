/*
 * Chooses the folder for the user's files from an ordered list of sources and, on request, makes
 * it exist. Locate only works out a path and creates nothing. Ensure takes that path and walks it
 * from the top down, handing each level that is not yet a directory to MakeFolder. Nothing is
 * cached, so a changed environment variable shows in the next call.
 */
#include "platform/services/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace tessera {
namespace {

// An unset variable and one set to nothing both give an empty path, so callers need only test
// empty().
std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = Environment("HOME"); !home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` left null, so both are tested. pw_dir points
    // into `buffer`, and the return copies it into a path before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    throw std::runtime_error("no home folder: HOME is unset and the user database has none");
}

void MakeFolder(const std::filesystem::path& folder) {
    // EEXIST passes because another process may make the folder between the caller's check and
    // this call; the test below then rejects a plain file of that name.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        throw std::filesystem::filesystem_error("cannot create the data folder", folder,
                                                std::error_code(errno, std::generic_category()));
    }
    if (!std::filesystem::is_directory(folder)) {
        throw std::filesystem::filesystem_error("the data folder is not a folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
    }
}

}  // namespace

std::filesystem::path DataDirectory::Locate(const std::filesystem::path& override) {
    if (!override.empty()) {
        return override;
    }
    if (auto chosen = Environment("TESSERA_DATA_DIR"); !chosen.empty()) {
        return chosen;
    }
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / "tessera";
    }
    return HomeFolder() / ".local" / "share" / "tessera";
}

std::filesystem::path DataDirectory::Ensure(const std::filesystem::path& override) {
    const std::filesystem::path folder = Locate(override);
    // Each missing level is made by hand, so that every folder this creates gets 0700.
    std::filesystem::path partial;
    // With only /home/a/.local present, /home/a/.local/share/tessera makes "share", then
    // "tessera". A trailing slash yields an empty last part, which is skipped.
    for (const auto& part : folder.lexically_normal()) {
        partial /= part;
        if (!part.empty() && !std::filesystem::is_directory(partial)) {
            MakeFolder(partial);
        }
    }
    return folder;
}

}  // namespace tessera

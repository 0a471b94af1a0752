/*
 * Keeps one sign-in token in one file and reports trouble as text instead of throwing. Load trusts
 * nothing about the file: its kind, its permissions and its content must all pass before a token
 * is returned. Save writes a sibling file and renames it over the real one, ending with a newline
 * that Load strips again. An empty string from Save or Clear means success.
 */
#include "platform/services/FileCredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tessera {

namespace {

constexpr std::size_t kMaxTokenBytes = 512;

// The parameter is unsigned because isalnum is undefined for negative char values.
bool TokenCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path directory)
    : path_(std::move(directory) / kFileName) {}

ICredentialStore::Stored FileCredentialStore::Load() const {
    const std::string where = "credential file " + path_.string();
    struct stat status {};
    // lstat does not follow links, so a symbolic link is seen as itself and fails the plain-file
    // test below.
    if (::lstat(path_.c_str(), &status) != 0) {
        // A missing file is the ordinary "nothing remembered" case: no token and no error.
        if (errno == ENOENT) return {};
        return {std::nullopt, SystemError(where)};
    }
    if (!S_ISREG(status.st_mode)) return {std::nullopt, where + " is not a plain file"};
    // Any group or other bit refuses the file: 0640 leaves 0040 and is rejected, while 0600 leaves
    // 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        return {std::nullopt, where + " can be read by other users (mode " + mode + "); it is not used"};
    }
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) return {std::nullopt, where + " cannot be read"};
    std::string token = text.str();
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    // Measured after the line ends are stripped, so 512 token characters pass and 513 do not. An
    // empty file also ends here.
    if (token.empty() || token.size() > kMaxTokenBytes ||
        !std::all_of(token.begin(), token.end(), [](unsigned char c) { return TokenCharacter(c); }))
        return {std::nullopt, where + " does not hold a sign-in token; it is not used"};
    return {std::move(token), ""};
}

std::string FileCredentialStore::Save(std::string_view token) {
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the file in one step.
    const std::filesystem::path temporary = path_.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return SystemError("credential file " + temporary.string());
    const std::string text = std::string(token) + "\n";
    // The order matters: the mode given to open applies only to a new file, so a leftover one is
    // narrowed before the token goes in, and fsync comes before the rename so the final name never
    // refers to unsaved data. A short write counts as failure.
    const bool written = ::fchmod(fd, 0600) == 0 &&
                         ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fsync(fd) == 0;
    // Built before close and unlink, which may overwrite errno.
    const std::string error = written ? "" : SystemError("credential file " + temporary.string());
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return error.empty() ? SystemError("credential file " + path_.string()) : error;
    }
    return "";
}

std::string FileCredentialStore::Clear() {
    std::error_code failed;
    // Removing a file that is not there sets no error, so clearing twice succeeds.
    std::filesystem::remove(path_, failed);
    return failed ? "credential file " + path_.string() + ": " + failed.message() : "";
}

}  // namespace tessera

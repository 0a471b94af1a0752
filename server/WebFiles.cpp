/*
 * Serves static files from one folder. A request target is decoded and split into a relative path,
 * resolved on disk, checked to lie below the root, and then answered with the file, a 304 or a
 * small JSON error. The root is resolved once at construction, and get() changes no members,
 * reading the disk afresh on each call.
 */
#include "server/WebFiles.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "server/UrlText.h"

namespace tessera::cloud {

namespace {

constexpr const char* kIndex = "index.html";

// Both strings go into the JSON unescaped, so pass plain text without quotes, backslashes or
// control characters.
WebFile refusal(int status, const std::string& code, const std::string& message) {
    return {status, "application/json",
            R"({"error":{"code":")" + code + R"(","message":")" + message + R"("}})", "", false};
}

// The path below the folder that `target` names, or nullopt when it tries to leave the folder
// or hides a separator in an escape.
std::optional<std::filesystem::path> relativePath(const std::string& target) {
    if (target.empty() || target.front() != '/') return std::nullopt;
    // Decoded before splitting, so "%2e%2e" is recognised as ".." below.
    auto decoded = UrlText::decodePath(target);
    // decodePath refuses only an escaped backslash, so a literal one is caught here. A NUL would
    // cut the name short when it reaches the system.
    if (!decoded || decoded->find('\\') != std::string::npos || decoded->find('\0') != std::string::npos)
        return std::nullopt;
    std::filesystem::path relative;
    std::size_t start = 1;
    // Empty segments are dropped: "/a//b/" yields "a" and "b", and its final slash then adds the
    // index, giving a/b/index.html. The `<=` lets the last round start at the very end, where the
    // segment is empty.
    while (start <= decoded->size()) {
        std::size_t slash = decoded->find('/', start);
        if (slash == std::string::npos) slash = decoded->size();
        std::string segment = decoded->substr(start, slash - start);
        if (segment == "." || segment == "..") return std::nullopt;
        if (!segment.empty()) relative /= segment;
        start = slash + 1;
    }
    if (decoded->back() == '/' || relative.empty()) relative /= kIndex;
    return relative;
}

// Compares whole components, so /srv/web-old is not inside /srv/web as a plain text prefix would
// suggest. Both paths must be canonical, and the root itself does not count as inside.
bool inside(const std::filesystem::path& root, const std::filesystem::path& file) {
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end(); ++r, ++f)
        if (f == file.end() || *r != *f) return false;
    return f != file.end();
}

// Built from size and modification time without reading the content: 4096 bytes gives a tag
// starting with 1000 in hex. Touching a file changes its tag even when the bytes stay the same.
std::string etagOf(const std::filesystem::path& file, std::uintmax_t size) {
    auto stamp = std::filesystem::last_write_time(file).time_since_epoch().count();
    std::ostringstream tag;
    tag << '"' << std::hex << size << '-' << stamp << '"';
    return tag.str();
}

}  // namespace

WebFiles::WebFiles(const std::filesystem::path& folder) {
    std::error_code error;
    // Symbolic links in the root are resolved here, because inside() compares it with file paths
    // resolved the same way.
    root_ = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(root_))
        throw std::invalid_argument("--web: " + folder.string() + " is not a folder");
}

WebFile WebFiles::get(const std::string& target, const std::string& ifNoneMatch) const {
    auto relative = relativePath(target);
    if (!relative) return refusal(400, "invalid_path", "the path is not one this service serves");
    std::error_code error;
    // Resolves links and fails for a missing file, so a link that leads out of the folder shows
    // its real location to inside().
    auto file = std::filesystem::canonical(root_ / *relative, error);
    if (error || !inside(root_, file) || !std::filesystem::is_regular_file(file, error))
        return refusal(404, "not_found", "no such resource");
    auto size = std::filesystem::file_size(file, error);
    if (error) return refusal(404, "not_found", "no such resource");
    WebFile answer{200, contentType(file), "", etagOf(file, size), false};
    // Matches one exact tag. A list of tags or a weak "W/" form does not match and simply gets the
    // full file.
    if (!ifNoneMatch.empty() && ifNoneMatch == answer.etag) {
        answer.status = 304;
        answer.notModified = true;
        return answer;
    }
    std::ifstream in(file, std::ios::binary);
    answer.body.resize(size);
    // The size was taken earlier; if the file has shrunk since, the read falls short and the
    // answer is a 404 instead of a body padded with zeros.
    if (!in.read(answer.body.data(), static_cast<std::streamsize>(size)))
        return refusal(404, "not_found", "no such resource");
    return answer;
}

const std::vector<std::pair<std::string, std::string>>& WebFiles::securityHeaders() {
    // What a WebAssembly page with a manifest and a service worker needs, and nothing else: its
    // own scripts (no inline ones), compiling its own WebAssembly, fetches to this origin.
    static const std::vector<std::pair<std::string, std::string>> headers = {
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; "
         "img-src 'self' data: blob:; style-src 'self'; font-src 'self'; media-src 'self' blob:; "
         "manifest-src 'self'; worker-src 'self'; object-src 'none'; frame-ancestors 'none'; "
         "base-uri 'none'; form-action 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        // Every file is revalidated (a 304 when unchanged): the build's names carry no content
        // hash, and the page and its service worker must pick up a new build at the next start.
        {"Cache-Control", "no-cache"},
    };
    return headers;
}

std::string WebFiles::contentType(const std::filesystem::path& file) {
    static const std::vector<std::pair<std::string, std::string>> types = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".webmanifest", "application/manifest+json"},
        {".json", "application/json"},
        {".css", "text/css; charset=utf-8"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".ttf", "font/ttf"},
        {".woff2", "font/woff2"},
        {".txt", "text/plain; charset=utf-8"},
        {".data", "application/octet-stream"},
    };
    // The comparison is case-sensitive, so ".PNG" falls through to application/octet-stream. A
    // name such as ".json" has no extension by the library's rules and is served as plain text.
    std::string extension = file.extension().string();
    for (const auto& [suffix, type] : types)
        if (extension == suffix) return type;
    // Level files have no extension; they are plain text.
    return extension.empty() ? "text/plain; charset=utf-8" : "application/octet-stream";
}

}  // namespace tessera::cloud

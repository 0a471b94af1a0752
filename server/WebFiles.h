#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tessera::cloud {

// One answer from the web page's folder: a file, or why there is none.
struct WebFile {
    int status = 200;
    std::string contentType;
    std::string body;
    std::string etag;          // quoted; empty on refusals
    bool notModified = false;  // the client's copy (If-None-Match) is current: 304, no body
};

// Serves the built browser game (index.html, its .js and .wasm, the manifest, the service
// worker, the level files) from one folder, so the page and the API share an origin. A request
// target is taken as sent: an encoded slash or backslash, a "." or ".." segment, or a path that
// resolves (through symlinks too) outside the folder is refused.
class WebFiles {
public:
    explicit WebFiles(const std::filesystem::path& folder);  // throws std::invalid_argument

    // `target` is the request's path, still percent-encoded, without the query.
    WebFile get(const std::string& target, const std::string& ifNoneMatch) const;

    // Sent with every answer from the folder.
    static const std::vector<std::pair<std::string, std::string>>& securityHeaders();
    static std::string contentType(const std::filesystem::path& file);

private:
    std::filesystem::path root_;
};

}  // namespace tessera::cloud

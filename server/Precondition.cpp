/*
 * Turns If-Match and If-None-Match headers into a condition and tests it against a resource's
 * current version, where 0 stands for a resource that does not exist.
 */
#include "server/Precondition.h"

#include <cctype>

#include "server/ApiError.h"

namespace tessera::cloud {

namespace {

std::int64_t versionIn(const std::string& header) {
    std::string text = header;
    // Accepts W/"12", "12" and a bare 12 alike, all giving 12.
    if (text.rfind("W/", 0) == 0) text = text.substr(2);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    // Eighteen digits always fit in 64 bits, so stoll below cannot overflow.
    bool digits = !text.empty() && text.size() <= 18;
    for (char c : text) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits)
        throw ApiError(400, "invalid_precondition",
                       "If-Match must be * or a version the server sent as ETag");
    return std::stoll(text);
}

}  // namespace

// An empty string means the header was not sent. If-Match takes * or one version; If-None-Match
// takes only *.
Precondition Precondition::fromHeaders(const std::string& ifMatch, const std::string& ifNoneMatch) {
    if (!ifMatch.empty() && !ifNoneMatch.empty())
        throw ApiError(400, "invalid_precondition", "send If-Match or If-None-Match, not both");
    if (ifMatch == "*") return {Kind::Exists, 0};
    if (!ifMatch.empty()) return {Kind::Version, versionIn(ifMatch)};
    if (ifNoneMatch == "*") return {Kind::Absent, 0};
    if (!ifNoneMatch.empty())
        throw ApiError(400, "invalid_precondition", "If-None-Match is supported only as *");
    return {};
}

// The quotes are part of the ETag syntax; `versionIn` strips them when the client sends the value
// back.
std::string Precondition::etag(std::int64_t version) { return "\"" + std::to_string(version) + "\""; }

bool Precondition::holdsFor(std::int64_t currentVersion) const {
    switch (kind) {
        case Kind::None:
            return true;
        case Kind::Version:
            return currentVersion == version;
        case Kind::Exists:
            return currentVersion > 0;
        case Kind::Absent:
            return currentVersion == 0;
    }
    return false;
}

}  // namespace tessera::cloud

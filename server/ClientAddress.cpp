/*
 * Picks the client address by walking X-Forwarded-For from right to left, past proxies whose text
 * exactly matches a configured one.
 */
#include "server/ClientAddress.h"

#include <algorithm>

namespace tessera::cloud {

namespace {

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

ClientAddress::ClientAddress(std::vector<std::string> trustedProxies) : trusted_(std::move(trustedProxies)) {}

bool ClientAddress::trusted(const std::string& address) const {
    return std::find(trusted_.begin(), trusted_.end(), address) != trusted_.end();
}

std::string ClientAddress::resolve(const std::string& peer, const std::string& forwardedFor) const {
    if (!trusted(peer)) return peer;
    std::string client = peer;
    std::size_t end = forwardedFor.size();
    // With P1 as peer, P1 and P2 trusted and the header "a, b, P2", P2 is skipped and b returned;
    // a is never read. Blank entries are skipped. The end > 0 test keeps end - 1 from wrapping
    // when the header starts with a comma.
    while (end > 0) {
        std::size_t comma = forwardedFor.rfind(',', end - 1);
        std::size_t start = comma == std::string::npos ? 0 : comma + 1;
        std::string entry = trimmed(forwardedFor.substr(start, end - start));
        if (!entry.empty()) {
            client = entry;
            if (!trusted(entry)) return entry;
        }
        if (comma == std::string::npos) break;
        end = comma;
    }
    return client;  // every hop was a trusted proxy: the left-most one is the best we know
}

}  // namespace tessera::cloud

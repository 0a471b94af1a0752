/*
 * Splits a URL into an origin and a base path, or explains in one sentence why it is refused.
 * Parse works on views into the URL and cuts off the scheme, then the path, then separates host
 * and port. The first check that fails fills the refusal and ends the parse; a successful parse
 * leaves the refusal untouched. The loopback rule comes last because it needs both the scheme and
 * the host.
 */
#include "platform/services/ServiceAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tessera {

namespace {

bool IsLoopback(const std::string& host) {
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

bool ValidPort(std::string_view port) {
    // At most five digits keep std::stoi from overflowing; 99999 still gets through to the range
    // check below.
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

}  // namespace

std::optional<ServiceAddress> ServiceAddress::Parse(std::string_view url, std::string& refusal) {
    const std::string quoted = "cloud service address \"" + std::string(url) + "\" refused: ";
    std::string_view rest = url;
    bool secure = false;
    if (rest.rfind("https://", 0) == 0) {
        secure = true;
        rest.remove_prefix(8);
    } else if (rest.rfind("http://", 0) == 0) {
        rest.remove_prefix(7);
    } else {
        refusal = quoted + "it must begin with https:// (or http:// to this machine)";
        return std::nullopt;
    }
    if (rest.find_first_of("?#@ ") != std::string_view::npos) {
        refusal = quoted + "it must not carry a user name, a query, a fragment or spaces";
        return std::nullopt;
    }
    const auto pathStart = rest.find('/');
    const std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view{} : rest.substr(pathStart);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);

    std::string host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            refusal = quoted + "its IPv6 host has no closing ]";
            return std::nullopt;
        }
        host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                refusal = quoted + "unexpected text after the IPv6 host";
                return std::nullopt;
            }
            port = authority.substr(close + 2);
        }
    } else {
        const auto colon = authority.find(':');
        host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        refusal = quoted + "it names no host";
        return std::nullopt;
    }
    // A bare trailing colon, as in "host:", leaves the port empty and is refused too. The host
    // check above guarantees that back() has a character to read.
    if ((!port.empty() || authority.back() == ':') && !ValidPort(port)) {
        refusal = quoted + "its port must be a number from 1 to 65535";
        return std::nullopt;
    }
    if (!secure && !IsLoopback(host)) {
        refusal = quoted +
                  "plain http is allowed only to a loopback address (127.0.0.0/8, ::1, localhost); use https";
        return std::nullopt;
    }
    ServiceAddress address;
    address.origin_ = std::string(url.substr(0, url.size() - rest.size())) + std::string(authority);
    address.basePath_ = std::string(path);
    return address;
}

}  // namespace tessera

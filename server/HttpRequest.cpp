/*
 * Splits a request target into path and query pairs and looks parameters up in order, so the first
 * of several equal names wins.
 */
#include "server/HttpRequest.h"

#include "server/UrlText.h"

namespace tessera::cloud {

std::optional<std::string> HttpRequest::param(const std::string& name) const {
    for (const auto& [key, value] : query)
        if (key == name) return value;
    return std::nullopt;
}

// Splitting comes before decoding, so an encoded '&' or '=' stays part of its value. "/a?x=1&&y"
// gives path "/a" and the pairs x="1" and y="": the empty piece is skipped, and a name without '='
// gets an empty value.
void HttpRequest::splitTarget() {
    std::size_t mark = target.find('?');
    path = UrlText::decode(target.substr(0, mark), false);
    query.clear();
    if (mark == std::string::npos) return;
    std::string rest = target.substr(mark + 1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t amp = rest.find('&', start);
        if (amp == std::string::npos) amp = rest.size();
        std::string pair = rest.substr(start, amp - start);
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            std::string key = pair.substr(0, equals);
            std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
            query.emplace_back(UrlText::decode(key, true), UrlText::decode(value, true));
        }
        start = amp + 1;
    }
}

}  // namespace tessera::cloud

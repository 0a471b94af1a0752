/*
 * Trims and checks an address, then joins the untouched local part to a lower-cased domain; folded
 * lowers the whole text and is used here for the domain alone.
 */
#include "server/EmailAddress.h"

#include <algorithm>
#include <cctype>

namespace tessera::cloud {

namespace {

bool isSpace(unsigned char c) { return std::isspace(c) != 0; }

// Bytes above 0x7F pass, so UTF-8 letters are accepted while blanks and control characters inside
// the address are not.
bool plausibleChar(unsigned char c) { return c > 0x20 && c != 0x7F && c != '<' && c != '>'; }

}  // namespace

std::optional<std::string> EmailAddress::normalise(const std::string& text) {
    auto first = std::find_if_not(text.begin(), text.end(), [](char c) { return isSpace(c); });
    auto last = std::find_if_not(text.rbegin(), text.rend(), [](char c) { return isSpace(c); }).base();
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // first lies past last.
    if (first >= last) return std::nullopt;
    std::string address(first, last);

    auto at = address.rfind('@');
    // The index of the @ is also the length of the local part, hence the limit of 64.
    if (at == std::string::npos || at == 0 || at > 64 || address.size() > 254) return std::nullopt;
    std::string domain = address.substr(at + 1);
    if (domain.empty() || domain.find('@') != std::string::npos || domain.find('.') == std::string::npos ||
        domain.front() == '.' || domain.back() == '.')
        return std::nullopt;
    if (address.substr(0, at).find('@') != std::string::npos) return std::nullopt;
    if (!std::all_of(address.begin(), address.end(),
                     [](char c) { return plausibleChar(static_cast<unsigned char>(c)); }))
        return std::nullopt;

    return address.substr(0, at + 1) + folded(domain);
}

std::string EmailAddress::folded(const std::string& address) {
    std::string out = address;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return out;
}

}  // namespace tessera::cloud

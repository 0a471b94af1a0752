/*
 * Turns an account into indented "label: value" lines. AddEntries runs once for the account and
 * once, one level deeper, for each linked provider, so both print the same fields in the same
 * order; the flags and the provider heading go between them.
 */
#include "account/AccountDetails.h"

#include <utility>

namespace tessera {

namespace {

// The labelled entries an account and a provider entry share; empty ones are left out.
void AddEntries(std::vector<std::string>& lines, int indentLevel, const std::string& displayName,
                const std::string& email, const std::string& photoUrl, const std::string& providerId,
                const std::string& accountId) {
    // Two spaces per level: level 1 gives two, and the provider entries under it, at level 2, get
    // four. The level must not be negative, as the product is cast to an unsigned size.
    const std::string indent(static_cast<std::size_t>(2 * indentLevel), ' ');
    const std::pair<const char*, const std::string*> entries[] = {{"Display Name", &displayName},
                                                                  {"Email", &email},
                                                                  {"Photo URL", &photoUrl},
                                                                  {"Provider ID", &providerId},
                                                                  {"User ID", &accountId}};
    for (const auto& [label, value] : entries) {
        if (!value->empty()) lines.push_back(indent + label + ": " + *value);
    }
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::vector<std::string> AccountDetails::Lines(const IAuthService::Account& account, int indentLevel) {
    std::vector<std::string> lines;
    AddEntries(lines, indentLevel, account.displayName, account.email, account.photoUrl, account.providerId,
               account.accountId);
    lines.push_back(std::string("  Anonymous: ") + TrueOrFalse(account.anonymous));
    lines.push_back(std::string("  Email Verified: ") + TrueOrFalse(account.emailVerified));
    // Returning here keeps an account without providers from ending in a bare heading.
    if (account.providers.empty()) return lines;
    lines.push_back("  Provider Data:");
    for (const IAuthService::ProviderEntry& entry : account.providers) {
        AddEntries(lines, indentLevel + 1, entry.displayName, entry.email, entry.photoUrl, entry.providerId,
                   entry.accountId);
    }
    return lines;
}

}  // namespace tessera

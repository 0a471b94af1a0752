/*
 * Carries out sign-up, sign-in and profile changes on top of storage, password hashing, throttling
 * and token issue. Input is checked first, then the client address is throttled, and only then is
 * a password hashed, so that refused requests stay cheap. Both sign-up and sign-in end by issuing
 * tokens for the account id. Later calls come in with that id, taken from a token by the routes.
 * Refusals are thrown as ApiError.
 */
#include "server/AccountService.h"

#include "server/ApiError.h"
#include "server/EmailAddress.h"
#include "server/Secrets.h"

namespace tessera::cloud {

namespace {

// These limits count bytes, not characters: four two-byte UTF-8 letters already make 8. The error
// messages below repeat the numbers as text, so change both together.
constexpr std::size_t kMinPassword = 8;
constexpr std::size_t kMaxPassword = 1024;
constexpr std::size_t kMaxDisplayName = 256;
constexpr std::size_t kMaxPhotoUrl = 2048;
constexpr const char* kPasswordProvider = "password";

std::string normalisedEmail(const std::string& text) {
    auto email = EmailAddress::normalise(text);
    if (!email) throw ApiError(400, "invalid_email", "the e-mail address is not valid");
    return *email;
}

ApiError badPasswordLength() {
    return ApiError(400, "invalid_password", "the password must be 8 to 1024 bytes long");
}

void checkPassword(const std::string& password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword) throw badPasswordLength();
}

void checkDisplayName(const std::string& name) {
    if (name.size() > kMaxDisplayName)
        throw ApiError(400, "invalid_display_name", "the display name is longer than 256 bytes");
}

void checkPhotoUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!url.empty() && (!web || url.size() > kMaxPhotoUrl))
        throw ApiError(400, "invalid_photo_url",
                       "the photo address must be an http(s) address of at most 2048 bytes");
}

ApiError tooManyAttempts(std::int64_t retryAfter) {
    return ApiError(429, "too_many_attempts", "too many attempts; try again later", retryAfter);
}

}  // namespace

AccountService::AccountService(Storage& storage, PasswordHasher& hasher, TokenService& tokens,
                               Throttle& throttle, const Clock& clock, const ServiceConfig& config,
                               RequestLog& log)
    : storage_(storage),
      hasher_(hasher),
      tokens_(tokens),
      throttle_(throttle),
      clock_(clock),
      config_(config),
      log_(log) {}

// Sign-up and sign-in draw on the same count per address. A non-zero result is the wait handed to
// the client as retryAfter. The "address:" prefix keeps these keys apart from the "failures:" keys
// in the same Throttle.
void AccountService::throttleAddress(const std::string& clientAddress) {
    if (auto wait = throttle_.count("address:" + clientAddress, config_.addressAttempts))
        throw tooManyAttempts(wait);
}

TokenPair AccountService::create(const std::string& emailText, const std::string& password,
                                 const std::string& displayName, const std::string& clientAddress) {
    std::string email = normalisedEmail(emailText);
    checkPassword(password);
    checkDisplayName(displayName);
    // Comes after the checks, so a mistyped form uses up no attempt, and before the hash, which is
    // the costly step.
    throttleAddress(clientAddress);
    StoredAccount account{Secrets::accountId(), email, hasher_.hash(password), displayName, "", clock_.now()};
    // The insert itself decides whether the address is taken. A lookup beforehand could be out of
    // date by the time two simultaneous sign-ups write.
    if (!storage_.insertAccount(account))
        throw ApiError(409, "email_exists", "an account with this e-mail address exists");
    log_.event("account created " + account.id + " from " + clientAddress);
    return tokens_.issue(account.id);
}

TokenPair AccountService::signIn(const std::string& emailText, const std::string& password,
                                 const std::string& clientAddress) {
    std::string email = normalisedEmail(emailText);
    if (password.size() > kMaxPassword) throw badPasswordLength();  // never ours; not worth a hash
    throttleAddress(clientAddress);
    // Keyed by the folded address, so spellings that fold alike share one failure count.
    std::string failures = "failures:" + EmailAddress::folded(email);
    // Only looks at the count; a failure is added further down once the password has proved wrong.
    // While the limit holds, even the right password gets 429, and no hash is spent.
    if (auto wait = throttle_.check(failures, config_.accountFailures)) {
        log_.event("sign-in throttled from " + clientAddress);
        throw tooManyAttempts(wait);
    }
    auto account = storage_.accountByEmail(email);
    bool matches = false;
    // An unknown address still goes through a verification, so both branches do similar work;
    // without the else branch, unknown addresses would answer noticeably sooner.
    if (account)
        matches = hasher_.verify(account->passwordHash, password);
    else
        hasher_.verifyAgainstDummy(password);
    // Unknown address and wrong password share this one path, so the count, log line and reply do
    // not tell them apart.
    if (!matches) {
        throttle_.count(failures, config_.accountFailures);
        log_.event("sign-in failed from " + clientAddress);
        throw ApiError(401, "invalid_credentials", "wrong e-mail or password");
    }
    log_.event("sign-in succeeded " + account->id + " from " + clientAddress);
    // A stored hash can be redone only here, while the plain password is at hand.
    if (hasher_.weakerThanConfigured(account->passwordHash)) strengthenHash(*account, password);
    return tokens_.issue(account->id);
}

// Hashing and storing both sit inside the try, so a failure in either cannot turn a correct
// sign-in into an error. When replacePasswordHash returns false, nothing is logged.
void AccountService::strengthenHash(const StoredAccount& account, const std::string& password) {
    try {
        if (storage_.replacePasswordHash(account.id, account.passwordHash, hasher_.hash(password)))
            log_.event("password hash of " + account.id + " redone at the configured cost");
    } catch (const std::exception& failure) {
        // The sign-in stands; the next one tries again.
        log_.event("password hash of " + account.id + " not redone: " + failure.what());
    }
}

StoredAccount AccountService::profile(const std::string& accountId) {
    auto account = storage_.accountById(accountId);
    // 401 rather than 404, because the id comes from a token that has outlived its account.
    if (!account) throw ApiError(401, "invalid_token", "the account of this token no longer exists");
    return *account;
}

StoredAccount AccountService::updateProfile(const std::string& accountId, const ProfileChange& change) {
    StoredAccount account = profile(accountId);
    if (change.displayName) {
        checkDisplayName(*change.displayName);
        account.displayName = *change.displayName;
    }
    if (change.photoUrl) {
        checkPhotoUrl(*change.photoUrl);
        account.photoUrl = *change.photoUrl;
    }
    // Reached only when both fields have passed, so a bad photo address leaves the name unchanged
    // too. Both columns are written; a field not in the change gets back the value just loaded.
    storage_.updateProfile(account.id, account.displayName, account.photoUrl);
    return account;
}

std::vector<std::string> AccountService::providersFor(const std::string& emailText,
                                                      const std::string& callerEmail) {
    std::string email = normalisedEmail(emailText);
    // Compares folded forms, so a caller may spell their own address differently. Storage is not
    // consulted, so the answer cannot depend on whether the address exists.
    if (callerEmail.empty() || EmailAddress::folded(email) != EmailAddress::folded(callerEmail)) return {};
    return {kPasswordProvider};
}

}  // namespace tessera::cloud

/*
 * Turns JSON reply bodies into typed values. Each public reader hands a lambda to Reading, which
 * runs it and turns a BadReply thrown by Parsed, Text or Flag into an error string, so a wrong
 * reply reaches the caller as a return value and not as an exception. The result is built inside
 * the lambda, so a throw midway discards whatever was read up to then.
 */
#include "platform/services/CloudAccountJson.h"

#include <nlohmann/json.hpp>

namespace tessera {

namespace {

using Json = nlohmann::json;

// The first thing wrong with a reply; thrown and caught in this file only.
struct BadReply {
    std::string what;
};

Json Parsed(std::string_view body) {
    Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so one test covers broken JSON, an empty body and a bare array or number.
    if (!json.is_object()) throw BadReply{"the body is not a JSON object"};
    return json;
}

// A null member counts as absent: both throw when required and give "" otherwise. A member of
// another type, such as 5, is refused even when optional.
std::string Text(const Json& object, const char* name, bool required = true) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        if (required) throw BadReply{std::string("\"") + name + "\" is missing"};
        return "";
    }
    if (!found->is_string()) throw BadReply{std::string("\"") + name + "\" is not a text"};
    return found->get<std::string>();
}

bool Flag(const Json& object, const char* name) {
    const auto found = object.find(name);
    // Absent reads as false, but unlike in Text a null is refused, because null is not a boolean.
    if (found == object.end()) return false;
    if (!found->is_boolean()) throw BadReply{std::string("\"") + name + "\" is not true or false"};
    return found->get<bool>();
}

// Value appears only in the return type, so callers must name it. Exceptions other than BadReply
// pass through.
template <class Value, class Reader>
CloudAccountJson::Read<Value> Reading(std::string_view reply, Reader read) {
    try {
        return {read(), ""};
    } catch (const BadReply& bad) {
        // For the reply "sign-in answer" without an idToken this gives: sign-in answer from the
        // cloud service cannot be read: "idToken" is missing.
        return {std::nullopt, std::string(reply) + " from the cloud service cannot be read: " + bad.what};
    }
}

}  // namespace

CloudAccountJson::Read<CloudAccountJson::SignedIn> CloudAccountJson::ReadSignedIn(std::string_view body,
                                                                                  std::string_view reply) {
    return Reading<SignedIn>(reply, [body] {
        const Json json = Parsed(body);
        return SignedIn{Text(json, "accountId"), Text(json, "idToken"), Text(json, "refreshToken")};
    });
}

CloudAccountJson::Read<IAuthService::Account> CloudAccountJson::ReadProfile(std::string_view body,
                                                                            std::string_view reply,
                                                                            const std::string& providerId) {
    return Reading<IAuthService::Account>(reply, [body, &providerId] {
        const Json json = Parsed(body);
        IAuthService::Account account;
        account.accountId = Text(json, "accountId");
        account.email = Text(json, "email");
        account.displayName = Text(json, "displayName", false);
        account.photoUrl = Text(json, "photoUrl", false);
        // Taken from the caller, not from the reply.
        account.providerId = providerId;
        account.anonymous = Flag(json, "anonymous");
        account.emailVerified = Flag(json, "emailVerified");
        // An absent list leaves the account without providers, while a null one is refused. One
        // bad entry, such as one lacking providerId, fails the whole profile.
        const auto providers = json.find("providers");
        if (providers != json.end()) {
            if (!providers->is_array()) throw BadReply{"\"providers\" is not a list"};
            for (const Json& entry : *providers) {
                if (!entry.is_object()) throw BadReply{"an entry of \"providers\" is not an object"};
                account.providers.push_back({Text(entry, "displayName", false), Text(entry, "email", false),
                                             Text(entry, "photoUrl", false), Text(entry, "providerId"),
                                             Text(entry, "uid", false)});
            }
        }
        return account;
    });
}

CloudAccountJson::Read<std::string> CloudAccountJson::ReadIdToken(std::string_view body,
                                                                  std::string_view reply) {
    return Reading<std::string>(reply, [body] { return Text(Parsed(body), "idToken"); });
}

CloudAccountJson::Read<std::vector<std::string>> CloudAccountJson::ReadProviders(std::string_view body,
                                                                                 std::string_view reply) {
    return Reading<std::vector<std::string>>(reply, [body] {
        const Json json = Parsed(body);
        const auto found = json.find("providers");
        // Here the list must be present and holds plain strings, not the objects of a profile. An
        // empty list is a valid answer with no names.
        if (found == json.end() || !found->is_array()) throw BadReply{"\"providers\" is not a list"};
        std::vector<std::string> names;
        for (const Json& name : *found) {
            if (!name.is_string()) throw BadReply{"an entry of \"providers\" is not a text"};
            names.push_back(name.get<std::string>());
        }
        return names;
    });
}

}  // namespace tessera

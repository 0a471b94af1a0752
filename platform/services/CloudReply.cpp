/*
 * Sorts an HTTP answer into completed, refused or unanswered. Outcome and ErrorCode both read the
 * body through ErrorMember and TextIn, which give null and "" for what they cannot use, so a
 * malformed body yields an empty code instead of an exception.
 */
#include "platform/services/CloudReply.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tessera {

namespace {

// The {"error":{"code","message"}} member of a refusal, or null.
nlohmann::json ErrorMember(const CloudHttpClient::Answer& answer) {
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object()) return nullptr;
    const auto error = body.find("error");
    if (error == body.end() || !error->is_object()) return nullptr;
    return *error;
}

std::string TextIn(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

ServiceOutcome CloudReply::Outcome(const CloudHttpClient::Answer& answer, std::string_view request) {
    const std::string name(request);
    // Tested first because an unanswered request has no body to read, only transportError.
    if (!answer.answered())
        return ServiceOutcome::Failed(
            "", name + ": no answer from the cloud service (" + answer.transportError + ")");
    if (answer.succeeded()) return ServiceOutcome::Completed();
    const nlohmann::json error = ErrorMember(answer);
    const std::string code = error.is_object() ? TextIn(error, "code") : "";
    // A 502 with an HTML body, for the request "sign-in", gives "sign-in: the cloud service
    // answered 502 without a readable error".
    if (code.empty())
        return ServiceOutcome::Failed("", name + ": the cloud service answered " +
                                              std::to_string(answer.status) + " without a readable error");
    return ServiceOutcome::Failed(code, TextIn(error, "message"));
}

std::string CloudReply::ErrorCode(const CloudHttpClient::Answer& answer) {
    const nlohmann::json error = ErrorMember(answer);
    return error.is_object() ? TextIn(error, "code") : "";
}

}  // namespace tessera

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "server/ApiError.h"
#include "server/ClientAddress.h"
#include "server/EmailAddress.h"
#include "server/HttpRequest.h"
#include "server/JsonBody.h"
#include "server/Precondition.h"
#include "server/RequestLog.h"
#include "server/UrlText.h"

// Any bytes as what a request brings the service: a JSON body read field by field, the
// e-mail address in it, the If-Match and If-None-Match headers and X-Forwarded-For (the
// parts split at newlines), the first part also as a request target and a log value. A body
// is read or refused with an ApiError, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = tessera::fuzz::TextOf(data, size);
    std::string_view parts[4];
    std::string_view rest = text;
    for (std::string_view& part : parts) {
        const std::size_t newline = rest.find('\n');
        part = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    }
    try {
        const auto body = tessera::cloud::JsonBody::parseObject(std::string(text), 32);
        const std::string email = tessera::cloud::JsonBody::requiredString(body, "email");
        (void)tessera::cloud::EmailAddress::normalise(email);
        (void)tessera::cloud::JsonBody::optionalString(body, "displayName");
    } catch (const tessera::cloud::ApiError&) {
    }
    try {
        (void)tessera::cloud::Precondition::fromHeaders(std::string(parts[0]), std::string(parts[1]));
    } catch (const tessera::cloud::ApiError&) {
    }
    (void)tessera::cloud::EmailAddress::normalise(std::string(parts[2]));
    static const tessera::cloud::ClientAddress addresses({"127.0.0.1", "10.0.0.2"});
    (void)addresses.resolve("127.0.0.1", std::string(parts[3]));
    tessera::cloud::HttpRequest request;
    request.target = std::string(parts[0]);
    request.splitTarget();
    (void)request.param("email");
    (void)tessera::cloud::UrlText::decodePath(request.rawPath());
    (void)tessera::cloud::RequestLog::printable(request.path, 256);
    return 0;
}

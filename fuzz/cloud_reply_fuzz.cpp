#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/services/CloudAccountJson.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/CloudReply.h"

// Any bytes as the body of the cloud service's answer (the first byte picks the status):
// every reader of replies answers a value or an error, never a crash or half a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr int kStatuses[] = {200, 201, 204, 400, 401, 403, 404, 409, 412, 429, 500, 503, 0};
    tessera::CloudHttpClient::Answer answer;
    answer.status = kStatuses[data[0] % std::size(kStatuses)];
    answer.body = std::string(tessera::fuzz::TextOf(data + 1, size - 1));
    (void)tessera::CloudReply::Outcome(answer, "fuzz");
    (void)tessera::CloudReply::ErrorCode(answer);
    const auto signedIn = tessera::CloudAccountJson::ReadSignedIn(answer.body, "fuzz");
    tessera::fuzz::Require(signedIn.value.has_value() != !signedIn.error.empty(), "a value or an error");
    const auto profile = tessera::CloudAccountJson::ReadProfile(answer.body, "fuzz", "password");
    tessera::fuzz::Require(profile.value.has_value() != !profile.error.empty(), "a value or an error");
    const auto token = tessera::CloudAccountJson::ReadIdToken(answer.body, "fuzz");
    tessera::fuzz::Require(token.value.has_value() != !token.error.empty(), "a value or an error");
    const auto providers = tessera::CloudAccountJson::ReadProviders(answer.body, "fuzz");
    tessera::fuzz::Require(providers.value.has_value() != !providers.error.empty(), "a value or an error");
    return 0;
}

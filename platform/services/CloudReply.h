#pragma once

#include <string_view>

#include "platform/ServiceOutcome.h"
#include "platform/services/CloudHttpClient.h"

namespace tessera {

// How a request to the cloud service ended, as the game sees it: completed for a 2xx
// answer, else a failure carrying the service's error code and message, or what kept the
// answer from arriving. `request` names the request in the message ("sign-in").
class CloudReply {
public:
    static ServiceOutcome Outcome(const CloudHttpClient::Answer& answer, std::string_view request);
    // The service's error code of an answer ("token_expired"); "" when it has none.
    static std::string ErrorCode(const CloudHttpClient::Answer& answer);
};

}  // namespace tessera

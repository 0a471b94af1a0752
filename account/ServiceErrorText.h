#pragma once

#include <string>
#include <string_view>

#include "platform/ServiceOutcome.h"

namespace tessera {

// Log text of a service failure. Error texts come from the service or the client and never
// hold a token.
class ServiceErrorText {
public:
    // "<codePrefix><code>: <message>" for an error the service named, the message alone otherwise.
    static std::string Line(const ServiceOutcome::Error& error, std::string_view codePrefix);
    // Every error of the outcome on one line, "; " between them.
    static std::string Joined(const ServiceOutcome& outcome);
};

}  // namespace tessera

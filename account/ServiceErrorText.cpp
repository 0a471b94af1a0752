/*
 * Formats service errors for the log, one at a time or joined into a single line.
 */
#include "account/ServiceErrorText.h"

namespace tessera {

std::string ServiceErrorText::Line(const ServiceOutcome::Error& error, std::string_view codePrefix) {
    if (error.code.empty()) return error.message;
    return std::string(codePrefix) + error.code + ": " + error.message;
}

std::string ServiceErrorText::Joined(const ServiceOutcome& outcome) {
    if (outcome.status == ServiceOutcome::Status::Canceled) return "canceled";
    std::string text;
    for (const ServiceOutcome::Error& error : outcome.errors) {
        if (!text.empty()) text += "; ";
        text += Line(error, "");
    }
    // Reached with an empty error list, and also when every error has neither code nor message.
    return text.empty() ? "failed without a reason" : text;
}

}  // namespace tessera

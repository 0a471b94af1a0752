#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessera {

// How an asynchronous operation of a cloud service ended. A failure carries one or more
// errors; an error the service itself named carries its code ("invalid_credentials"),
// one of the client's own (no answer, an unreadable reply) has none.
struct ServiceOutcome {
    enum class Status { Completed, Failed, Canceled };
    struct Error {
        std::string code;
        std::string message;
        bool operator==(const Error&) const = default;
    };

    Status status = Status::Completed;
    std::vector<Error> errors;

    static ServiceOutcome Completed() { return {}; }
    static ServiceOutcome Canceled() { return {Status::Canceled, {}}; }
    static ServiceOutcome Failed(std::string code, std::string message) {
        return {Status::Failed, {Error{std::move(code), std::move(message)}}};
    }
    bool completed() const { return status == Status::Completed; }
};

}  // namespace tessera

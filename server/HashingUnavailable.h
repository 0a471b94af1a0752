#pragma once

#include <stdexcept>

namespace tessera::cloud {

// No password-hashing helper could take the work: the client hears 503, not a verdict.
class HashingUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessera::cloud

#pragma once

#include <stdexcept>

namespace tessera::cloud {

// The database did not answer or refused a statement. The request fails with 503; nothing
// half-written stays behind because every multi-statement change runs in one transaction.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessera::cloud

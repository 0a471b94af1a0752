#pragma once

#include <cstddef>

namespace tessera::cloud {

// Each client connection is a file descriptor; the usual soft limit of 1024 would refuse
// connections long before the service's own limit does.
class OpenFileLimit {
public:
    // Raises the soft limit towards `connections` plus headroom, as far as the hard limit allows.
    static void raiseFor(std::size_t connections);
};

}  // namespace tessera::cloud

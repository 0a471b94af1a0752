#pragma once

#include <string>

namespace tessera {

// The two striped pictures of one piece colour.
struct StripedItem {
    std::string horizontal;
    std::string vertical;
};

}  // namespace tessera

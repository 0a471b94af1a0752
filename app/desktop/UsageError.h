#pragma once

#include <stdexcept>
#include <string>

namespace tessera {

// A command line the program cannot follow; the text names the value that was wrong.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tessera

#pragma once

#include <functional>
#include <utility>

namespace tessera {

// Resumes a routine once the condition holds. A condition already true does not wait at
// all; otherwise it is tested once per frame, after Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
};

}  // namespace tessera

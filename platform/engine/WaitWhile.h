#pragma once

#include <functional>
#include <utility>

namespace tessera {

// Resumes a routine once the condition stops holding. A condition already false does not
// wait at all; otherwise it is tested once per frame, after Update.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
};

}  // namespace tessera

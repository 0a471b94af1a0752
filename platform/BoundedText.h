#pragma once

#include <optional>
#include <string>

namespace tessera {

// A text resource read with a cap on its size.
struct BoundedText {
    // The whole text, when the resource exists and fits the cap.
    std::optional<std::string> text;
    // The resource exists but is larger than the cap; it was not read whole.
    bool tooLarge = false;
};

}  // namespace tessera

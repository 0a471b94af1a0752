#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BoundedText.h"

namespace tessera {

// Read-only text resources addressed by path, such as "Levels/12".
class IResources {
public:
    virtual ~IResources() = default;
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    // The text, unless it holds more than `maxBytes`: then it is refused, and resources that
    // can tell its size without reading it (files) do not read it. This default reads it.
    virtual BoundedText LoadTextUpTo(std::string_view path, std::size_t maxBytes) {
        BoundedText answer{LoadText(path)};
        if (answer.text && answer.text->size() > maxBytes) {
            answer.text.reset();
            answer.tooLarge = true;
        }
        return answer;
    }
};

}  // namespace tessera

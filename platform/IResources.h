#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// Read-only text resources addressed by path, such as "Levels/12".
class IResources {
public:
    virtual ~IResources() = default;
    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
};

}  // namespace tessera

#pragma once

#include <string_view>

namespace tessera {

enum class LogLevel { Info, Warning, Error };

// Diagnostic lines of the game. Implementations must never be handed a token or a
// password; callers strip those before logging.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace tessera

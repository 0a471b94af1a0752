#pragma once

#include <string_view>

#include "platform/ILog.h"

namespace tessera {

// "info", "warning" or "error": the word every log of the game prints for a level.
std::string_view LogLevelName(LogLevel level);

}  // namespace tessera

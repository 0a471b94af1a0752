#pragma once

#include "platform/ILog.h"

namespace tessera {

// Drops every line.
class NullLog : public ILog {
public:
    void Write(LogLevel, std::string_view) override {}
};

}  // namespace tessera

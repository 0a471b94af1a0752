#pragma once

#include <mutex>
#include <ostream>

#include "platform/ILog.h"

namespace tessera {

// Writes each line as "[info] ...", "[warning] ..." or "[error] ..." to a stream such as
// std::cerr. Lines may come from several threads; each is written whole.
class StreamLog : public ILog {
public:
    explicit StreamLog(std::ostream& out);
    void Write(LogLevel level, std::string_view line) override;

private:
    std::mutex mutex_;
    std::ostream& out_;
};

}  // namespace tessera
